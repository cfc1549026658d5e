<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Accessible</name>
    <message>
        <source>Speed</source>
        <extracomment>The speed slider&apos;s name for a screen reader; the slider&apos;s own label stays &quot;Speed&quot;.</extracomment>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>Drawing</source>
        <extracomment>The picture&apos;s name for a screen reader.</extracomment>
        <translation>Rysunek</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Odbicie</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Skalowanie</translation>
    </message>
    <message>
        <source>Triangle A (%1, %2), B (%3, %4), C (%5, %6).</source>
        <extracomment>The triangle&apos;s corners A, B and C with their coordinates, as %1 (x) and %2 (y) of A, and so on. The corners keep their letters.</extracomment>
        <translation>Trójkąt A (%1; %2), B (%3; %4), C (%5; %6).</translation>
    </message>
    <message>
        <source>Axes from %1 to %2 across and from %3 to %4 up, in units of 10 to the power %5.</source>
        <extracomment>The axes&apos; labelled range across (%1 to %2) and up (%3 to %4); the labels count in units of 10 to the power %5.</extracomment>
        <translation>Osie od %1 do %2 w poziomie i od %3 do %4 w pionie, w jednostkach 10 do potęgi %5.</translation>
    </message>
    <message>
        <source>Axes from %1 to %2 across and from %3 to %4 up, in units of 10 to the power %5 across and %6 up.</source>
        <extracomment>The same with a power of ten across (%5) and another up (%6).</extracomment>
        <translation>Osie od %1 do %2 w poziomie i od %3 do %4 w pionie, w jednostkach 10 do potęgi %5 w poziomie i %6 w pionie.</translation>
    </message>
    <message>
        <source>angle %1 degrees</source>
        <extracomment>The rotation&apos;s angle, in degrees.</extracomment>
        <translation>kąt %1 stopni</translation>
    </message>
    <message>
        <source>x stretch %1</source>
        <extracomment>The flip stretches x by this factor, from 1 through 0 to -1.</extracomment>
        <translation>rozciągnięcie w x %1</translation>
    </message>
    <message>
        <source>factor %1</source>
        <extracomment>The scaling&apos;s factor.</extracomment>
        <translation>skala %1</translation>
    </message>
    <message>
        <source>%1, frame %2 of %3, %4, %5.</source>
        <extracomment>%1 the movie (Rotation, Flip, Scaling), %2 the frame, %3 the movie&apos;s frames, %4 its angle, stretch or factor, %5 how it changes areas.</extracomment>
        <translation>%1, klatka %2 z %3, %4, %5.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Two views named in a list: &quot;unit square and corner names&quot;.</extracomment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>More views before the last two: &quot;unit vectors, unit square and corner names&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Shown: %1.</source>
        <extracomment>The views shown over the picture, as a list.</extracomment>
        <translation>Pokazano: %1.</translation>
    </message>
    <message>
        <source>area × %1, turned over</source>
        <extracomment>How a frame changes areas, multiplying them by %1, and from the flip&apos;s frame 21 on turning the triangle over (its orientation reversed).</extracomment>
        <translation>pole × %1, odwrócony</translation>
    </message>
    <message>
        <source>area × %1</source>
        <translation>pole × %1</translation>
    </message>
    <message>
        <source>Nothing is drawn yet.</source>
        <translation>Nic jeszcze nie narysowano.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>Wstrzymano.</translation>
    </message>
    <message>
        <source>The movies have ended. %1</source>
        <extracomment>%1 is the triangle&apos;s corners as the run has left them.</extracomment>
        <translation>Filmy się skończyły. %1</translation>
    </message>
    <message>
        <source>Resumed. %1</source>
        <extracomment>Said when the movies go on after a pause; %1 is the picture&apos;s description.</extracomment>
        <translation>Wznowiono. %1</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Picture menu</source>
        <extracomment>The drawing window&apos;s context menu, as a screen reader names it.</extracomment>
        <translation>Menu obrazu</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Kopiuj obraz</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Zapisz obraz…</translation>
    </message>
    <message>
        <source>Save Movies as GIF…</source>
        <translation>Zapisz filmy jako GIF…</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>The menu&apos;s part of the views over the picture and the &quot;Numbers&quot; window.</extracomment>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>Następna klatka</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Show Numbers</source>
        <translation>Pokaż liczby</translation>
    </message>
</context>
<context>
    <name>Pace</name>
    <message>
        <source>%1 ms a frame (max)</source>
        <extracomment>The slider&apos;s pace, spoken by a screen reader. &quot;max&quot; and &quot;min&quot; are the slider&apos;s own labels, which stay in English on the control panel.</extracomment>
        <translation>%1 ms na klatkę (max)</translation>
    </message>
    <message>
        <source>%1 ms a frame (min)</source>
        <translation>%1 ms na klatkę (min)</translation>
    </message>
    <message>
        <source>%1 ms a frame</source>
        <translation>%1 ms na klatkę</translation>
    </message>
    <message>
        <source>Down is slower.</source>
        <extracomment>The speed slider&apos;s description: moving it down makes the movies slower.</extracomment>
        <translation>W dół jest wolniej.</translation>
    </message>
    <message>
        <source>%1, slower</source>
        <extracomment>%1 is the pace, as &quot;100 ms a frame&quot;: said after a key has moved the slider.</extracomment>
        <translation>%1, wolniej</translation>
    </message>
    <message>
        <source>%1, faster</source>
        <translation>%1, szybciej</translation>
    </message>
    <message>
        <source>%1, already the fastest</source>
        <extracomment>%1 is the pace: said when a key cannot move the slider further.</extracomment>
        <translation>%1, już najszybciej</translation>
    </message>
    <message>
        <source>%1, already the slowest</source>
        <translation>%1, już najwolniej</translation>
    </message>
</context>
<context>
    <name>Views</name>
    <message>
        <source>Unit Vectors</source>
        <translation>Wektory jednostkowe</translation>
    </message>
    <message>
        <source>unit vectors</source>
        <translation>wektory jednostkowe</translation>
    </message>
    <message>
        <source>Unit Square</source>
        <translation>Kwadrat jednostkowy</translation>
    </message>
    <message>
        <source>unit square</source>
        <translation>kwadrat jednostkowy</translation>
    </message>
    <message>
        <source>Corner Names</source>
        <translation>Nazwy wierzchołków</translation>
    </message>
    <message>
        <source>corner names</source>
        <translation>nazwy wierzchołków</translation>
    </message>
    <message>
        <source>Corner Paths</source>
        <translation>Tory wierzchołków</translation>
    </message>
    <message>
        <source>corner paths</source>
        <translation>tory wierzchołków</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Accessible</name>
    <message>
        <source>Speed</source>
        <extracomment>The speed slider&apos;s name for a screen reader; the slider&apos;s own label stays &quot;Speed&quot;.</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Drawing</source>
        <extracomment>The picture&apos;s name for a screen reader.</extracomment>
        <translation>Zeichnung</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Spiegelung</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Streckung</translation>
    </message>
    <message>
        <source>Triangle A (%1, %2), B (%3, %4), C (%5, %6).</source>
        <extracomment>The triangle&apos;s corners A, B and C with their coordinates, as %1 (x) and %2 (y) of A, and so on. The corners keep their letters.</extracomment>
        <translation>Dreieck A (%1; %2), B (%3; %4), C (%5; %6).</translation>
    </message>
    <message>
        <source>Axes from %1 to %2 across and from %3 to %4 up, in units of 10 to the power %5.</source>
        <extracomment>The axes&apos; labelled range across (%1 to %2) and up (%3 to %4); the labels count in units of 10 to the power %5.</extracomment>
        <translation>Achsen von %1 bis %2 waagrecht und von %3 bis %4 senkrecht, in Einheiten von 10 hoch %5.</translation>
    </message>
    <message>
        <source>Axes from %1 to %2 across and from %3 to %4 up, in units of 10 to the power %5 across and %6 up.</source>
        <extracomment>The same with a power of ten across (%5) and another up (%6).</extracomment>
        <translation>Achsen von %1 bis %2 waagrecht und von %3 bis %4 senkrecht, in Einheiten von 10 hoch %5 waagrecht und 10 hoch %6 senkrecht.</translation>
    </message>
    <message>
        <source>angle %1 degrees</source>
        <extracomment>The rotation&apos;s angle, in degrees.</extracomment>
        <translation>Winkel %1 Grad</translation>
    </message>
    <message>
        <source>x stretch %1</source>
        <extracomment>The flip stretches x by this factor, from 1 through 0 to -1.</extracomment>
        <translation>Streckung in x %1</translation>
    </message>
    <message>
        <source>factor %1</source>
        <extracomment>The scaling&apos;s factor.</extracomment>
        <translation>Faktor %1</translation>
    </message>
    <message>
        <source>%1, frame %2 of %3, %4, %5.</source>
        <extracomment>%1 the movie (Rotation, Flip, Scaling), %2 the frame, %3 the movie&apos;s frames, %4 its angle, stretch or factor, %5 how it changes areas.</extracomment>
        <translation>%1, Bild %2 von %3, %4, %5.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Two views named in a list: &quot;unit square and corner names&quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>More views before the last two: &quot;unit vectors, unit square and corner names&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Shown: %1.</source>
        <extracomment>The views shown over the picture, as a list.</extracomment>
        <translation>Angezeigt: %1.</translation>
    </message>
    <message>
        <source>area × %1, turned over</source>
        <extracomment>How a frame changes areas, multiplying them by %1, and from the flip&apos;s frame 21 on turning the triangle over (its orientation reversed).</extracomment>
        <translation>Fläche × %1, umgeklappt</translation>
    </message>
    <message>
        <source>area × %1</source>
        <translation>Fläche × %1</translation>
    </message>
    <message>
        <source>Nothing is drawn yet.</source>
        <translation>Noch ist nichts gezeichnet.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>Angehalten.</translation>
    </message>
    <message>
        <source>The movies have ended. %1</source>
        <extracomment>%1 is the triangle&apos;s corners as the run has left them.</extracomment>
        <translation>Die Filme sind zu Ende. %1</translation>
    </message>
    <message>
        <source>Resumed. %1</source>
        <extracomment>Said when the movies go on after a pause; %1 is the picture&apos;s description.</extracomment>
        <translation>Fortgesetzt. %1</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Picture menu</source>
        <extracomment>The drawing window&apos;s context menu, as a screen reader names it.</extracomment>
        <translation>Bildmenü</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Bild speichern …</translation>
    </message>
    <message>
        <source>Save Movies as GIF…</source>
        <translation>Filme als GIF speichern …</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>The menu&apos;s part of the views over the picture and the &quot;Numbers&quot; window.</extracomment>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Show Numbers</source>
        <translation>Zahlen anzeigen</translation>
    </message>
</context>
<context>
    <name>Pace</name>
    <message>
        <source>%1 ms a frame (max)</source>
        <extracomment>The slider&apos;s pace, spoken by a screen reader. &quot;max&quot; and &quot;min&quot; are the slider&apos;s own labels, which stay in English on the control panel.</extracomment>
        <translation>%1 ms pro Bild (max)</translation>
    </message>
    <message>
        <source>%1 ms a frame (min)</source>
        <translation>%1 ms pro Bild (min)</translation>
    </message>
    <message>
        <source>%1 ms a frame</source>
        <translation>%1 ms pro Bild</translation>
    </message>
    <message>
        <source>Down is slower.</source>
        <extracomment>The speed slider&apos;s description: moving it down makes the movies slower.</extracomment>
        <translation>Nach unten ist langsamer.</translation>
    </message>
    <message>
        <source>%1, slower</source>
        <extracomment>%1 is the pace, as &quot;100 ms a frame&quot;: said after a key has moved the slider.</extracomment>
        <translation>%1, langsamer</translation>
    </message>
    <message>
        <source>%1, faster</source>
        <translation>%1, schneller</translation>
    </message>
    <message>
        <source>%1, already the fastest</source>
        <extracomment>%1 is the pace: said when a key cannot move the slider further.</extracomment>
        <translation>%1, schon am schnellsten</translation>
    </message>
    <message>
        <source>%1, already the slowest</source>
        <translation>%1, schon am langsamsten</translation>
    </message>
</context>
<context>
    <name>Views</name>
    <message>
        <source>Unit Vectors</source>
        <translation>Einheitsvektoren</translation>
    </message>
    <message>
        <source>unit vectors</source>
        <translation>Einheitsvektoren</translation>
    </message>
    <message>
        <source>Unit Square</source>
        <translation>Einheitsquadrat</translation>
    </message>
    <message>
        <source>unit square</source>
        <translation>Einheitsquadrat</translation>
    </message>
    <message>
        <source>Corner Names</source>
        <translation>Eckpunktnamen</translation>
    </message>
    <message>
        <source>corner names</source>
        <translation>Eckpunktnamen</translation>
    </message>
    <message>
        <source>Corner Paths</source>
        <translation>Eckpunktbahnen</translation>
    </message>
    <message>
        <source>corner paths</source>
        <translation>Eckpunktbahnen</translation>
    </message>
</context>
</TS>

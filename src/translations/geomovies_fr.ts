<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Accessible</name>
    <message>
        <source>Speed</source>
        <extracomment>The speed slider&apos;s name for a screen reader; the slider&apos;s own label stays &quot;Speed&quot;.</extracomment>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Drawing</source>
        <extracomment>The picture&apos;s name for a screen reader.</extracomment>
        <translation>Dessin</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Retournement</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Homothétie</translation>
    </message>
    <message>
        <source>Triangle A (%1, %2), B (%3, %4), C (%5, %6).</source>
        <extracomment>The triangle&apos;s corners A, B and C with their coordinates, as %1 (x) and %2 (y) of A, and so on. The corners keep their letters.</extracomment>
        <translation>Triangle A (%1 ; %2), B (%3 ; %4), C (%5 ; %6).</translation>
    </message>
    <message>
        <source>Axes from %1 to %2 across and from %3 to %4 up, in units of 10 to the power %5.</source>
        <extracomment>The axes&apos; labelled range across (%1 to %2) and up (%3 to %4); the labels count in units of 10 to the power %5.</extracomment>
        <translation>Axes de %1 à %2 horizontalement et de %3 à %4 verticalement, en unités de 10 puissance %5.</translation>
    </message>
    <message>
        <source>Axes from %1 to %2 across and from %3 to %4 up, in units of 10 to the power %5 across and %6 up.</source>
        <extracomment>The same with a power of ten across (%5) and another up (%6).</extracomment>
        <translation>Axes de %1 à %2 horizontalement et de %3 à %4 verticalement, en unités de 10 puissance %5 horizontalement et %6 verticalement.</translation>
    </message>
    <message>
        <source>angle %1 degrees</source>
        <extracomment>The rotation&apos;s angle, in degrees.</extracomment>
        <translation>angle %1 degrés</translation>
    </message>
    <message>
        <source>x stretch %1</source>
        <extracomment>The flip stretches x by this factor, from 1 through 0 to -1.</extracomment>
        <translation>étirement en x %1</translation>
    </message>
    <message>
        <source>factor %1</source>
        <extracomment>The scaling&apos;s factor.</extracomment>
        <translation>rapport %1</translation>
    </message>
    <message>
        <source>%1, frame %2 of %3, %4, %5.</source>
        <extracomment>%1 the movie (Rotation, Flip, Scaling), %2 the frame, %3 the movie&apos;s frames, %4 its angle, stretch or factor, %5 how it changes areas.</extracomment>
        <translation>%1, image %2 sur %3, %4, %5.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Two views named in a list: &quot;unit square and corner names&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>More views before the last two: &quot;unit vectors, unit square and corner names&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Shown: %1.</source>
        <extracomment>The views shown over the picture, as a list.</extracomment>
        <translation>Affiché : %1.</translation>
    </message>
    <message>
        <source>area × %1, turned over</source>
        <extracomment>How a frame changes areas, multiplying them by %1, and from the flip&apos;s frame 21 on turning the triangle over (its orientation reversed).</extracomment>
        <translation>aire × %1, retourné</translation>
    </message>
    <message>
        <source>area × %1</source>
        <translation>aire × %1</translation>
    </message>
    <message>
        <source>Nothing is drawn yet.</source>
        <translation>Rien n’est encore dessiné.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>En pause.</translation>
    </message>
    <message>
        <source>The movies have ended. %1</source>
        <extracomment>%1 is the triangle&apos;s corners as the run has left them.</extracomment>
        <translation>Les films sont terminés. %1</translation>
    </message>
    <message>
        <source>Resumed. %1</source>
        <extracomment>Said when the movies go on after a pause; %1 is the picture&apos;s description.</extracomment>
        <translation>Reprise. %1</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Picture menu</source>
        <extracomment>The drawing window&apos;s context menu, as a screen reader names it.</extracomment>
        <translation>Menu de l’image</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Enregistrer l’image…</translation>
    </message>
    <message>
        <source>Save Movies as GIF…</source>
        <translation>Enregistrer les films en GIF…</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>The menu&apos;s part of the views over the picture and the &quot;Numbers&quot; window.</extracomment>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Show Numbers</source>
        <translation>Afficher les nombres</translation>
    </message>
</context>
<context>
    <name>Pace</name>
    <message>
        <source>%1 ms a frame (max)</source>
        <extracomment>The slider&apos;s pace, spoken by a screen reader. &quot;max&quot; and &quot;min&quot; are the slider&apos;s own labels, which stay in English on the control panel.</extracomment>
        <translation>%1 ms par image (max)</translation>
    </message>
    <message>
        <source>%1 ms a frame (min)</source>
        <translation>%1 ms par image (min)</translation>
    </message>
    <message>
        <source>%1 ms a frame</source>
        <translation>%1 ms par image</translation>
    </message>
    <message>
        <source>Down is slower.</source>
        <extracomment>The speed slider&apos;s description: moving it down makes the movies slower.</extracomment>
        <translation>Vers le bas, c’est plus lent.</translation>
    </message>
    <message>
        <source>%1, slower</source>
        <extracomment>%1 is the pace, as &quot;100 ms a frame&quot;: said after a key has moved the slider.</extracomment>
        <translation>%1, plus lent</translation>
    </message>
    <message>
        <source>%1, faster</source>
        <translation>%1, plus rapide</translation>
    </message>
    <message>
        <source>%1, already the fastest</source>
        <extracomment>%1 is the pace: said when a key cannot move the slider further.</extracomment>
        <translation>%1, déjà au plus rapide</translation>
    </message>
    <message>
        <source>%1, already the slowest</source>
        <translation>%1, déjà au plus lent</translation>
    </message>
</context>
<context>
    <name>Views</name>
    <message>
        <source>Unit Vectors</source>
        <translation>Vecteurs unitaires</translation>
    </message>
    <message>
        <source>unit vectors</source>
        <translation>vecteurs unitaires</translation>
    </message>
    <message>
        <source>Unit Square</source>
        <translation>Carré unité</translation>
    </message>
    <message>
        <source>unit square</source>
        <translation>carré unité</translation>
    </message>
    <message>
        <source>Corner Names</source>
        <translation>Noms des sommets</translation>
    </message>
    <message>
        <source>corner names</source>
        <translation>noms des sommets</translation>
    </message>
    <message>
        <source>Corner Paths</source>
        <translation>Trajectoires des sommets</translation>
    </message>
    <message>
        <source>corner paths</source>
        <translation>trajectoires des sommets</translation>
    </message>
</context>
</TS>

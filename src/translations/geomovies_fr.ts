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
    <message>
        <source>Close</source>
        <extracomment>A window&apos;s close box, as a screen reader names it</extracomment>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Draw &quot;Triangle&quot; and write the %1 picture to FILE.png, without a window; with --at, the picture at that frame of the movies.</source>
        <translation>Dessine comme « Triangle » et écrit l’image de %1 pixels dans FILE.png, sans fenêtre ; avec --at, l’image telle qu’elle est à ce moment des films.</translation>
    </message>
    <message>
        <source>Play &quot;Triangle&quot; and &quot;Movies&quot; and write them to FILE.gif as an animated GIF, without a window and without waiting for the timer.</source>
        <translation>Joue « Triangle » et « Movies » et les écrit dans FILE.gif en GIF animé, sans fenêtre et sans attendre la minuterie.</translation>
    </message>
    <message>
        <source>Play &quot;Triangle&quot; and &quot;Movies&quot; and write every frame&apos;s movie, parameter, matrix, corners and determinant to FILE.csv, without a window and without waiting for the timer.</source>
        <translation>Joue « Triangle » et « Movies » et écrit pour chaque image le film, le paramètre, la matrice, les sommets et le déterminant dans FILE.csv, sans fenêtre et sans attendre la minuterie.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Outer size of the drawing window for an export, from 1x1 to %1x%1 (default %2).</source>
        <translation>Taille extérieure de la fenêtre de dessin pour un export, de 1x1 à %1x%1 (par défaut %2).</translation>
    </message>
    <message>
        <source>The language of the added windows, menus and spoken texts: %1 (default: the system&apos;s, from LANGUAGE, LC_ALL, LC_MESSAGES, LANG).</source>
        <translation>La langue des fenêtres, menus et textes parlés ajoutés : %1 (par défaut : celle du système, d’après LANGUAGE, LC_ALL, LC_MESSAGES, LANG).</translation>
    </message>
    <message>
        <source>Show both windows N times larger, for a projector: 1 to %1. Every picture pixel becomes an N x N block.</source>
        <translation>Affiche les deux fenêtres N fois plus grandes, pour un projecteur : 1 à %1. Chaque pixel de l’image devient un bloc de N x N.</translation>
    </message>
    <message>
        <source>only one of --triangle, --movies and --numbers can be given</source>
        <translation>une seule des options --triangle, --movies et --numbers peut être donnée</translation>
    </message>
    <message>
        <source>--%1 writes a .%2 file, not &apos;%3&apos;</source>
        <translation>--%1 écrit un fichier .%2, pas &apos;%3&apos;</translation>
    </message>
    <message>
        <source>--size is for --triangle, --movies or --numbers</source>
        <translation>--size va avec --triangle, --movies ou --numbers</translation>
    </message>
    <message>
        <source>--size &apos;%1&apos; is not WxH with both from 1 to %2</source>
        <translation>--size &apos;%1&apos; n’est pas de la forme WxH avec deux valeurs de 1 à %2</translation>
    </message>
    <message>
        <source>--frame-time &apos;%1&apos; is not one of %2, %3, ... %4</source>
        <translation>--frame-time &apos;%1&apos; n’est pas l’une des valeurs %2, %3, ... %4</translation>
    </message>
    <message>
        <source>--at &apos;%1&apos; is not %2</source>
        <translation>--at &apos;%1&apos; n’est pas de la forme %2</translation>
    </message>
    <message>
        <source>--show &apos;%1&apos; is not a comma-separated list of %2, each at most once</source>
        <translation>--show &apos;%1&apos; n’est pas une liste de %2 séparés par des virgules, chacun au plus une fois</translation>
    </message>
    <message>
        <source>--zoom is for the windows, not for an export</source>
        <translation>--zoom va avec les fenêtres, pas avec un export</translation>
    </message>
    <message>
        <source>--zoom &apos;%1&apos; is not one of %2</source>
        <translation>--zoom &apos;%1&apos; n’est pas l’une des valeurs %2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>With --triangle: the picture as it stands at that frame&apos;s wait of a run after &quot;Triangle&quot;: %1. Without an export: the windows open paused at that frame, played there without waiting for the timer.</source>
        <translation>Avec --triangle : l’image telle qu’elle est pendant l’attente de cette image d’un passage après « Triangle » : %1. Sans export : les fenêtres s’ouvrent en pause à cette image, jouée jusque-là sans attendre la minuterie.</translation>
    </message>
    <message>
        <source>With --triangle, --movies or the windows: lay these views over the picture, any of %1, comma-separated.</source>
        <translation>Avec --triangle, --movies ou les fenêtres : pose ces vues sur l’image, parmi %1, séparées par des virgules.</translation>
    </message>
    <message>
        <source>The windows: the speed slider at this position, from 1 (&quot;max&quot;, %1 ms a frame) to %2 (&quot;min&quot;).</source>
        <translation>Les fenêtres : le curseur de vitesse à cette position, de 1 (« max », %1 ms par image) à %2 (« min »).</translation>
    </message>
    <message>
        <source>--at is for --triangle or the windows</source>
        <translation>--at va avec --triangle ou les fenêtres</translation>
    </message>
    <message>
        <source>--show is for --triangle, --movies or the windows</source>
        <translation>--show va avec --triangle, --movies ou les fenêtres</translation>
    </message>
    <message>
        <source>--speed is for the windows; --movies takes --frame-time</source>
        <translation>--speed va avec les fenêtres ; --movies prend --frame-time</translation>
    </message>
    <message>
        <source>--speed &apos;%1&apos; is not a position from %2 to %3</source>
        <translation>--speed &apos;%1&apos; n’est pas une position de %2 à %3</translation>
    </message>
    <message>
        <source>Your Map: (x, y) to (a x + b y, c x + d y), each entry a whole number, a decimal or a fraction from -1000 to 1000, or a ready-made map (%1); played instead of &quot;Movies&quot; by the exports, the windows and --describe.</source>
        <translation>Ton application : (x, y) donne (a x + b y, c x + d y), chaque coefficient un entier, un décimal ou une fraction de -1000 à 1000, ou une application toute prête (%1) ; jouée à la place de « Movies » par les exports, les fenêtres et --describe.</translation>
    </message>
    <message>
        <source>With --map: the path from the identity to the map, straight (the default) or turning.</source>
        <translation>Avec --map : le chemin de l’identité à l’application, straight (en ligne droite, par défaut) ou turning (en tournant).</translation>
    </message>
    <message>
        <source>With --map: print the map&apos;s name, its determinant and its eigenvalues, one a line, in the language of --lang.</source>
        <translation>Avec --map : écrit le nom de l’application, son déterminant et ses valeurs propres, une ligne chacun, dans la langue de --lang.</translation>
    </message>
    <message>
        <source>--map &apos;%1&apos; is not a,b,c,d or a ready-made map: %2</source>
        <translation>--map &apos;%1&apos; n’est ni a,b,c,d ni une application toute prête : %2</translation>
    </message>
    <message>
        <source>--path &apos;%1&apos; is not straight or turning</source>
        <translation>--path &apos;%1&apos; n’est ni straight ni turning</translation>
    </message>
    <message>
        <source>--path is for --map</source>
        <translation>--path va avec --map</translation>
    </message>
    <message>
        <source>--at map:FRAME is for --map</source>
        <translation>--at map:FRAME va avec --map</translation>
    </message>
    <message>
        <source>with --map, --at takes map:1 to %1</source>
        <translation>avec --map, --at prend map:1 à %1</translation>
    </message>
    <message>
        <source>--describe is for --map</source>
        <translation>--describe va avec --map</translation>
    </message>
    <message>
        <source>--describe prints; it goes with no export</source>
        <translation>--describe ne fait qu’écrire ; il ne va avec aucun export</translation>
    </message>
    <message>
        <source>%1:1 to %2</source>
        <extracomment>A movie&apos;s frames as --at takes them: %1 the movie as the option names it (rotation, flip, scaling, map), which stays in English, and %2 its last frame: &quot;rotation:1 to 100&quot;</extracomment>
        <translation>%1:1 à %2</translation>
    </message>
    <message>
        <source>MOVIE:FRAME with %1, %2, %3 or %4</source>
        <extracomment>What --at takes, in its help and its error: MOVIE:FRAME stays as the help writes it; %1 to %4 are the movies&apos; frames, &quot;rotation:1 to 100&quot;, &quot;flip:1 to 41&quot; and so on</extracomment>
        <translation>MOVIE:FRAME avec %1, %2, %3 ou %4</translation>
    </message>
    <message>
        <source>Write a worksheet of the moments of --moments to FILE.pdf, without a window: each moment&apos;s picture with the views of --show, its matrix, and blanks with their questions, in the language of --lang.</source>
        <translation>Écrire dans FILE.pdf une fiche d’exercices des moments de --moments, sans fenêtre : pour chaque moment l’image avec les vues de --show, sa matrice, et des blancs avec leurs questions, dans la langue de --lang.</translation>
    </message>
    <message>
        <source>With --worksheet: the moments it shows, 1 to %1 of MOVIE:FRAME, comma-separated: rotation:25,flip:21,scaling:20 (map:FRAME with --map).</source>
        <translation>Avec --worksheet : les moments qu’elle montre, de 1 à %1 MOVIE:FRAME séparés par des virgules : rotation:25,flip:21,scaling:20 (map:FRAME avec --map).</translation>
    </message>
    <message>
        <source>With --worksheet: one unit of the axes is 1 cm on paper, one moment a page, for measuring with a ruler.</source>
        <translation>Avec --worksheet : une unité des axes mesure 1 cm sur le papier, un moment par page, pour mesurer à la règle.</translation>
    </message>
    <message>
        <source>With --worksheet: add the answer pages, the blanks filled.</source>
        <translation>Avec --worksheet : ajouter les pages de corrigé, les blancs remplis.</translation>
    </message>
    <message>
        <source>--%1 is for --worksheet</source>
        <translation>--%1 va avec --worksheet</translation>
    </message>
    <message>
        <source>--worksheet goes with no other export</source>
        <translation>--worksheet ne va avec aucun autre export</translation>
    </message>
    <message>
        <source>--worksheet writes a .pdf file, not &apos;%1&apos;</source>
        <translation>--worksheet écrit un fichier .pdf, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--worksheet needs --moments, 1 to %1 of MOVIE:FRAME, comma-separated</source>
        <translation>--worksheet demande --moments, de 1 à %1 MOVIE:FRAME séparés par des virgules</translation>
    </message>
    <message>
        <source>--moments: &apos;%1&apos; is not %2</source>
        <translation>--moments : &apos;%1&apos; n’est pas %2</translation>
    </message>
    <message>
        <source>--moments &apos;%1&apos; is not 1 to %2 of MOVIE:FRAME, comma-separated</source>
        <translation>--moments &apos;%1&apos; n’est pas de 1 à %2 MOVIE:FRAME séparés par des virgules</translation>
    </message>
    <message>
        <source>--moments with map:FRAME is for --map</source>
        <translation>--moments avec map:FRAME va avec --map</translation>
    </message>
    <message>
        <source>  E                       show or hide Eigen Lines</source>
        <extracomment>--help&apos;s key table, one more line: the key and the view&apos;s name as the menu shows it</extracomment>
        <translation>  E                       affiche ou masque Droites propres</translation>
    </message>
    <message>
        <source>--map is given at most %1 times, for %1 maps in a row</source>
        <translation>--map se donne au plus %1 fois, pour %1 applications à la suite</translation>
    </message>
    <message>
        <source>--path is given once for all the maps or once for each of the %1</source>
        <translation>--path se donne une fois pour toutes les applications ou une fois pour chacune des %1</translation>
    </message>
    <message>
        <source>--at map:MAP:FRAME takes a map from 1 to %1 and a frame from 1 to %2</source>
        <extracomment>%1 the maps given with --map, %2 the frames of each</extracomment>
        <translation>--at map:MAP:FRAME prend une application de 1 à %1 et une image de 1 à %2</translation>
    </message>
    <message>
        <source>Given up to %1 times, the maps play in a row, each from where the one before left the triangle, with --path once for all or once for each; --at map:MAP:FRAME is frame FRAME (1 to %2) of map MAP.</source>
        <extracomment>--help on --map given more than once; %1 the most maps, %2 the frames of each</extracomment>
        <translation>Donné jusqu’à %1 fois : les applications se jouent à la suite, chacune là où la précédente a laissé le triangle, avec --path une fois pour toutes ou une fois pour chacune ; --at map:MAP:FRAME est l’image FRAME (1 à %2) de l’application MAP.</translation>
    </message>
    <message>
        <source>A triangle in a labelled coordinate system, rotated, flipped and scaled frame by frame.
Without options it opens the control panel and the drawing window.

Keys in the windows:
  Tab                     Triangle, Movies, Exit and the speed slider in turn
  Up, Down, Page Up, Page Down, Home, End   move the speed slider
  Space or P              pause or resume a movie
  Right or N              while paused, the next frame
  M                       show or hide the Numbers window
  Y                       show or hide the Your Map window
  S                       Sound: hear the followed corner, on or off
  1, 2, 3, 4              show or hide Unit Vectors, Unit Square, Corner Names, Corner Paths
  Ctrl+C                  copy the picture
  Ctrl+S                  save the picture as PNG
  Menu or Shift+F10       the drawing window&apos;s menu
  In Numbers: the arrows, Home, End   move a screen reader&apos;s caret</source>
        <extracomment>--help&apos;s opening; the key names and the window&apos;s and views&apos; names as the program shows them</extracomment>
        <translation>Un triangle dans un repère gradué, tourné, retourné et transformé par homothétie, image par image.
Sans option, il ouvre le panneau de commande et la fenêtre de dessin.

Touches dans les fenêtres :
  Tab                     tour à tour Triangle, Movies, Exit et le curseur de vitesse
  Haut, Bas, Page préc., Page suiv., Début, Fin   déplacent le curseur de vitesse
  Espace ou P             met en pause ou reprend un film
  Droite ou N             en pause, l’image suivante
  M                       affiche ou masque la fenêtre « Nombres »
  Y                       affiche ou masque la fenêtre « Ton application »
  S                       activer ou couper le son du sommet suivi
  1, 2, 3, 4              affichent ou masquent Vecteurs unitaires, Carré unité, Noms des sommets, Trajectoires des sommets
  Ctrl+C                  copie l’image
  Ctrl+S                  enregistre l’image en PNG
  Menu ou Maj+F10         le menu de la fenêtre de dessin
  Dans « Nombres » : les flèches, Début, Fin   déplacent le curseur d’un lecteur d’écran</translation>
    </message>
    <message>
        <source>Play &quot;Triangle&quot; and &quot;Movies&quot; with &quot;Sound&quot; on and write what is heard to FILE.wav at --frame-time&apos;s pace, without a window; alone or with --movies.</source>
        <translation>Joue « Triangle » et « Movies » avec « Son » activé et écrit ce qu’on entend dans FILE.wav au rythme de --frame-time, sans fenêtre ; seul ou avec --movies.</translation>
    </message>
    <message>
        <source>--sound goes alone or with --movies</source>
        <translation>--sound s’emploie seul ou avec --movies</translation>
    </message>
    <message>
        <source>The corner that &quot;Sound&quot; follows, A, B or C (default A): in the WAV of --sound, or in the windows from the start, where &quot;Sound&quot; stays off until it is turned on.</source>
        <translation>Le sommet que suit «&#xa0;Son&#xa0;», A, B ou C (par défaut A) : dans le WAV de --sound, ou dans les fenêtres dès le départ, où «&#xa0;Son&#xa0;» reste coupé jusqu’à ce qu’on l’active.</translation>
    </message>
    <message>
        <source>The slider&apos;s pace for --movies and --sound: %1, %2, ... %3 ms a frame (default %1, the slider&apos;s &quot;max&quot;).</source>
        <translation>La cadence du curseur pour --movies et --sound : %1, %2, ... %3 ms par image (par défaut %1, le « max » du curseur).</translation>
    </message>
    <message>
        <source>--sound-corner is for --sound or the windows</source>
        <translation>--sound-corner va avec --sound ou les fenêtres</translation>
    </message>
    <message>
        <source>--sound-corner &apos;%1&apos; is not A, B or C</source>
        <translation>--sound-corner &apos;%1&apos; n’est ni A, ni B, ni C</translation>
    </message>
    <message>
        <source>--frame-time is for --movies or --sound</source>
        <translation>--frame-time va avec --movies ou --sound</translation>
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
        <translation>angle de %1°</translation>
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
        <translation>Vues affichées : %1.</translation>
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
    <message>
        <source>Your Map</source>
        <extracomment>The window where the class types its own map, and the movie that plays the map: the name the menu&apos;s &quot;Your Map…&quot; and --help give it</extracomment>
        <translation>Ton application</translation>
    </message>
    <message>
        <source>t %1</source>
        <extracomment>The class&apos;s own map: how far the movie has come from the identity to the map, from 0 to 1.</extracomment>
        <translation>t %1</translation>
    </message>
    <message>
        <source>One eigen line, which is both the kernel and the image: it goes to 0.</source>
        <extracomment>A singular map whose kernel is its image (a shear onto a line, squashed once more): the plane goes onto that line, and the line itself to the origin.</extracomment>
        <translation>Une seule droite propre, à la fois noyau et image : elle est envoyée sur 0.</translation>
    </message>
    <message>
        <source>One eigen line, eigenvalue %1.</source>
        <extracomment>The one line through the origin that the map keeps, with its eigenvalue %1.</extracomment>
        <translation>Une seule droite propre, valeur propre %1.</translation>
    </message>
    <message>
        <source>The kernel, which goes to 0, and the image, eigenvalue %1.</source>
        <extracomment>A singular map: the line that goes to the origin (its kernel), and the line it maps the plane onto (its image), which it multiplies by the eigenvalue %1.</extracomment>
        <translation>Le noyau, envoyé sur 0, et l’image, valeur propre %1.</translation>
    </message>
    <message>
        <source>Two eigen lines, eigenvalues %1 and %2.</source>
        <extracomment>The two lines through the origin that the map keeps, with their eigenvalues, the smaller first.</extracomment>
        <translation>Deux droites propres, valeurs propres %1 et %2.</translation>
    </message>
    <message>
        <source>Every line stays.</source>
        <extracomment>The identity or a uniform scaling: every line through the origin is mapped onto itself.</extracomment>
        <translation>Chaque droite reste en place.</translation>
    </message>
    <message>
        <source>Every line is turned.</source>
        <extracomment>No real eigenvalue: no line through the origin is mapped onto itself.</extracomment>
        <translation>Chaque droite est tournée.</translation>
    </message>
    <message>
        <source>Every line goes to 0.</source>
        <extracomment>The zero map: every point goes to the origin.</extracomment>
        <translation>Chaque droite est envoyée sur 0.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Space</source>
        <extracomment>A key&apos;s name, as the menu shows it beside its entry</extracomment>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>A key&apos;s name, as the menu shows it beside its entry: the right arrow</extracomment>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <extracomment>The keys&apos; names, as the menu shows them beside its entry</extracomment>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <extracomment>The keys&apos; names, as the menu shows them beside its entry</extracomment>
        <translation>Ctrl+S</translation>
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
    <message>
        <source>Picture</source>
        <extracomment>The picture&apos;s menu, as a screen reader names it</extracomment>
        <translation>Image</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Save Movies as GIF</source>
        <translation>Enregistrer les films en GIF</translation>
    </message>
    <message>
        <source>GIF animations (*.gif)</source>
        <translation>Animations GIF (*.gif)</translation>
    </message>
    <message>
        <source>Copy Link to This Moment</source>
        <translation>Copier le lien vers ce moment</translation>
    </message>
    <message>
        <source>Your Map…</source>
        <extracomment>The drawing window&apos;s menu: shows or hides the window where the class types its own map</extracomment>
        <translation>Ton application…</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>The drawing window&apos;s menu: hear the followed corner of every frame, on or off</extracomment>
        <translation>Son</translation>
    </message>
    <message>
        <source>Sound Follows Corner %1</source>
        <extracomment>The drawing window&apos;s menu: which corner of the triangle &quot;Sound&quot; follows; %1 is A, B or C</extracomment>
        <translation>Le son suit le sommet %1</translation>
    </message>
    <message>
        <source>Save Sound…</source>
        <extracomment>The picture&apos;s menu: what &quot;Sound&quot; makes of a run, saved as a WAV file</extracomment>
        <translation>Enregistrer le son…</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>the platform &apos;%1&apos; could not start</source>
        <translation>la plateforme &apos;%1&apos; n’a pas pu démarrer</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY n’est pas défini</translation>
    </message>
    <message>
        <source>cannot connect to the display &apos;%1&apos;</source>
        <translation>connexion impossible à l’affichage &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Recording the movies…</source>
        <translation>Enregistrement des films…</translation>
    </message>
    <message>
        <source>cannot record %1: %2</source>
        <extracomment>The recorder, which records the movies into the GIF file %1, did not run; %2 says why. Not the same failure as &quot;cannot write&quot;: nothing was recorded.</extracomment>
        <translation>impossible d’enregistrer les films dans %1 : %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>The file %1 could not be written; %2 says why. Not the same failure as &quot;cannot record&quot;.</extracomment>
        <translation>impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>the movies could not be recorded: %1</source>
        <translation>les films n’ont pas pu être enregistrés : %1</translation>
    </message>
    <message>
        <source>the movies could not be recorded: the recorder did not start</source>
        <translation>les films n’ont pas pu être enregistrés : l’enregistreur n’a pas démarré</translation>
    </message>
    <message>
        <source>the windows need a display (%1); to export without one, use --triangle FILE.png or --movies FILE.gif</source>
        <extracomment>%1 says why there is no display</extracomment>
        <translation>les fenêtres ont besoin d’un affichage (%1) ; pour exporter sans, utilisez --triangle FILE.png ou --movies FILE.gif</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>Numbers</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>angle</source>
        <extracomment>The rotation&apos;s angle, in the &quot;Numbers&quot; window</extracomment>
        <translation>angle</translation>
    </message>
    <message>
        <source>x stretch</source>
        <extracomment>The flip&apos;s parameter: how far the x axis is stretched</extracomment>
        <translation>étirement x</translation>
    </message>
    <message>
        <source>factor</source>
        <extracomment>The scaling&apos;s parameter</extracomment>
        <translation>rapport</translation>
    </message>
    <message>
        <source>matrix</source>
        <extracomment>The frame&apos;s 3 x 3 matrix, by rows</extracomment>
        <translation>matrice</translation>
    </message>
    <message>
        <source>det</source>
        <extracomment>The matrix&apos;s determinant: det, as textbooks print it, in every language</extracomment>
        <translation>det</translation>
    </message>
    <message>
        <source>corner</source>
        <extracomment>The heading of the corners&apos; lines: A, B and C follow</extracomment>
        <translation>sommet</translation>
    </message>
    <message>
        <source>column  row</source>
        <extracomment>The heading of the corners&apos; pixel place, over a column of 6 and one of 4 characters</extracomment>
        <translation>colonne ligne</translation>
    </message>
    <message>
        <source>orientation kept</source>
        <translation>orientation conservée</translation>
    </message>
    <message>
        <source>orientation reversed</source>
        <translation>orientation inversée</translation>
    </message>
    <message>
        <source>no area left</source>
        <translation>aire nulle</translation>
    </message>
    <message>
        <source>%1 rad</source>
        <translation>%1 rad</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>frame %1 of %2</source>
        <translation>image %1 sur %2</translation>
    </message>
    <message>
        <source>Nothing is drawn yet: press &quot;Triangle&quot;.</source>
        <extracomment>&quot;Triangle&quot; is the button&apos;s name, which stays in English</extracomment>
        <translation>Rien n’est encore dessiné : appuyez sur « Triangle ».</translation>
    </message>
    <message>
        <source>The base triangle, as the next &quot;Movies&quot; starts from it</source>
        <extracomment>&quot;Movies&quot; is the button&apos;s name, which stays in English</extracomment>
        <translation>Le triangle de base, d’où partira le prochain « Movies »</translation>
    </message>
    <message>
        <source>t</source>
        <extracomment>The class&apos;s own map: how far its movie has come from the identity, 0 to 1</extracomment>
        <translation>t</translation>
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
    <name>Page</name>
    <message>
        <source>GeoMovies cannot run here: this browser has no WebAssembly.</source>
        <translation>GeoMovies ne peut pas fonctionner ici : ce navigateur n’a pas WebAssembly.</translation>
    </message>
    <message>
        <source>GeoMovies is starting…</source>
        <translation>GeoMovies démarre…</translation>
    </message>
    <message>
        <source>GeoMovies could not start: its program file geomovies.js did not load.</source>
        <translation>GeoMovies n’a pas pu démarrer : son fichier programme geomovies.js ne s’est pas chargé.</translation>
    </message>
    <message>
        <source>GeoMovies stopped: %1.</source>
        <extracomment>What stopped the program is the browser&apos;s own words, in its language</extracomment>
        <translation>GeoMovies s’est arrêté : %1.</translation>
    </message>
    <message>
        <source>GeoMovies could not start: its program file geomovies.wasm did not load.</source>
        <translation>GeoMovies n’a pas pu démarrer : son fichier programme geomovies.wasm ne s’est pas chargé.</translation>
    </message>
    <message>
        <source>Language </source>
        <extracomment>The label before the list of languages, each under its own name; the blank parts it from the list</extracomment>
        <translation>Langue </translation>
    </message>
    <message>
        <source>the picture could not be made a PNG</source>
        <translation>l’image n’a pas pu être convertie en PNG</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The program has ended.</source>
        <translation>Le programme est terminé.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Recording</source>
        <extracomment>The recording&apos;s progress bar, as a screen reader names it</extracomment>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Zoom </source>
        <extracomment>The label before the choice of 1 × to 4 ×; the blank parts it from the choice</extracomment>
        <translation>Zoom </translation>
    </message>
    <message>
        <source>The link&apos;s &quot;%1&quot; cannot be read, so it is left out.</source>
        <extracomment>A notice on the page: %1 is the field&apos;s name as the link has it (&quot;at&quot;, &quot;show&quot;, &quot;speed&quot;)</extracomment>
        <translation>« %1 » dans le lien est illisible : il est laissé de côté.</translation>
    </message>
    <message>
        <source>The link is too long to read, so the page opens as it always does.</source>
        <translation>Le lien est trop long pour être lu : la page s’ouvre comme d’habitude.</translation>
    </message>
    <message>
        <source>The page&apos;s frame does not let it copy: the frame needs allow=&quot;clipboard-write&quot;.</source>
        <extracomment>The page stands in another page&apos;s frame, which does not let it copy</extracomment>
        <translation>Le cadre de la page ne lui permet pas de copier : le cadre doit avoir allow=&quot;clipboard-write&quot;.</translation>
    </message>
    <message>
        <source>The link could not be copied: %1</source>
        <translation>Le lien n’a pas pu être copié : %1</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>no sound device; Sound stays silent</source>
        <extracomment>Said once, on the command line&apos;s error output, when &quot;Sound&quot; is turned on with no sound device</extracomment>
        <translation>aucun périphérique audio ; le son reste muet</translation>
    </message>
    <message>
        <source>Sound cannot be loaded: %1</source>
        <extracomment>Said once, on the command line&apos;s error output, when &quot;Sound&quot; is turned on and the program&apos;s player of sound cannot be loaded (a broken install); %1 is the system&apos;s own reason, in English</extracomment>
        <translation>le son ne peut pas être chargé : %1</translation>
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
    <message>
        <source>Eigen Lines</source>
        <translation>Droites propres</translation>
    </message>
    <message>
        <source>eigen lines</source>
        <translation>droites propres</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Yes: the determinant is negative.</source>
        <extracomment>An answer on a worksheet: the triangle&apos;s corners go round the other way</extracomment>
        <translation>Oui : le déterminant est négatif.</translation>
    </message>
    <message>
        <source>No: the determinant is positive.</source>
        <extracomment>An answer on a worksheet: the triangle keeps its orientation</extracomment>
        <translation>Non : le déterminant est positif.</translation>
    </message>
    <message>
        <source>Neither: the determinant is 0, the triangle has no area left.</source>
        <extracomment>An answer on a worksheet: the triangle is squeezed flat, so it is neither way round</extracomment>
        <translation>Ni l’un ni l’autre : le déterminant vaut 0, le triangle n’a plus d’aire.</translation>
    </message>
    <message>
        <source>Worksheet: moving a triangle with a matrix</source>
        <extracomment>The title on a worksheet&apos;s first page</extracomment>
        <translation>Fiche d’exercices : transformer un triangle par une matrice</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Where a pupil writes their name on a worksheet</extracomment>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Matrix:</source>
        <extracomment>The label before a frame&apos;s 2 x 2 matrix on a worksheet</extracomment>
        <translation>Matrice :</translation>
    </message>
    <message>
        <source>Where does %1 go?</source>
        <extracomment>A worksheet&apos;s question under a blank: %1 is a corner&apos;s letter (A, B or C), which stays</extracomment>
        <translation>Quelle est l’image de %1 ?</translation>
    </message>
    <message>
        <source>What is the determinant?</source>
        <extracomment>A worksheet&apos;s question under a blank: the determinant of the frame&apos;s matrix</extracomment>
        <translation>Que vaut le déterminant ?</translation>
    </message>
    <message>
        <source>Is the triangle turned over?</source>
        <extracomment>A worksheet&apos;s question: whether the corners A, B, C now go round the other way</extracomment>
        <translation>L’orientation du triangle est-elle inversée ?</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>The heading of a worksheet&apos;s answer pages</extracomment>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>(%1, %2)</source>
        <extracomment>A point&apos;s coordinates on a worksheet: %1 is x, %2 is y; with a decimal comma, a textbook separates them otherwise</extracomment>
        <translation>(%1 ; %2)</translation>
    </message>
    <message>
        <source>%1, frame %2 of %3</source>
        <extracomment>A moment&apos;s title on a worksheet: %1 is the movie&apos;s name, %2 the frame, %3 the movie&apos;s frames</extracomment>
        <translation>%1, image %2 sur %3</translation>
    </message>
    <message>
        <source>The map takes the triangle %1, %2, %3.</source>
        <extracomment>On a worksheet, before the matrix: %1, %2 and %3 are the corners with their coordinates, &quot;A (6, 2)&quot;</extracomment>
        <translation>L’application transforme le triangle %1, %2, %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a moment: write the movie and the frame, such as flip:21.</source>
        <extracomment>In the worksheet&apos;s dialog: %1 is what was typed; the movies&apos; words stay in English</extracomment>
        <translation>« %1 » n’est pas un moment : écrivez le film et l’image, par exemple flip:21.</translation>
    </message>
    <message>
        <source>Write 1 to %1 moments, comma-separated.</source>
        <extracomment>In the worksheet&apos;s dialog</extracomment>
        <translation>Écrivez de 1 à %1 moments, séparés par des virgules.</translation>
    </message>
    <message>
        <source>Print Worksheet</source>
        <extracomment>The title of the dialog that &quot;Print Worksheet…&quot; opens</extracomment>
        <translation>Imprimer une fiche d’exercices</translation>
    </message>
    <message>
        <source>Moments, comma-separated (rotation:25,flip:21,scaling:20):</source>
        <extracomment>The label of the worksheet dialog&apos;s list of moments; the movies&apos; words stay in English</extracomment>
        <translation>Moments, séparés par des virgules (rotation:25,flip:21,scaling:20) :</translation>
    </message>
    <message>
        <source>With the answers</source>
        <extracomment>A choice in the worksheet&apos;s dialog: pages with the blanks filled in</extracomment>
        <translation>Avec le corrigé</translation>
    </message>
    <message>
        <source>To true scale: one unit is 1 cm</source>
        <extracomment>A choice in the worksheet&apos;s dialog: the pictures so large that one unit of the axes is 1 cm on paper</extracomment>
        <translation>En vraie grandeur : une unité mesure 1 cm</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <extracomment>A button of the worksheet&apos;s dialog</extracomment>
        <translation>Enregistrer en PDF…</translation>
    </message>
    <message>
        <source>Print…</source>
        <extracomment>A button of the worksheet&apos;s dialog
----------
The print view&apos;s button, which opens the browser&apos;s own print dialog</extracomment>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Print Worksheet…</source>
        <extracomment>The drawing window&apos;s menu: a worksheet of chosen moments, as a PDF or on paper</extracomment>
        <translation>Imprimer une fiche d’exercices…</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Enregistrer la fiche d’exercices en PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The worksheet could not be printed: %1</source>
        <extracomment>When the printer cannot take the worksheet: %1 is the system&apos;s own words</extracomment>
        <translation>Impossible d’imprimer la fiche d’exercices : %1</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <extracomment>A button of the worksheet&apos;s dialog: the page&apos;s link to the sheet, for a colleague</extracomment>
        <translation>Copier le lien</translation>
    </message>
</context>
<context>
    <name>YourMap</name>
    <message>
        <source>The entry %1 is empty: it takes a whole number, a decimal such as %2 or a fraction such as 3/4.</source>
        <extracomment>%1 is the entry&apos;s name (a, b, c or d, as the map (x, y) -&gt; (a x + b y, c x + d y) names them, or a ready-made map&apos;s k, s or θ); %2 is the decimal -0.75 with the language&apos;s decimal sign. Any of these three forms may be typed.</extracomment>
        <translation>Le coefficient %1 est vide : écris un nombre entier, un nombre décimal comme %2 ou une fraction comme 3/4.</translation>
    </message>
    <message>
        <source>The entry %1 takes a whole number, a decimal such as %2 or a fraction such as 3/4.</source>
        <extracomment>As above, for an entry that is none of the three forms.</extracomment>
        <translation>Le coefficient %1 doit être un nombre entier, un nombre décimal comme %2 ou une fraction comme 3/4.</translation>
    </message>
    <message>
        <source>The entry %1 has 0 below the fraction line, and a fraction cannot have 0 there.</source>
        <extracomment>%1 is the entry&apos;s name; the pupil typed a fraction such as 1/0.</extracomment>
        <translation>Le coefficient %1 a 0 sous la barre de fraction, et une fraction ne peut pas avoir 0 à cet endroit.</translation>
    </message>
    <message>
        <source>The entry %1 takes a number between −1000 and 1000.</source>
        <extracomment>%1 is the entry&apos;s name; larger numbers would carry the triangle out of the picture.</extracomment>
        <translation>Le coefficient %1 doit être un nombre entre −1000 et 1000.</translation>
    </message>
    <message>
        <source>The entry %1 takes a decimal with at most 6 decimal places or a fraction whose denominator is at most 1000000.</source>
        <extracomment>%1 is the entry&apos;s name; the pupil typed a number too fine, such as 0.1234567 or 1/3000000.</extracomment>
        <translation>Le coefficient %1 doit être un nombre décimal d’au plus 6 chiffres après la virgule ou une fraction de dénominateur au plus 1000000.</translation>
    </message>
    <message>
        <source>Shear along the x-axis by k</source>
        <extracomment>A ready-made map: (x, y) -&gt; (x + k y, y); k is its parameter, typed beside it.</extracomment>
        <translation>Cisaillement le long de l’axe des abscisses, de facteur k</translation>
    </message>
    <message>
        <source>Reflection in the line y = x</source>
        <translation>Symétrie par rapport à la droite y = x</translation>
    </message>
    <message>
        <source>Reflection in the x-axis</source>
        <translation>Symétrie par rapport à l’axe des abscisses</translation>
    </message>
    <message>
        <source>Projection onto the x-axis</source>
        <translation>Projection sur l’axe des abscisses</translation>
    </message>
    <message>
        <source>Stretch along the x-axis by s</source>
        <extracomment>A ready-made map: (x, y) -&gt; (s x, y); s is its parameter.</extracomment>
        <translation>Étirement le long de l’axe des abscisses, de facteur s</translation>
    </message>
    <message>
        <source>Half turn</source>
        <extracomment>A ready-made map: the rotation by 180 degrees, (x, y) -&gt; (-x, -y).</extracomment>
        <translation>Demi-tour</translation>
    </message>
    <message>
        <source>Singular map onto the line y = 2x</source>
        <extracomment>A ready-made map: (x, y) -&gt; (x + 2y, 2x + 4y), which flattens the plane onto the line y = 2x.</extracomment>
        <translation>Application singulière sur la droite y = 2x</translation>
    </message>
    <message>
        <source>Rotation by θ degrees</source>
        <extracomment>A ready-made map: the rotation by θ degrees anticlockwise; θ is its parameter.</extracomment>
        <translation>Rotation de θ degrés</translation>
    </message>
    <message>
        <source>x = 0 (the y-axis)</source>
        <extracomment>The line x = 0 in a map&apos;s name, where it reflects, shears, projects or flattens.</extracomment>
        <translation>x = 0 (axe des ordonnées)</translation>
    </message>
    <message>
        <source>y = 0 (the x-axis)</source>
        <extracomment>The line y = 0 in a map&apos;s name.</extracomment>
        <translation>y = 0 (axe des abscisses)</translation>
    </message>
    <message>
        <source>The rotation by %1°</source>
        <extracomment>The rotation by 90°, 180° or 270° anticlockwise about the origin, or a ready-made rotation by the degrees it was given (22.5, with the language&apos;s decimal sign).</extracomment>
        <translation>La rotation de %1°</translation>
    </message>
    <message>
        <source>A rotation by %1°, cos = %2, sin = %3</source>
        <extracomment>A rotation by %1 degrees anticlockwise, %1 rounded; %2 and %3 are its exact cosine and sine, as fractions: &quot;A rotation by 53.13010235415598°, cos = 3/5, sin = 4/5&quot;.</extracomment>
        <translation>Une rotation de %1°, cos = %2, sin = %3</translation>
    </message>
    <message>
        <source>A reflection in %1</source>
        <extracomment>A reflection in a line through the origin; %1 is the line, &quot;y = x&quot; or &quot;y = 0 (the x-axis)&quot;.</extracomment>
        <translation>Une symétrie par rapport à la droite %1</translation>
    </message>
    <message>
        <source>A reflection in %1 along %2</source>
        <extracomment>A slanting reflection: in the line %1, points moving parallel to the line %2.</extracomment>
        <translation>Une symétrie oblique par rapport à la droite %1, parallèlement à la droite %2</translation>
    </message>
    <message>
        <source>A uniform scaling by %1</source>
        <extracomment>(x, y) -&gt; (s x, s y), %1 being s.</extracomment>
        <translation>Une homothétie de rapport %1</translation>
    </message>
    <message>
        <source>A stretch by %1 along the x-axis</source>
        <extracomment>(x, y) -&gt; (s x, y), %1 being s.</extracomment>
        <translation>Un étirement de facteur %1 le long de l’axe des abscisses</translation>
    </message>
    <message>
        <source>A stretch by %1 along the y-axis</source>
        <extracomment>(x, y) -&gt; (x, s y), %1 being s.</extracomment>
        <translation>Un étirement de facteur %1 le long de l’axe des ordonnées</translation>
    </message>
    <message>
        <source>A stretch by %1 along the x-axis and %2 along the y-axis</source>
        <extracomment>(x, y) -&gt; (s x, t y), %1 being s and %2 t.</extracomment>
        <translation>Un étirement de facteur %1 le long de l’axe des abscisses et %2 le long de l’axe des ordonnées</translation>
    </message>
    <message>
        <source>A shear along %1 by %2</source>
        <extracomment>A shear along the line %1 (its points stay), by the factor %2: a point at distance 1 from the line moves by %2 along it. &quot;A shear along y = 0 (the x-axis) by 2&quot;.</extracomment>
        <translation>Un cisaillement le long de la droite %1, de facteur %2</translation>
    </message>
    <message>
        <source>The identity: every point stays where it is</source>
        <extracomment>The map that leaves every point where it is.</extracomment>
        <translation>L’identité : chaque point reste à sa place</translation>
    </message>
    <message>
        <source>The zero map: every point goes to the origin</source>
        <extracomment>The map with all four entries 0.</extracomment>
        <translation>L’application nulle : chaque point est envoyé sur l’origine</translation>
    </message>
    <message>
        <source>A projection onto %1 along %2</source>
        <extracomment>A map of rank 1 with M² = M: every point goes along the line %2 onto the line %1, and the points of %1 stay.</extracomment>
        <translation>Une projection sur la droite %1 parallèlement à la droite %2</translation>
    </message>
    <message>
        <source>A singular map onto %1</source>
        <extracomment>A map of rank 1 that is not a projection: it flattens the plane onto the line %1.</extracomment>
        <translation>Une application singulière sur la droite %1</translation>
    </message>
    <message>
        <source>A linear map</source>
        <extracomment>A map that is none of the kinds above.</extracomment>
        <translation>Une application linéaire</translation>
    </message>
    <message>
        <source>det = 0: areas flattened to nothing</source>
        <extracomment>The determinant 0: the triangle is flattened to a segment or a point.</extracomment>
        <translation>det = 0 : les aires sont réduites à zéro</translation>
    </message>
    <message>
        <source>det = 1: areas kept, orientation kept</source>
        <extracomment>The determinant 1: areas stay the same, and the triangle keeps its orientation.</extracomment>
        <translation>det = 1 : aires conservées, orientation conservée</translation>
    </message>
    <message>
        <source>det = −1: areas kept, orientation reversed</source>
        <extracomment>The determinant −1: areas stay the same, and the triangle is turned over (ABC runs the other way round).</extracomment>
        <translation>det = −1 : aires conservées, orientation inversée</translation>
    </message>
    <message>
        <source>det = %1: areas multiplied by %1, orientation kept</source>
        <extracomment>%1 is the determinant, a positive fraction or whole number other than 1.</extracomment>
        <translation>det = %1 : aires multipliées par %1, orientation conservée</translation>
    </message>
    <message>
        <source>det = %1: areas multiplied by %2, orientation reversed</source>
        <extracomment>%1 is the determinant, negative, and %2 the same without its sign.</extracomment>
        <translation>det = %1 : aires multipliées par %2, orientation inversée</translation>
    </message>
    <message>
        <source>Eigenvalues %1 and %2</source>
        <extracomment>Two different eigenvalues, %1 the smaller: &quot;Eigenvalues 2 and 3&quot;, &quot;Eigenvalues −√2 and √2&quot;.</extracomment>
        <translation>Valeurs propres %1 et %2</translation>
    </message>
    <message>
        <source>No real eigenvalue: every line through the origin is turned</source>
        <extracomment>The eigenvalues of a rotation other than by 0° or 180°, and of others like it: no line through the origin is mapped onto itself.</extracomment>
        <translation>Aucune valeur propre réelle : chaque droite passant par l’origine est tournée</translation>
    </message>
    <message>
        <source>Eigenvalue %1, twice</source>
        <extracomment>One eigenvalue, a double root: &quot;Eigenvalue 1, twice&quot;.</extracomment>
        <translation>Valeur propre %1, double</translation>
    </message>
    <message>
        <source>Eigenvalues %1 ± %2</source>
        <extracomment>Two eigenvalues with a square root, %1 ± %2: &quot;Eigenvalues 1 ± √2&quot;, &quot;Eigenvalues 3/2 ± √5/2&quot;.</extracomment>
        <translation>Valeurs propres %1 ± %2</translation>
    </message>
    <message>
        <source>Map %1 of %2: %3</source>
        <extracomment>Which map of a chain plays, %1 of %2, and its name %3; M1 plays first</extracomment>
        <translation>Application %1 sur %2 : %3</translation>
    </message>
</context>
<context>
    <name>YourMapWindow</name>
    <message>
        <source>(x, y) ↦ (a·x + b·y, c·x + d·y): the first column is where (1, 0) goes, the second where (0, 1) goes.</source>
        <extracomment>The line above the four entries: how the matrix is read</extracomment>
        <translation>(x, y) ↦ (a·x + b·y, c·x + d·y) : la première colonne est l’image de (1, 0), la seconde celle de (0, 1).</translation>
    </message>
    <message>
        <source>Ready-made maps</source>
        <extracomment>The first entry of the ready-made maps: the map as typed</extracomment>
        <translation>Applications toutes prêtes</translation>
    </message>
    <message>
        <source>Parameter</source>
        <extracomment>The parameter of a ready-made map: the shear&apos;s k, the stretch&apos;s s, the rotation&apos;s angle</extracomment>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Straight</source>
        <extracomment>The path from the identity to the map: every entry straight from I to M</extracomment>
        <translation>En ligne droite</translation>
    </message>
    <message>
        <source>Turning</source>
        <extracomment>The path from the identity to the map: the turning part at an even pace</extracomment>
        <translation>En tournant</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>The map</source>
        <extracomment>What the window says the map is: its kind, its determinant and its eigenvalues</extracomment>
        <translation>L’application</translation>
    </message>
    <message>
        <source>%1, first column, top</source>
        <extracomment>The places of the four entries in the matrix, for a screen reader: %1 the entry&apos;s letter</extracomment>
        <translation>%1, première colonne, en haut</translation>
    </message>
    <message>
        <source>%1, second column, top</source>
        <translation>%1, deuxième colonne, en haut</translation>
    </message>
    <message>
        <source>%1, first column, bottom</source>
        <translation>%1, première colonne, en bas</translation>
    </message>
    <message>
        <source>%1, second column, bottom</source>
        <translation>%1, deuxième colonne, en bas</translation>
    </message>
    <message>
        <source>This map has no inverse: its determinant is 0, so it flattens the plane.</source>
        <extracomment>Inverse refused: the map flattens the plane, so no map can undo it</extracomment>
        <translation>Cette application n’a pas d’inverse : son déterminant est 0, elle aplatit le plan.</translation>
    </message>
    <message>
        <source>The inverse&apos;s entries would lie beyond -1000 to 1000 or need a denominator above 1000000, so it cannot be played.</source>
        <extracomment>Inverse refused: its entries would lie beyond what an entry takes</extracomment>
        <translation>Les coefficients de l’inverse sortiraient de -1000 à 1000 ou demanderaient un dénominateur supérieur à 1000000 : elle ne peut pas être lue.</translation>
    </message>
    <message>
        <source>Map edited</source>
        <extracomment>The maps in a row, M1 first: which one the entries above edit</extracomment>
        <translation>Application modifiée</translation>
    </message>
    <message>
        <source>Add Map</source>
        <extracomment>Adds a map after the last of the row, up to five</extracomment>
        <translation>Ajouter une application</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <extracomment>Takes the map edited out of the row</extracomment>
        <translation>Retirer l’application</translation>
    </message>
    <message>
        <source>Swap with Next</source>
        <extracomment>The map edited and the one after it change places</extracomment>
        <translation>Échanger avec la suivante</translation>
    </message>
    <message>
        <source>The product</source>
        <extracomment>What the window says of the maps in a row: their product, as a textbook writes it, and its name</extracomment>
        <translation>Le produit</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Accessible</name>
    <message>
        <source>Speed</source>
        <extracomment>The speed slider&apos;s name for a screen reader; the slider&apos;s own label stays &quot;Speed&quot;.</extracomment>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Drawing</source>
        <extracomment>The picture&apos;s name for a screen reader.</extracomment>
        <translation>Zeichnung</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>A window&apos;s close box, as a screen reader names it</extracomment>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Draw &quot;Triangle&quot; and write the %1 picture to FILE.png, without a window; with --at, the picture at that frame of the movies.</source>
        <translation>Zeichnet „Triangle“ und schreibt das Bild (%1 Pixel) ohne Fenster nach FILE.png; mit --at das Bild beim angegebenen Bild der Filme.</translation>
    </message>
    <message>
        <source>Play &quot;Triangle&quot; and &quot;Movies&quot; and write them to FILE.gif as an animated GIF, without a window and without waiting for the timer.</source>
        <translation>Spielt „Triangle“ und „Movies“ ab und schreibt sie als animiertes GIF nach FILE.gif, ohne Fenster und ohne auf den Zeitgeber zu warten.</translation>
    </message>
    <message>
        <source>Play &quot;Triangle&quot; and &quot;Movies&quot; and write every frame&apos;s movie, parameter, matrix, corners and determinant to FILE.csv, without a window and without waiting for the timer.</source>
        <translation>Spielt „Triangle“ und „Movies“ ab und schreibt zu jedem Bild Film, Parameter, Matrix, Eckpunkte und Determinante nach FILE.csv, ohne Fenster und ohne auf den Zeitgeber zu warten.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Outer size of the drawing window for an export, from 1x1 to %1x%1 (default %2).</source>
        <translation>Äußere Größe des Zeichenfensters für einen Export, von 1x1 bis %1x%1 (Standard: %2).</translation>
    </message>
    <message>
        <source>The language of the added windows, menus and spoken texts: %1 (default: the system&apos;s, from LANGUAGE, LC_ALL, LC_MESSAGES, LANG).</source>
        <translation>Die Sprache der hinzugefügten Fenster, Menüs und gesprochenen Texte: %1 (Standard: die des Systems, aus LANGUAGE, LC_ALL, LC_MESSAGES, LANG).</translation>
    </message>
    <message>
        <source>Show both windows N times larger, for a projector: 1 to %1. Every picture pixel becomes an N x N block.</source>
        <translation>Zeigt beide Fenster N-mal größer, für einen Projektor: 1 bis %1. Jedes Bildpixel wird ein Block von N x N.</translation>
    </message>
    <message>
        <source>only one of --triangle, --movies and --numbers can be given</source>
        <translation>nur eine der Optionen --triangle, --movies und --numbers ist möglich</translation>
    </message>
    <message>
        <source>--%1 writes a .%2 file, not &apos;%3&apos;</source>
        <translation>--%1 schreibt eine .%2-Datei, nicht &apos;%3&apos;</translation>
    </message>
    <message>
        <source>--size is for --triangle, --movies or --numbers</source>
        <translation>--size gilt für --triangle, --movies oder --numbers</translation>
    </message>
    <message>
        <source>--size &apos;%1&apos; is not WxH with both from 1 to %2</source>
        <translation>--size &apos;%1&apos; hat nicht die Form WxH mit beiden Werten von 1 bis %2</translation>
    </message>
    <message>
        <source>--frame-time &apos;%1&apos; is not one of %2, %3, ... %4</source>
        <translation>--frame-time &apos;%1&apos; ist keiner der Werte %2, %3, ... %4</translation>
    </message>
    <message>
        <source>--at &apos;%1&apos; is not %2</source>
        <translation>--at &apos;%1&apos; hat nicht die Form %2</translation>
    </message>
    <message>
        <source>--show &apos;%1&apos; is not a comma-separated list of %2, each at most once</source>
        <translation>--show &apos;%1&apos; ist keine durch Kommas getrennte Liste aus %2, jedes höchstens einmal</translation>
    </message>
    <message>
        <source>--zoom is for the windows, not for an export</source>
        <translation>--zoom gilt für die Fenster, nicht für einen Export</translation>
    </message>
    <message>
        <source>--zoom &apos;%1&apos; is not one of %2</source>
        <translation>--zoom &apos;%1&apos; ist keiner der Werte %2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>With --triangle: the picture as it stands at that frame&apos;s wait of a run after &quot;Triangle&quot;: %1. Without an export: the windows open paused at that frame, played there without waiting for the timer.</source>
        <translation>Mit --triangle: das Bild, wie es in der Wartezeit dieses Bildes eines Laufs nach „Triangle“ steht: %1. Ohne Export: Die Fenster öffnen sich bei diesem Bild angehalten, bis dorthin abgespielt, ohne auf den Zeitgeber zu warten.</translation>
    </message>
    <message>
        <source>With --triangle, --movies or the windows: lay these views over the picture, any of %1, comma-separated.</source>
        <translation>Mit --triangle, --movies oder den Fenstern: diese Ansichten über das Bild legen, beliebige von %1, durch Kommas getrennt.</translation>
    </message>
    <message>
        <source>The windows: the speed slider at this position, from 1 (&quot;max&quot;, %1 ms a frame) to %2 (&quot;min&quot;).</source>
        <translation>Die Fenster: der Geschwindigkeitsregler in dieser Stellung, von 1 („max“, %1 ms je Bild) bis %2 („min“).</translation>
    </message>
    <message>
        <source>--at is for --triangle or the windows</source>
        <translation>--at gilt für --triangle oder die Fenster</translation>
    </message>
    <message>
        <source>--show is for --triangle, --movies or the windows</source>
        <translation>--show gilt für --triangle, --movies oder die Fenster</translation>
    </message>
    <message>
        <source>--speed is for the windows; --movies takes --frame-time</source>
        <translation>--speed gilt für die Fenster; für --movies gilt --frame-time</translation>
    </message>
    <message>
        <source>--speed &apos;%1&apos; is not a position from %2 to %3</source>
        <translation>--speed &apos;%1&apos; ist keine Stellung von %2 bis %3</translation>
    </message>
    <message>
        <source>Your Map: (x, y) to (a x + b y, c x + d y), each entry a whole number, a decimal or a fraction from -1000 to 1000, or a ready-made map (%1); played instead of &quot;Movies&quot; by the exports, the windows and --describe.</source>
        <translation>Deine Abbildung: (x, y) auf (a x + b y, c x + d y), jeder Eintrag eine ganze Zahl, ein Dezimalbruch oder ein Bruch von -1000 bis 1000, oder eine fertige Abbildung (%1); die Exporte, die Fenster und --describe spielen sie statt „Movies“ ab.</translation>
    </message>
    <message>
        <source>With --map: the path from the identity to the map, straight (the default) or turning.</source>
        <translation>Mit --map: der Weg von der Identität zur Abbildung, straight (geradlinig, Standard) oder turning (mit Drehung).</translation>
    </message>
    <message>
        <source>With --map: print the map&apos;s name, its determinant and its eigenvalues, one a line, in the language of --lang.</source>
        <translation>Mit --map: Name, Determinante und Eigenwerte der Abbildung ausgeben, je eine Zeile, in der Sprache von --lang.</translation>
    </message>
    <message>
        <source>--map &apos;%1&apos; is not a,b,c,d or a ready-made map: %2</source>
        <translation>--map &apos;%1&apos; ist weder a,b,c,d noch eine fertige Abbildung: %2</translation>
    </message>
    <message>
        <source>--path &apos;%1&apos; is not straight or turning</source>
        <translation>--path &apos;%1&apos; ist weder straight noch turning</translation>
    </message>
    <message>
        <source>--path is for --map</source>
        <translation>--path gehört zu --map</translation>
    </message>
    <message>
        <source>--at map:FRAME is for --map</source>
        <translation>--at map:FRAME gehört zu --map</translation>
    </message>
    <message>
        <source>with --map, --at takes map:1 to %1</source>
        <translation>mit --map nimmt --at map:1 bis %1</translation>
    </message>
    <message>
        <source>--describe is for --map</source>
        <translation>--describe gehört zu --map</translation>
    </message>
    <message>
        <source>--describe prints; it goes with no export</source>
        <translation>--describe gibt nur Text aus; es lässt sich mit keinem Export verbinden</translation>
    </message>
    <message>
        <source>%1:1 to %2</source>
        <extracomment>A movie&apos;s frames as --at takes them: %1 the movie as the option names it (rotation, flip, scaling, map), which stays in English, and %2 its last frame: &quot;rotation:1 to 100&quot;</extracomment>
        <translation>%1:1 bis %2</translation>
    </message>
    <message>
        <source>MOVIE:FRAME with %1, %2, %3 or %4</source>
        <extracomment>What --at takes, in its help and its error: MOVIE:FRAME stays as the help writes it; %1 to %4 are the movies&apos; frames, &quot;rotation:1 to 100&quot;, &quot;flip:1 to 41&quot; and so on</extracomment>
        <translation>MOVIE:FRAME mit %1, %2, %3 oder %4</translation>
    </message>
    <message>
        <source>Write a worksheet of the moments of --moments to FILE.pdf, without a window: each moment&apos;s picture with the views of --show, its matrix, and blanks with their questions, in the language of --lang.</source>
        <translation>Ein Arbeitsblatt zu den Momenten aus --moments in FILE.pdf schreiben, ohne Fenster: zu jedem Moment das Bild mit den Ansichten aus --show, seine Matrix und Lücken mit ihren Fragen, in der Sprache von --lang.</translation>
    </message>
    <message>
        <source>With --worksheet: the moments it shows, 1 to %1 of MOVIE:FRAME, comma-separated: rotation:25,flip:21,scaling:20 (map:FRAME with --map).</source>
        <translation>Mit --worksheet: die Momente, die es zeigt, 1 bis %1 mal MOVIE:FRAME, durch Kommas getrennt: rotation:25,flip:21,scaling:20 (map:FRAME mit --map).</translation>
    </message>
    <message>
        <source>With --worksheet: one unit of the axes is 1 cm on paper, one moment a page, for measuring with a ruler.</source>
        <translation>Mit --worksheet: eine Einheit der Achsen ist auf dem Papier 1 cm, ein Moment je Seite, zum Nachmessen mit dem Lineal.</translation>
    </message>
    <message>
        <source>With --worksheet: add the answer pages, the blanks filled.</source>
        <translation>Mit --worksheet: die Lösungsseiten anfügen, die Lücken ausgefüllt.</translation>
    </message>
    <message>
        <source>--%1 is for --worksheet</source>
        <translation>--%1 gehört zu --worksheet</translation>
    </message>
    <message>
        <source>--worksheet goes with no other export</source>
        <translation>--worksheet verträgt keinen anderen Export</translation>
    </message>
    <message>
        <source>--worksheet writes a .pdf file, not &apos;%1&apos;</source>
        <translation>--worksheet schreibt eine .pdf-Datei, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--worksheet needs --moments, 1 to %1 of MOVIE:FRAME, comma-separated</source>
        <translation>--worksheet braucht --moments, 1 bis %1 mal MOVIE:FRAME, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>--moments: &apos;%1&apos; is not %2</source>
        <translation>--moments: &apos;%1&apos; ist nicht %2</translation>
    </message>
    <message>
        <source>--moments &apos;%1&apos; is not 1 to %2 of MOVIE:FRAME, comma-separated</source>
        <translation>--moments &apos;%1&apos; ist nicht 1 bis %2 mal MOVIE:FRAME, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>--moments with map:FRAME is for --map</source>
        <translation>--moments mit map:FRAME gehört zu --map</translation>
    </message>
    <message>
        <source>  E                       show or hide Eigen Lines</source>
        <extracomment>--help&apos;s key table, one more line: the key and the view&apos;s name as the menu shows it</extracomment>
        <translation>  E                       Eigengeraden zeigen oder verbergen</translation>
    </message>
    <message>
        <source>--map is given at most %1 times, for %1 maps in a row</source>
        <translation>--map wird höchstens %1-mal angegeben, für %1 Abbildungen nacheinander</translation>
    </message>
    <message>
        <source>--path is given once for all the maps or once for each of the %1</source>
        <translation>--path wird einmal für alle Abbildungen oder einmal für jede der %1 angegeben</translation>
    </message>
    <message>
        <source>--at map:MAP:FRAME takes a map from 1 to %1 and a frame from 1 to %2</source>
        <extracomment>%1 the maps given with --map, %2 the frames of each</extracomment>
        <translation>--at map:MAP:FRAME nimmt eine Abbildung von 1 bis %1 und ein Bild von 1 bis %2</translation>
    </message>
    <message>
        <source>Given up to %1 times, the maps play in a row, each from where the one before left the triangle, with --path once for all or once for each; --at map:MAP:FRAME is frame FRAME (1 to %2) of map MAP.</source>
        <extracomment>--help on --map given more than once; %1 the most maps, %2 the frames of each</extracomment>
        <translation>Bis zu %1-mal angegeben: Die Abbildungen laufen nacheinander, jede dort, wo die vorige das Dreieck gelassen hat, mit --path einmal für alle oder einmal für jede; --at map:MAP:FRAME ist das Bild FRAME (1 bis %2) der Abbildung MAP.</translation>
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
        <translation>Ein Dreieck in einem beschrifteten Koordinatensystem, Bild für Bild gedreht, gespiegelt und gestreckt.
Ohne Optionen öffnet es das Bedienfeld und das Zeichenfenster.

Tasten in den Fenstern:
  Tab                     der Reihe nach Triangle, Movies, Exit und der Geschwindigkeitsregler
  Auf, Ab, Bild auf, Bild ab, Pos1, Ende   bewegen den Geschwindigkeitsregler
  Leertaste oder P        einen Film anhalten oder fortsetzen
  Rechts oder N           angehalten: das nächste Bild
  M                       das Fenster „Zahlen“ zeigen oder verbergen
  Y                       das Fenster „Deine Abbildung“ zeigen oder verbergen
  S                       den Ton des verfolgten Eckpunkts ein- oder ausschalten
  1, 2, 3, 4              Einheitsvektoren, Einheitsquadrat, Eckpunktnamen, Eckpunktbahnen zeigen oder verbergen
  Strg+C                  das Bild kopieren
  Strg+S                  das Bild als PNG speichern
  Menü oder Umschalt+F10  das Menü des Zeichenfensters
  In „Zahlen“: die Pfeile, Pos1, Ende   bewegen die Einfügemarke eines Bildschirmlesers</translation>
    </message>
    <message>
        <source>Play &quot;Triangle&quot; and &quot;Movies&quot; with &quot;Sound&quot; on and write what is heard to FILE.wav at --frame-time&apos;s pace, without a window; alone or with --movies.</source>
        <translation>Spielt „Triangle“ und „Movies“ mit eingeschaltetem „Ton“ ab und schreibt das Gehörte im Takt von --frame-time nach FILE.wav, ohne Fenster; allein oder mit --movies.</translation>
    </message>
    <message>
        <source>--sound goes alone or with --movies</source>
        <translation>--sound steht allein oder mit --movies</translation>
    </message>
    <message>
        <source>The corner that &quot;Sound&quot; follows, A, B or C (default A): in the WAV of --sound, or in the windows from the start, where &quot;Sound&quot; stays off until it is turned on.</source>
        <translation>Der Eckpunkt, dem „Ton“ folgt, A, B oder C (Standard: A): im WAV von --sound oder in den Fenstern von Anfang an; „Ton“ bleibt dort aus, bis er eingeschaltet wird.</translation>
    </message>
    <message>
        <source>The slider&apos;s pace for --movies and --sound: %1, %2, ... %3 ms a frame (default %1, the slider&apos;s &quot;max&quot;).</source>
        <translation>Das Tempo des Reglers für --movies und --sound: %1, %2, ... %3 ms je Bild (Standard: %1, „max“ am Regler).</translation>
    </message>
    <message>
        <source>--sound-corner is for --sound or the windows</source>
        <translation>--sound-corner gilt für --sound oder die Fenster</translation>
    </message>
    <message>
        <source>--sound-corner &apos;%1&apos; is not A, B or C</source>
        <translation>--sound-corner &apos;%1&apos; ist nicht A, B oder C</translation>
    </message>
    <message>
        <source>--frame-time is for --movies or --sound</source>
        <translation>--frame-time gilt für --movies oder --sound</translation>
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
        <translation>Streckung in x-Richtung %1</translation>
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
        <translation>Flächeninhalt × %1, umgeklappt</translation>
    </message>
    <message>
        <source>area × %1</source>
        <translation>Flächeninhalt × %1</translation>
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
    <message>
        <source>Your Map</source>
        <extracomment>The window where the class types its own map, and the movie that plays the map: the name the menu&apos;s &quot;Your Map…&quot; and --help give it</extracomment>
        <translation>Deine Abbildung</translation>
    </message>
    <message>
        <source>t %1</source>
        <extracomment>The class&apos;s own map: how far the movie has come from the identity to the map, from 0 to 1.</extracomment>
        <translation>t %1</translation>
    </message>
    <message>
        <source>One eigen line, which is both the kernel and the image: it goes to 0.</source>
        <extracomment>A singular map whose kernel is its image (a shear onto a line, squashed once more): the plane goes onto that line, and the line itself to the origin.</extracomment>
        <translation>Eine Eigengerade, die zugleich Kern und Bild ist: Sie wird auf 0 abgebildet.</translation>
    </message>
    <message>
        <source>One eigen line, eigenvalue %1.</source>
        <extracomment>The one line through the origin that the map keeps, with its eigenvalue %1.</extracomment>
        <translation>Eine Eigengerade, Eigenwert %1.</translation>
    </message>
    <message>
        <source>The kernel, which goes to 0, and the image, eigenvalue %1.</source>
        <extracomment>A singular map: the line that goes to the origin (its kernel), and the line it maps the plane onto (its image), which it multiplies by the eigenvalue %1.</extracomment>
        <translation>Der Kern, der auf 0 abgebildet wird, und das Bild, Eigenwert %1.</translation>
    </message>
    <message>
        <source>Two eigen lines, eigenvalues %1 and %2.</source>
        <extracomment>The two lines through the origin that the map keeps, with their eigenvalues, the smaller first.</extracomment>
        <translation>Zwei Eigengeraden, Eigenwerte %1 und %2.</translation>
    </message>
    <message>
        <source>Every line stays.</source>
        <extracomment>The identity or a uniform scaling: every line through the origin is mapped onto itself.</extracomment>
        <translation>Jede Gerade bleibt, wo sie ist.</translation>
    </message>
    <message>
        <source>Every line is turned.</source>
        <extracomment>No real eigenvalue: no line through the origin is mapped onto itself.</extracomment>
        <translation>Jede Gerade wird gedreht.</translation>
    </message>
    <message>
        <source>Every line goes to 0.</source>
        <extracomment>The zero map: every point goes to the origin.</extracomment>
        <translation>Jede Gerade wird auf 0 abgebildet.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Space</source>
        <extracomment>A key&apos;s name, as the menu shows it beside its entry</extracomment>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>A key&apos;s name, as the menu shows it beside its entry: the right arrow</extracomment>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <extracomment>The keys&apos; names, as the menu shows them beside its entry</extracomment>
        <translation>Strg+C</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <extracomment>The keys&apos; names, as the menu shows them beside its entry</extracomment>
        <translation>Strg+S</translation>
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
    <message>
        <source>Picture</source>
        <extracomment>The picture&apos;s menu, as a screen reader names it</extracomment>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Save Movies as GIF</source>
        <translation>Filme als GIF speichern</translation>
    </message>
    <message>
        <source>GIF animations (*.gif)</source>
        <translation>GIF-Animationen (*.gif)</translation>
    </message>
    <message>
        <source>Copy Link to This Moment</source>
        <translation>Link zu diesem Moment kopieren</translation>
    </message>
    <message>
        <source>Your Map…</source>
        <extracomment>The drawing window&apos;s menu: shows or hides the window where the class types its own map</extracomment>
        <translation>Deine Abbildung…</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>The drawing window&apos;s menu: hear the followed corner of every frame, on or off</extracomment>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Sound Follows Corner %1</source>
        <extracomment>The drawing window&apos;s menu: which corner of the triangle &quot;Sound&quot; follows; %1 is A, B or C</extracomment>
        <translation>Ton folgt Eckpunkt %1</translation>
    </message>
    <message>
        <source>Save Sound…</source>
        <extracomment>The picture&apos;s menu: what &quot;Sound&quot; makes of a run, saved as a WAV file</extracomment>
        <translation>Ton speichern…</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>the platform &apos;%1&apos; could not start</source>
        <translation>die Plattform &apos;%1&apos; konnte nicht starten</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>cannot connect to the display &apos;%1&apos;</source>
        <translation>keine Verbindung zum Display &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Recording the movies…</source>
        <translation>Die Filme werden aufgenommen …</translation>
    </message>
    <message>
        <source>cannot record %1: %2</source>
        <extracomment>The recorder, which records the movies into the GIF file %1, did not run; %2 says why. Not the same failure as &quot;cannot write&quot;: nothing was recorded.</extracomment>
        <translation>die Filme können nicht in %1 aufgenommen werden: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>The file %1 could not be written; %2 says why. Not the same failure as &quot;cannot record&quot;.</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the movies could not be recorded: %1</source>
        <translation>die Filme konnten nicht aufgenommen werden: %1</translation>
    </message>
    <message>
        <source>the movies could not be recorded: the recorder did not start</source>
        <translation>die Filme konnten nicht aufgenommen werden: das Aufnahmeprogramm ist nicht gestartet</translation>
    </message>
    <message>
        <source>the windows need a display (%1); to export without one, use --triangle FILE.png or --movies FILE.gif</source>
        <extracomment>%1 says why there is no display</extracomment>
        <translation>die Fenster brauchen ein Display (%1); für einen Export ohne Display verwenden Sie --triangle FILE.png oder --movies FILE.gif</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>angle</source>
        <extracomment>The rotation&apos;s angle, in the &quot;Numbers&quot; window</extracomment>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>x stretch</source>
        <extracomment>The flip&apos;s parameter: how far the x axis is stretched</extracomment>
        <translation>x-Streckung</translation>
    </message>
    <message>
        <source>factor</source>
        <extracomment>The scaling&apos;s parameter</extracomment>
        <translation>Faktor</translation>
    </message>
    <message>
        <source>matrix</source>
        <extracomment>The frame&apos;s 3 x 3 matrix, by rows</extracomment>
        <translation>Matrix</translation>
    </message>
    <message>
        <source>det</source>
        <extracomment>The matrix&apos;s determinant: det, as textbooks print it, in every language</extracomment>
        <translation>det</translation>
    </message>
    <message>
        <source>corner</source>
        <extracomment>The heading of the corners&apos; lines: A, B and C follow</extracomment>
        <translation>Eckpunkt</translation>
    </message>
    <message>
        <source>column  row</source>
        <extracomment>The heading of the corners&apos; pixel place, over a column of 6 and one of 4 characters</extracomment>
        <translation>Spalte Zeile</translation>
    </message>
    <message>
        <source>orientation kept</source>
        <translation>Orientierung erhalten</translation>
    </message>
    <message>
        <source>orientation reversed</source>
        <translation>Orientierung umgekehrt</translation>
    </message>
    <message>
        <source>no area left</source>
        <translation>kein Flächeninhalt mehr</translation>
    </message>
    <message>
        <source>%1 rad</source>
        <translation>%1 rad</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 Grad</translation>
    </message>
    <message>
        <source>frame %1 of %2</source>
        <translation>Bild %1 von %2</translation>
    </message>
    <message>
        <source>Nothing is drawn yet: press &quot;Triangle&quot;.</source>
        <extracomment>&quot;Triangle&quot; is the button&apos;s name, which stays in English</extracomment>
        <translation>Noch ist nichts gezeichnet: drücken Sie „Triangle“.</translation>
    </message>
    <message>
        <source>The base triangle, as the next &quot;Movies&quot; starts from it</source>
        <extracomment>&quot;Movies&quot; is the button&apos;s name, which stays in English</extracomment>
        <translation>Das Grunddreieck, von dem der nächste „Movies“-Lauf ausgeht</translation>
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
    <name>Page</name>
    <message>
        <source>GeoMovies cannot run here: this browser has no WebAssembly.</source>
        <translation>GeoMovies kann hier nicht laufen: dieser Browser hat kein WebAssembly.</translation>
    </message>
    <message>
        <source>GeoMovies is starting…</source>
        <translation>GeoMovies startet …</translation>
    </message>
    <message>
        <source>GeoMovies could not start: its program file geomovies.js did not load.</source>
        <translation>GeoMovies konnte nicht starten: seine Programmdatei geomovies.js wurde nicht geladen.</translation>
    </message>
    <message>
        <source>GeoMovies stopped: %1.</source>
        <extracomment>What stopped the program is the browser&apos;s own words, in its language</extracomment>
        <translation>GeoMovies hat angehalten: %1.</translation>
    </message>
    <message>
        <source>GeoMovies could not start: its program file geomovies.wasm did not load.</source>
        <translation>GeoMovies konnte nicht starten: seine Programmdatei geomovies.wasm wurde nicht geladen.</translation>
    </message>
    <message>
        <source>Language </source>
        <extracomment>The label before the list of languages, each under its own name; the blank parts it from the list</extracomment>
        <translation>Sprache </translation>
    </message>
    <message>
        <source>the picture could not be made a PNG</source>
        <translation>aus dem Bild ließ sich kein PNG machen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The program has ended.</source>
        <translation>Das Programm ist beendet.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Recording</source>
        <extracomment>The recording&apos;s progress bar, as a screen reader names it</extracomment>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Zoom </source>
        <extracomment>The label before the choice of 1 × to 4 ×; the blank parts it from the choice</extracomment>
        <translation>Zoom </translation>
    </message>
    <message>
        <source>The link&apos;s &quot;%1&quot; cannot be read, so it is left out.</source>
        <extracomment>A notice on the page: %1 is the field&apos;s name as the link has it (&quot;at&quot;, &quot;show&quot;, &quot;speed&quot;)</extracomment>
        <translation>„%1“ im Link ist nicht lesbar und bleibt weg.</translation>
    </message>
    <message>
        <source>The link is too long to read, so the page opens as it always does.</source>
        <translation>Der Link ist zu lang zum Lesen; die Seite öffnet sich wie immer.</translation>
    </message>
    <message>
        <source>The page&apos;s frame does not let it copy: the frame needs allow=&quot;clipboard-write&quot;.</source>
        <extracomment>The page stands in another page&apos;s frame, which does not let it copy</extracomment>
        <translation>Der Rahmen der Seite erlaubt kein Kopieren: der Rahmen braucht allow=&quot;clipboard-write&quot;.</translation>
    </message>
    <message>
        <source>The link could not be copied: %1</source>
        <translation>Der Link konnte nicht kopiert werden: %1</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>no sound device; Sound stays silent</source>
        <extracomment>Said once, on the command line&apos;s error output, when &quot;Sound&quot; is turned on with no sound device</extracomment>
        <translation>kein Audiogerät; der Ton bleibt stumm</translation>
    </message>
    <message>
        <source>Sound cannot be loaded: %1</source>
        <extracomment>Said once, on the command line&apos;s error output, when &quot;Sound&quot; is turned on and the program&apos;s player of sound cannot be loaded (a broken install); %1 is the system&apos;s own reason, in English</extracomment>
        <translation>der Ton kann nicht geladen werden: %1</translation>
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
    <message>
        <source>Eigen Lines</source>
        <translation>Eigengeraden</translation>
    </message>
    <message>
        <source>eigen lines</source>
        <translation>Eigengeraden</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Yes: the determinant is negative.</source>
        <extracomment>An answer on a worksheet: the triangle&apos;s corners go round the other way</extracomment>
        <translation>Ja: Die Determinante ist negativ.</translation>
    </message>
    <message>
        <source>No: the determinant is positive.</source>
        <extracomment>An answer on a worksheet: the triangle keeps its orientation</extracomment>
        <translation>Nein: Die Determinante ist positiv.</translation>
    </message>
    <message>
        <source>Neither: the determinant is 0, the triangle has no area left.</source>
        <extracomment>An answer on a worksheet: the triangle is squeezed flat, so it is neither way round</extracomment>
        <translation>Weder noch: Die Determinante ist 0, das Dreieck hat keinen Flächeninhalt mehr.</translation>
    </message>
    <message>
        <source>Worksheet: moving a triangle with a matrix</source>
        <extracomment>The title on a worksheet&apos;s first page</extracomment>
        <translation>Arbeitsblatt: Ein Dreieck mit einer Matrix abbilden</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Where a pupil writes their name on a worksheet</extracomment>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Matrix:</source>
        <extracomment>The label before a frame&apos;s 2 x 2 matrix on a worksheet</extracomment>
        <translation>Matrix:</translation>
    </message>
    <message>
        <source>Where does %1 go?</source>
        <extracomment>A worksheet&apos;s question under a blank: %1 is a corner&apos;s letter (A, B or C), which stays</extracomment>
        <translation>Wohin wird %1 abgebildet?</translation>
    </message>
    <message>
        <source>What is the determinant?</source>
        <extracomment>A worksheet&apos;s question under a blank: the determinant of the frame&apos;s matrix</extracomment>
        <translation>Wie groß ist die Determinante?</translation>
    </message>
    <message>
        <source>Is the triangle turned over?</source>
        <extracomment>A worksheet&apos;s question: whether the corners A, B, C now go round the other way</extracomment>
        <translation>Ist die Orientierung des Dreiecks umgekehrt?</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>The heading of a worksheet&apos;s answer pages</extracomment>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>(%1, %2)</source>
        <extracomment>A point&apos;s coordinates on a worksheet: %1 is x, %2 is y; with a decimal comma, a textbook separates them otherwise</extracomment>
        <translation>(%1; %2)</translation>
    </message>
    <message>
        <source>%1, frame %2 of %3</source>
        <extracomment>A moment&apos;s title on a worksheet: %1 is the movie&apos;s name, %2 the frame, %3 the movie&apos;s frames</extracomment>
        <translation>%1, Bild %2 von %3</translation>
    </message>
    <message>
        <source>The map takes the triangle %1, %2, %3.</source>
        <extracomment>On a worksheet, before the matrix: %1, %2 and %3 are the corners with their coordinates, &quot;A (6, 2)&quot;</extracomment>
        <translation>Die Abbildung wird auf das Dreieck %1, %2, %3 angewandt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a moment: write the movie and the frame, such as flip:21.</source>
        <extracomment>In the worksheet&apos;s dialog: %1 is what was typed; the movies&apos; words stay in English</extracomment>
        <translation>„%1“ ist kein Moment: Schreiben Sie den Film und das Bild, etwa flip:21.</translation>
    </message>
    <message>
        <source>Write 1 to %1 moments, comma-separated.</source>
        <extracomment>In the worksheet&apos;s dialog</extracomment>
        <translation>Schreiben Sie 1 bis %1 Momente, durch Kommas getrennt.</translation>
    </message>
    <message>
        <source>Print Worksheet</source>
        <extracomment>The title of the dialog that &quot;Print Worksheet…&quot; opens</extracomment>
        <translation>Arbeitsblatt drucken</translation>
    </message>
    <message>
        <source>Moments, comma-separated (rotation:25,flip:21,scaling:20):</source>
        <extracomment>The label of the worksheet dialog&apos;s list of moments; the movies&apos; words stay in English</extracomment>
        <translation>Momente, durch Kommas getrennt (rotation:25,flip:21,scaling:20):</translation>
    </message>
    <message>
        <source>With the answers</source>
        <extracomment>A choice in the worksheet&apos;s dialog: pages with the blanks filled in</extracomment>
        <translation>Mit Lösungen</translation>
    </message>
    <message>
        <source>To true scale: one unit is 1 cm</source>
        <extracomment>A choice in the worksheet&apos;s dialog: the pictures so large that one unit of the axes is 1 cm on paper</extracomment>
        <translation>In wahrer Größe: eine Einheit ist 1 cm</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <extracomment>A button of the worksheet&apos;s dialog</extracomment>
        <translation>Als PDF speichern …</translation>
    </message>
    <message>
        <source>Print…</source>
        <extracomment>A button of the worksheet&apos;s dialog
----------
The print view&apos;s button, which opens the browser&apos;s own print dialog</extracomment>
        <translation>Drucken …</translation>
    </message>
    <message>
        <source>Print Worksheet…</source>
        <extracomment>The drawing window&apos;s menu: a worksheet of chosen moments, as a PDF or on paper</extracomment>
        <translation>Arbeitsblatt drucken …</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Arbeitsblatt als PDF speichern</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>The worksheet could not be printed: %1</source>
        <extracomment>When the printer cannot take the worksheet: %1 is the system&apos;s own words</extracomment>
        <translation>Das Arbeitsblatt konnte nicht gedruckt werden: %1</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <extracomment>A button of the worksheet&apos;s dialog: the page&apos;s link to the sheet, for a colleague</extracomment>
        <translation>Link kopieren</translation>
    </message>
</context>
<context>
    <name>YourMap</name>
    <message>
        <source>The entry %1 is empty: it takes a whole number, a decimal such as %2 or a fraction such as 3/4.</source>
        <extracomment>%1 is the entry&apos;s name (a, b, c or d, as the map (x, y) -&gt; (a x + b y, c x + d y) names them, or a ready-made map&apos;s k, s or θ); %2 is the decimal -0.75 with the language&apos;s decimal sign. Any of these three forms may be typed.</extracomment>
        <translation>Der Eintrag %1 ist leer: Schreib eine ganze Zahl, einen Dezimalbruch wie %2 oder einen Bruch wie 3/4 hinein.</translation>
    </message>
    <message>
        <source>The entry %1 takes a whole number, a decimal such as %2 or a fraction such as 3/4.</source>
        <extracomment>As above, for an entry that is none of the three forms.</extracomment>
        <translation>Der Eintrag %1 muss eine ganze Zahl, ein Dezimalbruch wie %2 oder ein Bruch wie 3/4 sein.</translation>
    </message>
    <message>
        <source>The entry %1 has 0 below the fraction line, and a fraction cannot have 0 there.</source>
        <extracomment>%1 is the entry&apos;s name; the pupil typed a fraction such as 1/0.</extracomment>
        <translation>Im Eintrag %1 steht 0 unter dem Bruchstrich, und dort darf keine 0 stehen.</translation>
    </message>
    <message>
        <source>The entry %1 takes a number between −1000 and 1000.</source>
        <extracomment>%1 is the entry&apos;s name; larger numbers would carry the triangle out of the picture.</extracomment>
        <translation>Der Eintrag %1 muss eine Zahl zwischen −1000 und 1000 sein.</translation>
    </message>
    <message>
        <source>The entry %1 takes a decimal with at most 6 decimal places or a fraction whose denominator is at most 1000000.</source>
        <extracomment>%1 is the entry&apos;s name; the pupil typed a number too fine, such as 0.1234567 or 1/3000000.</extracomment>
        <translation>Der Eintrag %1 muss ein Dezimalbruch mit höchstens 6 Nachkommastellen oder ein Bruch mit einem Nenner bis 1000000 sein.</translation>
    </message>
    <message>
        <source>Shear along the x-axis by k</source>
        <extracomment>A ready-made map: (x, y) -&gt; (x + k y, y); k is its parameter, typed beside it.</extracomment>
        <translation>Scherung längs der x-Achse mit Faktor k</translation>
    </message>
    <message>
        <source>Reflection in the line y = x</source>
        <translation>Spiegelung an der Geraden y = x</translation>
    </message>
    <message>
        <source>Reflection in the x-axis</source>
        <translation>Spiegelung an der x-Achse</translation>
    </message>
    <message>
        <source>Projection onto the x-axis</source>
        <translation>Projektion auf die x-Achse</translation>
    </message>
    <message>
        <source>Stretch along the x-axis by s</source>
        <extracomment>A ready-made map: (x, y) -&gt; (s x, y); s is its parameter.</extracomment>
        <translation>Streckung längs der x-Achse mit Faktor s</translation>
    </message>
    <message>
        <source>Half turn</source>
        <extracomment>A ready-made map: the rotation by 180 degrees, (x, y) -&gt; (-x, -y).</extracomment>
        <translation>Drehung um 180°</translation>
    </message>
    <message>
        <source>Singular map onto the line y = 2x</source>
        <extracomment>A ready-made map: (x, y) -&gt; (x + 2y, 2x + 4y), which flattens the plane onto the line y = 2x.</extracomment>
        <translation>Singuläre Abbildung auf die Gerade y = 2x</translation>
    </message>
    <message>
        <source>Rotation by θ degrees</source>
        <extracomment>A ready-made map: the rotation by θ degrees anticlockwise; θ is its parameter.</extracomment>
        <translation>Drehung um θ Grad</translation>
    </message>
    <message>
        <source>x = 0 (the y-axis)</source>
        <extracomment>The line x = 0 in a map&apos;s name, where it reflects, shears, projects or flattens.</extracomment>
        <translation>x = 0 (y-Achse)</translation>
    </message>
    <message>
        <source>y = 0 (the x-axis)</source>
        <extracomment>The line y = 0 in a map&apos;s name.</extracomment>
        <translation>y = 0 (x-Achse)</translation>
    </message>
    <message>
        <source>The rotation by %1°</source>
        <extracomment>The rotation by 90°, 180° or 270° anticlockwise about the origin, or a ready-made rotation by the degrees it was given (22.5, with the language&apos;s decimal sign).</extracomment>
        <translation>Die Drehung um %1°</translation>
    </message>
    <message>
        <source>A rotation by %1°, cos = %2, sin = %3</source>
        <extracomment>A rotation by %1 degrees anticlockwise, %1 rounded; %2 and %3 are its exact cosine and sine, as fractions: &quot;A rotation by 53.13010235415598°, cos = 3/5, sin = 4/5&quot;.</extracomment>
        <translation>Eine Drehung um %1°, cos = %2, sin = %3</translation>
    </message>
    <message>
        <source>A reflection in %1</source>
        <extracomment>A reflection in a line through the origin; %1 is the line, &quot;y = x&quot; or &quot;y = 0 (the x-axis)&quot;.</extracomment>
        <translation>Eine Spiegelung an der Geraden %1</translation>
    </message>
    <message>
        <source>A reflection in %1 along %2</source>
        <extracomment>A slanting reflection: in the line %1, points moving parallel to the line %2.</extracomment>
        <translation>Eine Schrägspiegelung an der Geraden %1 in Richtung der Geraden %2</translation>
    </message>
    <message>
        <source>A uniform scaling by %1</source>
        <extracomment>(x, y) -&gt; (s x, s y), %1 being s.</extracomment>
        <translation>Eine zentrische Streckung mit Faktor %1</translation>
    </message>
    <message>
        <source>A stretch by %1 along the x-axis</source>
        <extracomment>(x, y) -&gt; (s x, y), %1 being s.</extracomment>
        <translation>Eine Streckung mit Faktor %1 längs der x-Achse</translation>
    </message>
    <message>
        <source>A stretch by %1 along the y-axis</source>
        <extracomment>(x, y) -&gt; (x, s y), %1 being s.</extracomment>
        <translation>Eine Streckung mit Faktor %1 längs der y-Achse</translation>
    </message>
    <message>
        <source>A stretch by %1 along the x-axis and %2 along the y-axis</source>
        <extracomment>(x, y) -&gt; (s x, t y), %1 being s and %2 t.</extracomment>
        <translation>Eine Streckung mit Faktor %1 längs der x-Achse und %2 längs der y-Achse</translation>
    </message>
    <message>
        <source>A shear along %1 by %2</source>
        <extracomment>A shear along the line %1 (its points stay), by the factor %2: a point at distance 1 from the line moves by %2 along it. &quot;A shear along y = 0 (the x-axis) by 2&quot;.</extracomment>
        <translation>Eine Scherung längs der Geraden %1 mit Faktor %2</translation>
    </message>
    <message>
        <source>The identity: every point stays where it is</source>
        <extracomment>The map that leaves every point where it is.</extracomment>
        <translation>Die Identität: Jeder Punkt bleibt, wo er ist</translation>
    </message>
    <message>
        <source>The zero map: every point goes to the origin</source>
        <extracomment>The map with all four entries 0.</extracomment>
        <translation>Die Nullabbildung: Jeder Punkt wird auf den Ursprung abgebildet</translation>
    </message>
    <message>
        <source>A projection onto %1 along %2</source>
        <extracomment>A map of rank 1 with M² = M: every point goes along the line %2 onto the line %1, and the points of %1 stay.</extracomment>
        <translation>Eine Projektion auf die Gerade %1 in Richtung der Geraden %2</translation>
    </message>
    <message>
        <source>A singular map onto %1</source>
        <extracomment>A map of rank 1 that is not a projection: it flattens the plane onto the line %1.</extracomment>
        <translation>Eine singuläre Abbildung auf die Gerade %1</translation>
    </message>
    <message>
        <source>A linear map</source>
        <extracomment>A map that is none of the kinds above.</extracomment>
        <translation>Eine lineare Abbildung</translation>
    </message>
    <message>
        <source>det = 0: areas flattened to nothing</source>
        <extracomment>The determinant 0: the triangle is flattened to a segment or a point.</extracomment>
        <translation>det = 0: Flächeninhalte werden zu 0</translation>
    </message>
    <message>
        <source>det = 1: areas kept, orientation kept</source>
        <extracomment>The determinant 1: areas stay the same, and the triangle keeps its orientation.</extracomment>
        <translation>det = 1: Flächeninhalte und Orientierung bleiben erhalten</translation>
    </message>
    <message>
        <source>det = −1: areas kept, orientation reversed</source>
        <extracomment>The determinant −1: areas stay the same, and the triangle is turned over (ABC runs the other way round).</extracomment>
        <translation>det = −1: Flächeninhalte bleiben erhalten, Orientierung wird umgekehrt</translation>
    </message>
    <message>
        <source>det = %1: areas multiplied by %1, orientation kept</source>
        <extracomment>%1 is the determinant, a positive fraction or whole number other than 1.</extracomment>
        <translation>det = %1: Flächeninhalte mal %1, Orientierung bleibt erhalten</translation>
    </message>
    <message>
        <source>det = %1: areas multiplied by %2, orientation reversed</source>
        <extracomment>%1 is the determinant, negative, and %2 the same without its sign.</extracomment>
        <translation>det = %1: Flächeninhalte mal %2, Orientierung wird umgekehrt</translation>
    </message>
    <message>
        <source>Eigenvalues %1 and %2</source>
        <extracomment>Two different eigenvalues, %1 the smaller: &quot;Eigenvalues 2 and 3&quot;, &quot;Eigenvalues −√2 and √2&quot;.</extracomment>
        <translation>Eigenwerte %1 und %2</translation>
    </message>
    <message>
        <source>No real eigenvalue: every line through the origin is turned</source>
        <extracomment>The eigenvalues of a rotation other than by 0° or 180°, and of others like it: no line through the origin is mapped onto itself.</extracomment>
        <translation>Kein reeller Eigenwert: Jede Gerade durch den Ursprung wird gedreht</translation>
    </message>
    <message>
        <source>Eigenvalue %1, twice</source>
        <extracomment>One eigenvalue, a double root: &quot;Eigenvalue 1, twice&quot;.</extracomment>
        <translation>Eigenwert %1, doppelt</translation>
    </message>
    <message>
        <source>Eigenvalues %1 ± %2</source>
        <extracomment>Two eigenvalues with a square root, %1 ± %2: &quot;Eigenvalues 1 ± √2&quot;, &quot;Eigenvalues 3/2 ± √5/2&quot;.</extracomment>
        <translation>Eigenwerte %1 ± %2</translation>
    </message>
    <message>
        <source>Map %1 of %2: %3</source>
        <extracomment>Which map of a chain plays, %1 of %2, and its name %3; M1 plays first</extracomment>
        <translation>Abbildung %1 von %2: %3</translation>
    </message>
</context>
<context>
    <name>YourMapWindow</name>
    <message>
        <source>(x, y) ↦ (a·x + b·y, c·x + d·y): the first column is where (1, 0) goes, the second where (0, 1) goes.</source>
        <extracomment>The line above the four entries: how the matrix is read</extracomment>
        <translation>(x, y) ↦ (a·x + b·y, c·x + d·y): Die erste Spalte ist das Bild von (1, 0), die zweite das Bild von (0, 1).</translation>
    </message>
    <message>
        <source>Ready-made maps</source>
        <extracomment>The first entry of the ready-made maps: the map as typed</extracomment>
        <translation>Fertige Abbildungen</translation>
    </message>
    <message>
        <source>Parameter</source>
        <extracomment>The parameter of a ready-made map: the shear&apos;s k, the stretch&apos;s s, the rotation&apos;s angle</extracomment>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Straight</source>
        <extracomment>The path from the identity to the map: every entry straight from I to M</extracomment>
        <translation>Geradlinig</translation>
    </message>
    <message>
        <source>Turning</source>
        <extracomment>The path from the identity to the map: the turning part at an even pace</extracomment>
        <translation>Mit Drehung</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Umkehrabbildung</translation>
    </message>
    <message>
        <source>The map</source>
        <extracomment>What the window says the map is: its kind, its determinant and its eigenvalues</extracomment>
        <translation>Die Abbildung</translation>
    </message>
    <message>
        <source>%1, first column, top</source>
        <extracomment>The places of the four entries in the matrix, for a screen reader: %1 the entry&apos;s letter</extracomment>
        <translation>%1, erste Spalte, oben</translation>
    </message>
    <message>
        <source>%1, second column, top</source>
        <translation>%1, zweite Spalte, oben</translation>
    </message>
    <message>
        <source>%1, first column, bottom</source>
        <translation>%1, erste Spalte, unten</translation>
    </message>
    <message>
        <source>%1, second column, bottom</source>
        <translation>%1, zweite Spalte, unten</translation>
    </message>
    <message>
        <source>This map has no inverse: its determinant is 0, so it flattens the plane.</source>
        <extracomment>Inverse refused: the map flattens the plane, so no map can undo it</extracomment>
        <translation>Diese Abbildung hat keine Umkehrabbildung: Ihre Determinante ist 0, sie drückt die Ebene platt.</translation>
    </message>
    <message>
        <source>The inverse&apos;s entries would lie beyond -1000 to 1000 or need a denominator above 1000000, so it cannot be played.</source>
        <extracomment>Inverse refused: its entries would lie beyond what an entry takes</extracomment>
        <translation>Die Einträge der Umkehrabbildung lägen außerhalb von -1000 bis 1000 oder bräuchten einen Nenner über 1000000; sie kann nicht abgespielt werden.</translation>
    </message>
    <message>
        <source>Map edited</source>
        <extracomment>The maps in a row, M1 first: which one the entries above edit</extracomment>
        <translation>Bearbeitete Abbildung</translation>
    </message>
    <message>
        <source>Add Map</source>
        <extracomment>Adds a map after the last of the row, up to five</extracomment>
        <translation>Abbildung hinzufügen</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <extracomment>Takes the map edited out of the row</extracomment>
        <translation>Abbildung entfernen</translation>
    </message>
    <message>
        <source>Swap with Next</source>
        <extracomment>The map edited and the one after it change places</extracomment>
        <translation>Mit der nächsten tauschen</translation>
    </message>
    <message>
        <source>The product</source>
        <extracomment>What the window says of the maps in a row: their product, as a textbook writes it, and its name</extracomment>
        <translation>Das Produkt</translation>
    </message>
</context>
</TS>

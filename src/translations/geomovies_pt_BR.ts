<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Accessible</name>
    <message>
        <source>Speed</source>
        <extracomment>The speed slider&apos;s name for a screen reader; the slider&apos;s own label stays &quot;Speed&quot;.</extracomment>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Drawing</source>
        <extracomment>The picture&apos;s name for a screen reader.</extracomment>
        <translation>Desenho</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>A window&apos;s close box, as a screen reader names it</extracomment>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Draw &quot;Triangle&quot; and write the %1 picture to FILE.png, without a window; with --at, the picture at that frame of the movies.</source>
        <translation>Desenha como “Triangle” e grava a imagem de %1 pixels em FILE.png, sem janela; com --at, a imagem no quadro indicado dos filmes.</translation>
    </message>
    <message>
        <source>Play &quot;Triangle&quot; and &quot;Movies&quot; and write them to FILE.gif as an animated GIF, without a window and without waiting for the timer.</source>
        <translation>Reproduz “Triangle” e “Movies” e os grava em FILE.gif como GIF animado, sem janela e sem esperar o temporizador.</translation>
    </message>
    <message>
        <source>Play &quot;Triangle&quot; and &quot;Movies&quot; and write every frame&apos;s movie, parameter, matrix, corners and determinant to FILE.csv, without a window and without waiting for the timer.</source>
        <translation>Reproduz “Triangle” e “Movies” e grava de cada quadro o filme, o parâmetro, a matriz, os vértices e o determinante em FILE.csv, sem janela e sem esperar o temporizador.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>Outer size of the drawing window for an export, from 1x1 to %1x%1 (default %2).</source>
        <translation>Tamanho externo da janela de desenho para uma exportação, de 1x1 a %1x%1 (padrão %2).</translation>
    </message>
    <message>
        <source>The language of the added windows, menus and spoken texts: %1 (default: the system&apos;s, from LANGUAGE, LC_ALL, LC_MESSAGES, LANG).</source>
        <translation>O idioma das janelas, menus e textos falados acrescentados: %1 (padrão: o do sistema, de LANGUAGE, LC_ALL, LC_MESSAGES, LANG).</translation>
    </message>
    <message>
        <source>Show both windows N times larger, for a projector: 1 to %1. Every picture pixel becomes an N x N block.</source>
        <translation>Mostra as duas janelas N vezes maiores, para um projetor: 1 a %1. Cada pixel da imagem vira um bloco de N x N.</translation>
    </message>
    <message>
        <source>only one of --triangle, --movies and --numbers can be given</source>
        <translation>só se pode dar uma de --triangle, --movies e --numbers</translation>
    </message>
    <message>
        <source>--%1 writes a .%2 file, not &apos;%3&apos;</source>
        <translation>--%1 grava um arquivo .%2, não &apos;%3&apos;</translation>
    </message>
    <message>
        <source>--size is for --triangle, --movies or --numbers</source>
        <translation>--size é para --triangle, --movies ou --numbers</translation>
    </message>
    <message>
        <source>--size &apos;%1&apos; is not WxH with both from 1 to %2</source>
        <translation>--size &apos;%1&apos; não tem a forma WxH com os dois valores de 1 a %2</translation>
    </message>
    <message>
        <source>--frame-time &apos;%1&apos; is not one of %2, %3, ... %4</source>
        <translation>--frame-time &apos;%1&apos; não é nenhum dos valores %2, %3, ... %4</translation>
    </message>
    <message>
        <source>--at &apos;%1&apos; is not %2</source>
        <translation>--at &apos;%1&apos; não tem a forma %2</translation>
    </message>
    <message>
        <source>--show &apos;%1&apos; is not a comma-separated list of %2, each at most once</source>
        <translation>--show &apos;%1&apos; não é uma lista de %2 separados por vírgulas, cada um no máximo uma vez</translation>
    </message>
    <message>
        <source>--zoom is for the windows, not for an export</source>
        <translation>--zoom é para as janelas, não para uma exportação</translation>
    </message>
    <message>
        <source>--zoom &apos;%1&apos; is not one of %2</source>
        <translation>--zoom &apos;%1&apos; não é nenhum dos valores %2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>With --triangle: the picture as it stands at that frame&apos;s wait of a run after &quot;Triangle&quot;: %1. Without an export: the windows open paused at that frame, played there without waiting for the timer.</source>
        <translation>Com --triangle: a imagem como está na espera desse quadro de uma execução após “Triangle”: %1. Sem exportação: as janelas abrem pausadas nesse quadro, reproduzido até ali sem esperar o temporizador.</translation>
    </message>
    <message>
        <source>With --triangle, --movies or the windows: lay these views over the picture, any of %1, comma-separated.</source>
        <translation>Com --triangle, --movies ou as janelas: sobrepõe estas vistas à imagem, quaisquer de %1, separadas por vírgulas.</translation>
    </message>
    <message>
        <source>The windows: the speed slider at this position, from 1 (&quot;max&quot;, %1 ms a frame) to %2 (&quot;min&quot;).</source>
        <translation>As janelas: o controle de velocidade nesta posição, de 1 (“max”, %1 ms por quadro) a %2 (“min”).</translation>
    </message>
    <message>
        <source>--at is for --triangle or the windows</source>
        <translation>--at é para --triangle ou as janelas</translation>
    </message>
    <message>
        <source>--show is for --triangle, --movies or the windows</source>
        <translation>--show é para --triangle, --movies ou as janelas</translation>
    </message>
    <message>
        <source>--speed is for the windows; --movies takes --frame-time</source>
        <translation>--speed é para as janelas; --movies usa --frame-time</translation>
    </message>
    <message>
        <source>--speed &apos;%1&apos; is not a position from %2 to %3</source>
        <translation>--speed &apos;%1&apos; não é uma posição de %2 a %3</translation>
    </message>
    <message>
        <source>Your Map: (x, y) to (a x + b y, c x + d y), each entry a whole number, a decimal or a fraction from -1000 to 1000, or a ready-made map (%1); played instead of &quot;Movies&quot; by the exports, the windows and --describe.</source>
        <translation>Sua transformação: (x, y) em (a x + b y, c x + d y), cada coeficiente um inteiro, um decimal ou uma fração de -1000 a 1000, ou uma transformação pronta (%1); reproduzida no lugar de “Movies” pelas exportações, pelas janelas e por --describe.</translation>
    </message>
    <message>
        <source>With --map: the path from the identity to the map, straight (the default) or turning.</source>
        <translation>Com --map: o caminho da identidade até a transformação, straight (em linha reta, o padrão) ou turning (girando).</translation>
    </message>
    <message>
        <source>With --map: print the map&apos;s name, its determinant and its eigenvalues, one a line, in the language of --lang.</source>
        <translation>Com --map: escreve o nome da transformação, seu determinante e seus autovalores, um por linha, no idioma de --lang.</translation>
    </message>
    <message>
        <source>--map &apos;%1&apos; is not a,b,c,d or a ready-made map: %2</source>
        <translation>--map &apos;%1&apos; não é a,b,c,d nem uma transformação pronta: %2</translation>
    </message>
    <message>
        <source>--path &apos;%1&apos; is not straight or turning</source>
        <translation>--path &apos;%1&apos; não é straight nem turning</translation>
    </message>
    <message>
        <source>--path is for --map</source>
        <translation>--path acompanha --map</translation>
    </message>
    <message>
        <source>--at map:FRAME is for --map</source>
        <translation>--at map:FRAME acompanha --map</translation>
    </message>
    <message>
        <source>with --map, --at takes map:1 to %1</source>
        <translation>com --map, --at aceita map:1 a %1</translation>
    </message>
    <message>
        <source>--describe is for --map</source>
        <translation>--describe acompanha --map</translation>
    </message>
    <message>
        <source>--describe prints; it goes with no export</source>
        <translation>--describe só escreve; não acompanha nenhuma exportação</translation>
    </message>
    <message>
        <source>%1:1 to %2</source>
        <extracomment>A movie&apos;s frames as --at takes them: %1 the movie as the option names it (rotation, flip, scaling, map), which stays in English, and %2 its last frame: &quot;rotation:1 to 100&quot;</extracomment>
        <translation>%1:1 a %2</translation>
    </message>
    <message>
        <source>MOVIE:FRAME with %1, %2, %3 or %4</source>
        <extracomment>What --at takes, in its help and its error: MOVIE:FRAME stays as the help writes it; %1 to %4 are the movies&apos; frames, &quot;rotation:1 to 100&quot;, &quot;flip:1 to 41&quot; and so on</extracomment>
        <translation>MOVIE:FRAME com %1, %2, %3 ou %4</translation>
    </message>
    <message>
        <source>Write a worksheet of the moments of --moments to FILE.pdf, without a window: each moment&apos;s picture with the views of --show, its matrix, and blanks with their questions, in the language of --lang.</source>
        <translation>Gravar em FILE.pdf uma folha de exercícios dos momentos de --moments, sem janela: de cada momento a imagem com as vistas de --show, sua matriz e lacunas com suas perguntas, no idioma de --lang.</translation>
    </message>
    <message>
        <source>With --worksheet: the moments it shows, 1 to %1 of MOVIE:FRAME, comma-separated: rotation:25,flip:21,scaling:20 (map:FRAME with --map).</source>
        <translation>Com --worksheet: os momentos que ela mostra, de 1 a %1 MOVIE:FRAME separados por vírgulas: rotation:25,flip:21,scaling:20 (map:FRAME com --map).</translation>
    </message>
    <message>
        <source>With --worksheet: one unit of the axes is 1 cm on paper, one moment a page, for measuring with a ruler.</source>
        <translation>Com --worksheet: uma unidade dos eixos mede 1 cm no papel, um momento por página, para medir com a régua.</translation>
    </message>
    <message>
        <source>With --worksheet: add the answer pages, the blanks filled.</source>
        <translation>Com --worksheet: acrescentar as páginas de respostas, com as lacunas preenchidas.</translation>
    </message>
    <message>
        <source>--%1 is for --worksheet</source>
        <translation>--%1 acompanha --worksheet</translation>
    </message>
    <message>
        <source>--worksheet goes with no other export</source>
        <translation>--worksheet não acompanha nenhuma outra exportação</translation>
    </message>
    <message>
        <source>--worksheet writes a .pdf file, not &apos;%1&apos;</source>
        <translation>--worksheet grava um arquivo .pdf, não &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--worksheet needs --moments, 1 to %1 of MOVIE:FRAME, comma-separated</source>
        <translation>--worksheet precisa de --moments, de 1 a %1 MOVIE:FRAME separados por vírgulas</translation>
    </message>
    <message>
        <source>--moments: &apos;%1&apos; is not %2</source>
        <translation>--moments: &apos;%1&apos; não é %2</translation>
    </message>
    <message>
        <source>--moments &apos;%1&apos; is not 1 to %2 of MOVIE:FRAME, comma-separated</source>
        <translation>--moments &apos;%1&apos; não é de 1 a %2 MOVIE:FRAME separados por vírgulas</translation>
    </message>
    <message>
        <source>--moments with map:FRAME is for --map</source>
        <translation>--moments com map:FRAME acompanha --map</translation>
    </message>
    <message>
        <source>  E                       show or hide Eigen Lines</source>
        <extracomment>--help&apos;s key table, one more line: the key and the view&apos;s name as the menu shows it</extracomment>
        <translation>  E                       mostra ou oculta Retas de autovetores</translation>
    </message>
    <message>
        <source>--map is given at most %1 times, for %1 maps in a row</source>
        <translation>--map é dado no máximo %1 vezes, para %1 transformações em sequência</translation>
    </message>
    <message>
        <source>--path is given once for all the maps or once for each of the %1</source>
        <translation>--path é dado uma vez para todas as transformações ou uma vez para cada uma das %1</translation>
    </message>
    <message>
        <source>--at map:MAP:FRAME takes a map from 1 to %1 and a frame from 1 to %2</source>
        <extracomment>%1 the maps given with --map, %2 the frames of each</extracomment>
        <translation>--at map:MAP:FRAME aceita uma transformação de 1 a %1 e um quadro de 1 a %2</translation>
    </message>
    <message>
        <source>Given up to %1 times, the maps play in a row, each from where the one before left the triangle, with --path once for all or once for each; --at map:MAP:FRAME is frame FRAME (1 to %2) of map MAP.</source>
        <extracomment>--help on --map given more than once; %1 the most maps, %2 the frames of each</extracomment>
        <translation>Dado até %1 vezes: as transformações são reproduzidas em sequência, cada uma de onde a anterior deixou o triângulo, com --path uma vez para todas ou uma vez para cada uma; --at map:MAP:FRAME é o quadro FRAME (1 a %2) da transformação MAP.</translation>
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
        <translation>Um triângulo em um sistema de coordenadas rotulado, girado, refletido e transformado por homotetia quadro a quadro.
Sem opções, abre o painel de controle e a janela de desenho.

Teclas nas janelas:
  Tab                     Triangle, Movies, Exit e o controle de velocidade, um de cada vez
  Cima, Baixo, Page Up, Page Down, Home, End   movem o controle de velocidade
  Espaço ou P             pausa ou retoma um filme
  Direita ou N            em pausa, o quadro seguinte
  M                       mostra ou oculta a janela “Números”
  Y                       mostra ou oculta a janela “Sua transformação”
  S                       ligar ou desligar o som do vértice seguido
  1, 2, 3, 4              mostram ou ocultam Vetores unitários, Quadrado unitário, Nomes dos vértices, Trajetórias dos vértices
  Ctrl+C                  copia a imagem
  Ctrl+S                  salva a imagem como PNG
  Menu ou Shift+F10       o menu da janela de desenho
  Em “Números”: as setas, Home, End   movem o cursor de um leitor de tela</translation>
    </message>
    <message>
        <source>Play &quot;Triangle&quot; and &quot;Movies&quot; with &quot;Sound&quot; on and write what is heard to FILE.wav at --frame-time&apos;s pace, without a window; alone or with --movies.</source>
        <translation>Reproduz “Triangle” e “Movies” com “Som” ligado e grava o que se ouve em FILE.wav no ritmo de --frame-time, sem janela; sozinho ou com --movies.</translation>
    </message>
    <message>
        <source>--sound goes alone or with --movies</source>
        <translation>--sound vai sozinho ou com --movies</translation>
    </message>
    <message>
        <source>The corner that &quot;Sound&quot; follows, A, B or C (default A): in the WAV of --sound, or in the windows from the start, where &quot;Sound&quot; stays off until it is turned on.</source>
        <translation>O vértice que o “Som” segue, A, B ou C (padrão A): no WAV de --sound, ou nas janelas desde o início, onde o “Som” fica desligado até ser ligado.</translation>
    </message>
    <message>
        <source>The slider&apos;s pace for --movies and --sound: %1, %2, ... %3 ms a frame (default %1, the slider&apos;s &quot;max&quot;).</source>
        <translation>O ritmo do controle para --movies e --sound: %1, %2, ... %3 ms por quadro (padrão %1, o “max” do controle).</translation>
    </message>
    <message>
        <source>--sound-corner is for --sound or the windows</source>
        <translation>--sound-corner é para --sound ou as janelas</translation>
    </message>
    <message>
        <source>--sound-corner &apos;%1&apos; is not A, B or C</source>
        <translation>--sound-corner &apos;%1&apos; não é A, B nem C</translation>
    </message>
    <message>
        <source>--frame-time is for --movies or --sound</source>
        <translation>--frame-time é para --movies ou --sound</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>Rotation</source>
        <translation>Rotação</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Reflexão</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Homotetia</translation>
    </message>
    <message>
        <source>Triangle A (%1, %2), B (%3, %4), C (%5, %6).</source>
        <extracomment>The triangle&apos;s corners A, B and C with their coordinates, as %1 (x) and %2 (y) of A, and so on. The corners keep their letters.</extracomment>
        <translation>Triângulo A (%1; %2), B (%3; %4), C (%5; %6).</translation>
    </message>
    <message>
        <source>Axes from %1 to %2 across and from %3 to %4 up, in units of 10 to the power %5.</source>
        <extracomment>The axes&apos; labelled range across (%1 to %2) and up (%3 to %4); the labels count in units of 10 to the power %5.</extracomment>
        <translation>Eixos de %1 a %2 na horizontal e de %3 a %4 na vertical, em unidades de 10 elevado a %5.</translation>
    </message>
    <message>
        <source>Axes from %1 to %2 across and from %3 to %4 up, in units of 10 to the power %5 across and %6 up.</source>
        <extracomment>The same with a power of ten across (%5) and another up (%6).</extracomment>
        <translation>Eixos de %1 a %2 na horizontal e de %3 a %4 na vertical, em unidades de 10 elevado a %5 na horizontal e a %6 na vertical.</translation>
    </message>
    <message>
        <source>angle %1 degrees</source>
        <extracomment>The rotation&apos;s angle, in degrees.</extracomment>
        <translation>ângulo %1 graus</translation>
    </message>
    <message>
        <source>x stretch %1</source>
        <extracomment>The flip stretches x by this factor, from 1 through 0 to -1.</extracomment>
        <translation>dilatação em x %1</translation>
    </message>
    <message>
        <source>factor %1</source>
        <extracomment>The scaling&apos;s factor.</extracomment>
        <translation>razão %1</translation>
    </message>
    <message>
        <source>%1, frame %2 of %3, %4, %5.</source>
        <extracomment>%1 the movie (Rotation, Flip, Scaling), %2 the frame, %3 the movie&apos;s frames, %4 its angle, stretch or factor, %5 how it changes areas.</extracomment>
        <translation>%1, quadro %2 de %3, %4, %5.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Two views named in a list: &quot;unit square and corner names&quot;.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>More views before the last two: &quot;unit vectors, unit square and corner names&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Shown: %1.</source>
        <extracomment>The views shown over the picture, as a list.</extracomment>
        <translation>Vistas exibidas: %1.</translation>
    </message>
    <message>
        <source>area × %1, turned over</source>
        <extracomment>How a frame changes areas, multiplying them by %1, and from the flip&apos;s frame 21 on turning the triangle over (its orientation reversed).</extracomment>
        <translation>área × %1, invertido</translation>
    </message>
    <message>
        <source>area × %1</source>
        <translation>área × %1</translation>
    </message>
    <message>
        <source>Nothing is drawn yet.</source>
        <translation>Nada foi desenhado ainda.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>Pausado.</translation>
    </message>
    <message>
        <source>The movies have ended. %1</source>
        <extracomment>%1 is the triangle&apos;s corners as the run has left them.</extracomment>
        <translation>Os filmes terminaram. %1</translation>
    </message>
    <message>
        <source>Resumed. %1</source>
        <extracomment>Said when the movies go on after a pause; %1 is the picture&apos;s description.</extracomment>
        <translation>Retomado. %1</translation>
    </message>
    <message>
        <source>Your Map</source>
        <extracomment>The window where the class types its own map, and the movie that plays the map: the name the menu&apos;s &quot;Your Map…&quot; and --help give it</extracomment>
        <translation>Sua transformação</translation>
    </message>
    <message>
        <source>t %1</source>
        <extracomment>The class&apos;s own map: how far the movie has come from the identity to the map, from 0 to 1.</extracomment>
        <translation>t %1</translation>
    </message>
    <message>
        <source>One eigen line, which is both the kernel and the image: it goes to 0.</source>
        <extracomment>A singular map whose kernel is its image (a shear onto a line, squashed once more): the plane goes onto that line, and the line itself to the origin.</extracomment>
        <translation>Uma única reta de autovetores, que é ao mesmo tempo núcleo e imagem: ela vai para 0.</translation>
    </message>
    <message>
        <source>One eigen line, eigenvalue %1.</source>
        <extracomment>The one line through the origin that the map keeps, with its eigenvalue %1.</extracomment>
        <translation>Uma única reta de autovetores, autovalor %1.</translation>
    </message>
    <message>
        <source>The kernel, which goes to 0, and the image, eigenvalue %1.</source>
        <extracomment>A singular map: the line that goes to the origin (its kernel), and the line it maps the plane onto (its image), which it multiplies by the eigenvalue %1.</extracomment>
        <translation>O núcleo, que vai para 0, e a imagem, autovalor %1.</translation>
    </message>
    <message>
        <source>Two eigen lines, eigenvalues %1 and %2.</source>
        <extracomment>The two lines through the origin that the map keeps, with their eigenvalues, the smaller first.</extracomment>
        <translation>Duas retas de autovetores, autovalores %1 e %2.</translation>
    </message>
    <message>
        <source>Every line stays.</source>
        <extracomment>The identity or a uniform scaling: every line through the origin is mapped onto itself.</extracomment>
        <translation>Toda reta permanece no lugar.</translation>
    </message>
    <message>
        <source>Every line is turned.</source>
        <extracomment>No real eigenvalue: no line through the origin is mapped onto itself.</extracomment>
        <translation>Toda reta é girada.</translation>
    </message>
    <message>
        <source>Every line goes to 0.</source>
        <extracomment>The zero map: every point goes to the origin.</extracomment>
        <translation>Toda reta vai para 0.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Space</source>
        <extracomment>A key&apos;s name, as the menu shows it beside its entry</extracomment>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>A key&apos;s name, as the menu shows it beside its entry: the right arrow</extracomment>
        <translation>Direita</translation>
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
        <translation>Menu da imagem</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Salvar imagem…</translation>
    </message>
    <message>
        <source>Save Movies as GIF…</source>
        <translation>Salvar filmes como GIF…</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>The menu&apos;s part of the views over the picture and the &quot;Numbers&quot; window.</extracomment>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>Próximo quadro</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Show Numbers</source>
        <translation>Mostrar números</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The picture&apos;s menu, as a screen reader names it</extracomment>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>Save Movies as GIF</source>
        <translation>Salvar filmes como GIF</translation>
    </message>
    <message>
        <source>GIF animations (*.gif)</source>
        <translation>Animações GIF (*.gif)</translation>
    </message>
    <message>
        <source>Copy Link to This Moment</source>
        <translation>Copiar link para este momento</translation>
    </message>
    <message>
        <source>Your Map…</source>
        <extracomment>The drawing window&apos;s menu: shows or hides the window where the class types its own map</extracomment>
        <translation>Sua transformação…</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>The drawing window&apos;s menu: hear the followed corner of every frame, on or off</extracomment>
        <translation>Som</translation>
    </message>
    <message>
        <source>Sound Follows Corner %1</source>
        <extracomment>The drawing window&apos;s menu: which corner of the triangle &quot;Sound&quot; follows; %1 is A, B or C</extracomment>
        <translation>O som segue o vértice %1</translation>
    </message>
    <message>
        <source>Save Sound…</source>
        <extracomment>The picture&apos;s menu: what &quot;Sound&quot; makes of a run, saved as a WAV file</extracomment>
        <translation>Salvar o som…</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>the platform &apos;%1&apos; could not start</source>
        <translation>a plataforma &apos;%1&apos; não pôde iniciar</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY não está definido</translation>
    </message>
    <message>
        <source>cannot connect to the display &apos;%1&apos;</source>
        <translation>não é possível conectar à tela &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Recording the movies…</source>
        <translation>Gravando os filmes…</translation>
    </message>
    <message>
        <source>cannot record %1: %2</source>
        <extracomment>The recorder, which records the movies into the GIF file %1, did not run; %2 says why. Not the same failure as &quot;cannot write&quot;: nothing was recorded.</extracomment>
        <translation>não é possível gravar os filmes em %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>The file %1 could not be written; %2 says why. Not the same failure as &quot;cannot record&quot;.</extracomment>
        <translation>não é possível escrever %1: %2</translation>
    </message>
    <message>
        <source>the movies could not be recorded: %1</source>
        <translation>não foi possível gravar os filmes: %1</translation>
    </message>
    <message>
        <source>the movies could not be recorded: the recorder did not start</source>
        <translation>não foi possível gravar os filmes: o gravador não iniciou</translation>
    </message>
    <message>
        <source>the windows need a display (%1); to export without one, use --triangle FILE.png or --movies FILE.gif</source>
        <extracomment>%1 says why there is no display</extracomment>
        <translation>as janelas precisam de uma tela (%1); para exportar sem uma, use --triangle FILE.png ou --movies FILE.gif</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>angle</source>
        <extracomment>The rotation&apos;s angle, in the &quot;Numbers&quot; window</extracomment>
        <translation>ângulo</translation>
    </message>
    <message>
        <source>x stretch</source>
        <extracomment>The flip&apos;s parameter: how far the x axis is stretched</extracomment>
        <translation>dilatação x</translation>
    </message>
    <message>
        <source>factor</source>
        <extracomment>The scaling&apos;s parameter</extracomment>
        <translation>razão</translation>
    </message>
    <message>
        <source>matrix</source>
        <extracomment>The frame&apos;s 3 x 3 matrix, by rows</extracomment>
        <translation>matriz</translation>
    </message>
    <message>
        <source>det</source>
        <extracomment>The matrix&apos;s determinant: det, as textbooks print it, in every language</extracomment>
        <translation>det</translation>
    </message>
    <message>
        <source>corner</source>
        <extracomment>The heading of the corners&apos; lines: A, B and C follow</extracomment>
        <translation>vértice</translation>
    </message>
    <message>
        <source>column  row</source>
        <extracomment>The heading of the corners&apos; pixel place, over a column of 6 and one of 4 characters</extracomment>
        <translation>coluna linha</translation>
    </message>
    <message>
        <source>orientation kept</source>
        <translation>orientação mantida</translation>
    </message>
    <message>
        <source>orientation reversed</source>
        <translation>orientação invertida</translation>
    </message>
    <message>
        <source>no area left</source>
        <translation>área nula</translation>
    </message>
    <message>
        <source>%1 rad</source>
        <translation>%1 rad</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 graus</translation>
    </message>
    <message>
        <source>frame %1 of %2</source>
        <translation>quadro %1 de %2</translation>
    </message>
    <message>
        <source>Nothing is drawn yet: press &quot;Triangle&quot;.</source>
        <extracomment>&quot;Triangle&quot; is the button&apos;s name, which stays in English</extracomment>
        <translation>Nada foi desenhado ainda: pressione “Triangle”.</translation>
    </message>
    <message>
        <source>The base triangle, as the next &quot;Movies&quot; starts from it</source>
        <extracomment>&quot;Movies&quot; is the button&apos;s name, which stays in English</extracomment>
        <translation>O triângulo base, de onde partirá o próximo “Movies”</translation>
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
        <translation>%1 ms por quadro (max)</translation>
    </message>
    <message>
        <source>%1 ms a frame (min)</source>
        <translation>%1 ms por quadro (min)</translation>
    </message>
    <message>
        <source>%1 ms a frame</source>
        <translation>%1 ms por quadro</translation>
    </message>
    <message>
        <source>Down is slower.</source>
        <extracomment>The speed slider&apos;s description: moving it down makes the movies slower.</extracomment>
        <translation>Para baixo é mais lento.</translation>
    </message>
    <message>
        <source>%1, slower</source>
        <extracomment>%1 is the pace, as &quot;100 ms a frame&quot;: said after a key has moved the slider.</extracomment>
        <translation>%1, mais lento</translation>
    </message>
    <message>
        <source>%1, faster</source>
        <translation>%1, mais rápido</translation>
    </message>
    <message>
        <source>%1, already the fastest</source>
        <extracomment>%1 is the pace: said when a key cannot move the slider further.</extracomment>
        <translation>%1, já no mais rápido</translation>
    </message>
    <message>
        <source>%1, already the slowest</source>
        <translation>%1, já no mais lento</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>GeoMovies cannot run here: this browser has no WebAssembly.</source>
        <translation>GeoMovies não pode rodar aqui: este navegador não tem WebAssembly.</translation>
    </message>
    <message>
        <source>GeoMovies is starting…</source>
        <translation>GeoMovies está iniciando…</translation>
    </message>
    <message>
        <source>GeoMovies could not start: its program file geomovies.js did not load.</source>
        <translation>GeoMovies não pôde iniciar: seu arquivo de programa geomovies.js não carregou.</translation>
    </message>
    <message>
        <source>GeoMovies stopped: %1.</source>
        <extracomment>What stopped the program is the browser&apos;s own words, in its language</extracomment>
        <translation>GeoMovies parou: %1.</translation>
    </message>
    <message>
        <source>GeoMovies could not start: its program file geomovies.wasm did not load.</source>
        <translation>GeoMovies não pôde iniciar: seu arquivo de programa geomovies.wasm não carregou.</translation>
    </message>
    <message>
        <source>Language </source>
        <extracomment>The label before the list of languages, each under its own name; the blank parts it from the list</extracomment>
        <translation>Idioma </translation>
    </message>
    <message>
        <source>the picture could not be made a PNG</source>
        <translation>não foi possível converter a imagem em PNG</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The program has ended.</source>
        <translation>O programa terminou.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Começar de novo</translation>
    </message>
    <message>
        <source>Recording</source>
        <extracomment>The recording&apos;s progress bar, as a screen reader names it</extracomment>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Zoom </source>
        <extracomment>The label before the choice of 1 × to 4 ×; the blank parts it from the choice</extracomment>
        <translation>Zoom </translation>
    </message>
    <message>
        <source>The link&apos;s &quot;%1&quot; cannot be read, so it is left out.</source>
        <extracomment>A notice on the page: %1 is the field&apos;s name as the link has it (&quot;at&quot;, &quot;show&quot;, &quot;speed&quot;)</extracomment>
        <translation>O “%1” do link não pode ser lido, então fica de fora.</translation>
    </message>
    <message>
        <source>The link is too long to read, so the page opens as it always does.</source>
        <translation>O link é longo demais para ser lido, então a página abre como sempre.</translation>
    </message>
    <message>
        <source>The page&apos;s frame does not let it copy: the frame needs allow=&quot;clipboard-write&quot;.</source>
        <extracomment>The page stands in another page&apos;s frame, which does not let it copy</extracomment>
        <translation>O quadro da página não permite copiar: o quadro precisa de allow=&quot;clipboard-write&quot;.</translation>
    </message>
    <message>
        <source>The link could not be copied: %1</source>
        <translation>Não foi possível copiar o link: %1</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>no sound device; Sound stays silent</source>
        <extracomment>Said once, on the command line&apos;s error output, when &quot;Sound&quot; is turned on with no sound device</extracomment>
        <translation>nenhum dispositivo de som; o som fica mudo</translation>
    </message>
    <message>
        <source>Sound cannot be loaded: %1</source>
        <extracomment>Said once, on the command line&apos;s error output, when &quot;Sound&quot; is turned on and the program&apos;s player of sound cannot be loaded (a broken install); %1 is the system&apos;s own reason, in English</extracomment>
        <translation>não é possível carregar o som: %1</translation>
    </message>
</context>
<context>
    <name>Views</name>
    <message>
        <source>Unit Vectors</source>
        <translation>Vetores unitários</translation>
    </message>
    <message>
        <source>unit vectors</source>
        <translation>vetores unitários</translation>
    </message>
    <message>
        <source>Unit Square</source>
        <translation>Quadrado unitário</translation>
    </message>
    <message>
        <source>unit square</source>
        <translation>quadrado unitário</translation>
    </message>
    <message>
        <source>Corner Names</source>
        <translation>Nomes dos vértices</translation>
    </message>
    <message>
        <source>corner names</source>
        <translation>nomes dos vértices</translation>
    </message>
    <message>
        <source>Corner Paths</source>
        <translation>Trajetórias dos vértices</translation>
    </message>
    <message>
        <source>corner paths</source>
        <translation>trajetórias dos vértices</translation>
    </message>
    <message>
        <source>Eigen Lines</source>
        <translation>Retas de autovetores</translation>
    </message>
    <message>
        <source>eigen lines</source>
        <translation>retas de autovetores</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Yes: the determinant is negative.</source>
        <extracomment>An answer on a worksheet: the triangle&apos;s corners go round the other way</extracomment>
        <translation>Sim: o determinante é negativo.</translation>
    </message>
    <message>
        <source>No: the determinant is positive.</source>
        <extracomment>An answer on a worksheet: the triangle keeps its orientation</extracomment>
        <translation>Não: o determinante é positivo.</translation>
    </message>
    <message>
        <source>Neither: the determinant is 0, the triangle has no area left.</source>
        <extracomment>An answer on a worksheet: the triangle is squeezed flat, so it is neither way round</extracomment>
        <translation>Nem um nem outro: o determinante é 0, o triângulo não tem mais área.</translation>
    </message>
    <message>
        <source>Worksheet: moving a triangle with a matrix</source>
        <extracomment>The title on a worksheet&apos;s first page</extracomment>
        <translation>Folha de exercícios: transformar um triângulo com uma matriz</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Where a pupil writes their name on a worksheet</extracomment>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Matrix:</source>
        <extracomment>The label before a frame&apos;s 2 x 2 matrix on a worksheet</extracomment>
        <translation>Matriz:</translation>
    </message>
    <message>
        <source>Where does %1 go?</source>
        <extracomment>A worksheet&apos;s question under a blank: %1 is a corner&apos;s letter (A, B or C), which stays</extracomment>
        <translation>Para onde vai %1?</translation>
    </message>
    <message>
        <source>What is the determinant?</source>
        <extracomment>A worksheet&apos;s question under a blank: the determinant of the frame&apos;s matrix</extracomment>
        <translation>Quanto vale o determinante?</translation>
    </message>
    <message>
        <source>Is the triangle turned over?</source>
        <extracomment>A worksheet&apos;s question: whether the corners A, B, C now go round the other way</extracomment>
        <translation>A orientação do triângulo foi invertida?</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>The heading of a worksheet&apos;s answer pages</extracomment>
        <translation>Respostas</translation>
    </message>
    <message>
        <source>(%1, %2)</source>
        <extracomment>A point&apos;s coordinates on a worksheet: %1 is x, %2 is y; with a decimal comma, a textbook separates them otherwise</extracomment>
        <translation>(%1; %2)</translation>
    </message>
    <message>
        <source>%1, frame %2 of %3</source>
        <extracomment>A moment&apos;s title on a worksheet: %1 is the movie&apos;s name, %2 the frame, %3 the movie&apos;s frames</extracomment>
        <translation>%1, quadro %2 de %3</translation>
    </message>
    <message>
        <source>The map takes the triangle %1, %2, %3.</source>
        <extracomment>On a worksheet, before the matrix: %1, %2 and %3 are the corners with their coordinates, &quot;A (6, 2)&quot;</extracomment>
        <translation>A transformação leva o triângulo %1, %2, %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a moment: write the movie and the frame, such as flip:21.</source>
        <extracomment>In the worksheet&apos;s dialog: %1 is what was typed; the movies&apos; words stay in English</extracomment>
        <translation>“%1” não é um momento: escreva o filme e o quadro, por exemplo flip:21.</translation>
    </message>
    <message>
        <source>Write 1 to %1 moments, comma-separated.</source>
        <extracomment>In the worksheet&apos;s dialog</extracomment>
        <translation>Escreva de 1 a %1 momentos, separados por vírgulas.</translation>
    </message>
    <message>
        <source>Print Worksheet</source>
        <extracomment>The title of the dialog that &quot;Print Worksheet…&quot; opens</extracomment>
        <translation>Imprimir folha de exercícios</translation>
    </message>
    <message>
        <source>Moments, comma-separated (rotation:25,flip:21,scaling:20):</source>
        <extracomment>The label of the worksheet dialog&apos;s list of moments; the movies&apos; words stay in English</extracomment>
        <translation>Momentos, separados por vírgulas (rotation:25,flip:21,scaling:20):</translation>
    </message>
    <message>
        <source>With the answers</source>
        <extracomment>A choice in the worksheet&apos;s dialog: pages with the blanks filled in</extracomment>
        <translation>Com as respostas</translation>
    </message>
    <message>
        <source>To true scale: one unit is 1 cm</source>
        <extracomment>A choice in the worksheet&apos;s dialog: the pictures so large that one unit of the axes is 1 cm on paper</extracomment>
        <translation>Em escala real: uma unidade mede 1 cm</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <extracomment>A button of the worksheet&apos;s dialog</extracomment>
        <translation>Salvar como PDF…</translation>
    </message>
    <message>
        <source>Print…</source>
        <extracomment>A button of the worksheet&apos;s dialog
----------
The print view&apos;s button, which opens the browser&apos;s own print dialog</extracomment>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Print Worksheet…</source>
        <extracomment>The drawing window&apos;s menu: a worksheet of chosen moments, as a PDF or on paper</extracomment>
        <translation>Imprimir folha de exercícios…</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Salvar a folha de exercícios como PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The worksheet could not be printed: %1</source>
        <extracomment>When the printer cannot take the worksheet: %1 is the system&apos;s own words</extracomment>
        <translation>Não foi possível imprimir a folha de exercícios: %1</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <extracomment>A button of the worksheet&apos;s dialog: the page&apos;s link to the sheet, for a colleague</extracomment>
        <translation>Copiar link</translation>
    </message>
</context>
<context>
    <name>YourMap</name>
    <message>
        <source>The entry %1 is empty: it takes a whole number, a decimal such as %2 or a fraction such as 3/4.</source>
        <extracomment>%1 is the entry&apos;s name (a, b, c or d, as the map (x, y) -&gt; (a x + b y, c x + d y) names them, or a ready-made map&apos;s k, s or θ); %2 is the decimal -0.75 with the language&apos;s decimal sign. Any of these three forms may be typed.</extracomment>
        <translation>O coeficiente %1 está vazio: escreva um número inteiro, um decimal como %2 ou uma fração como 3/4.</translation>
    </message>
    <message>
        <source>The entry %1 takes a whole number, a decimal such as %2 or a fraction such as 3/4.</source>
        <extracomment>As above, for an entry that is none of the three forms.</extracomment>
        <translation>O coeficiente %1 deve ser um número inteiro, um decimal como %2 ou uma fração como 3/4.</translation>
    </message>
    <message>
        <source>The entry %1 has 0 below the fraction line, and a fraction cannot have 0 there.</source>
        <extracomment>%1 is the entry&apos;s name; the pupil typed a fraction such as 1/0.</extracomment>
        <translation>O coeficiente %1 tem 0 embaixo do traço de fração, e uma fração não pode ter 0 ali.</translation>
    </message>
    <message>
        <source>The entry %1 takes a number between −1000 and 1000.</source>
        <extracomment>%1 is the entry&apos;s name; larger numbers would carry the triangle out of the picture.</extracomment>
        <translation>O coeficiente %1 deve ser um número entre −1000 e 1000.</translation>
    </message>
    <message>
        <source>The entry %1 takes a decimal with at most 6 decimal places or a fraction whose denominator is at most 1000000.</source>
        <extracomment>%1 is the entry&apos;s name; the pupil typed a number too fine, such as 0.1234567 or 1/3000000.</extracomment>
        <translation>O coeficiente %1 deve ser um decimal com no máximo 6 casas decimais ou uma fração com denominador de no máximo 1000000.</translation>
    </message>
    <message>
        <source>Shear along the x-axis by k</source>
        <extracomment>A ready-made map: (x, y) -&gt; (x + k y, y); k is its parameter, typed beside it.</extracomment>
        <translation>Cisalhamento ao longo do eixo x, de fator k</translation>
    </message>
    <message>
        <source>Reflection in the line y = x</source>
        <translation>Reflexão em relação à reta y = x</translation>
    </message>
    <message>
        <source>Reflection in the x-axis</source>
        <translation>Reflexão em relação ao eixo x</translation>
    </message>
    <message>
        <source>Projection onto the x-axis</source>
        <translation>Projeção sobre o eixo x</translation>
    </message>
    <message>
        <source>Stretch along the x-axis by s</source>
        <extracomment>A ready-made map: (x, y) -&gt; (s x, y); s is its parameter.</extracomment>
        <translation>Dilatação ao longo do eixo x, de fator s</translation>
    </message>
    <message>
        <source>Half turn</source>
        <extracomment>A ready-made map: the rotation by 180 degrees, (x, y) -&gt; (-x, -y).</extracomment>
        <translation>Meia-volta</translation>
    </message>
    <message>
        <source>Singular map onto the line y = 2x</source>
        <extracomment>A ready-made map: (x, y) -&gt; (x + 2y, 2x + 4y), which flattens the plane onto the line y = 2x.</extracomment>
        <translation>Transformação singular sobre a reta y = 2x</translation>
    </message>
    <message>
        <source>Rotation by θ degrees</source>
        <extracomment>A ready-made map: the rotation by θ degrees anticlockwise; θ is its parameter.</extracomment>
        <translation>Rotação de θ graus</translation>
    </message>
    <message>
        <source>x = 0 (the y-axis)</source>
        <extracomment>The line x = 0 in a map&apos;s name, where it reflects, shears, projects or flattens.</extracomment>
        <translation>x = 0 (eixo y)</translation>
    </message>
    <message>
        <source>y = 0 (the x-axis)</source>
        <extracomment>The line y = 0 in a map&apos;s name.</extracomment>
        <translation>y = 0 (eixo x)</translation>
    </message>
    <message>
        <source>The rotation by %1°</source>
        <extracomment>The rotation by 90°, 180° or 270° anticlockwise about the origin, or a ready-made rotation by the degrees it was given (22.5, with the language&apos;s decimal sign).</extracomment>
        <translation>A rotação de %1°</translation>
    </message>
    <message>
        <source>A rotation by %1°, cos = %2, sin = %3</source>
        <extracomment>A rotation by %1 degrees anticlockwise, %1 rounded; %2 and %3 are its exact cosine and sine, as fractions: &quot;A rotation by 53.13010235415598°, cos = 3/5, sin = 4/5&quot;.</extracomment>
        <translation>Uma rotação de %1°, cos = %2, sen = %3</translation>
    </message>
    <message>
        <source>A reflection in %1</source>
        <extracomment>A reflection in a line through the origin; %1 is the line, &quot;y = x&quot; or &quot;y = 0 (the x-axis)&quot;.</extracomment>
        <translation>Uma reflexão em relação à reta %1</translation>
    </message>
    <message>
        <source>A reflection in %1 along %2</source>
        <extracomment>A slanting reflection: in the line %1, points moving parallel to the line %2.</extracomment>
        <translation>Uma reflexão oblíqua em relação à reta %1, na direção da reta %2</translation>
    </message>
    <message>
        <source>A uniform scaling by %1</source>
        <extracomment>(x, y) -&gt; (s x, s y), %1 being s.</extracomment>
        <translation>Uma homotetia de razão %1</translation>
    </message>
    <message>
        <source>A stretch by %1 along the x-axis</source>
        <extracomment>(x, y) -&gt; (s x, y), %1 being s.</extracomment>
        <translation>Uma dilatação de fator %1 ao longo do eixo x</translation>
    </message>
    <message>
        <source>A stretch by %1 along the y-axis</source>
        <extracomment>(x, y) -&gt; (x, s y), %1 being s.</extracomment>
        <translation>Uma dilatação de fator %1 ao longo do eixo y</translation>
    </message>
    <message>
        <source>A stretch by %1 along the x-axis and %2 along the y-axis</source>
        <extracomment>(x, y) -&gt; (s x, t y), %1 being s and %2 t.</extracomment>
        <translation>Uma dilatação de fator %1 ao longo do eixo x e %2 ao longo do eixo y</translation>
    </message>
    <message>
        <source>A shear along %1 by %2</source>
        <extracomment>A shear along the line %1 (its points stay), by the factor %2: a point at distance 1 from the line moves by %2 along it. &quot;A shear along y = 0 (the x-axis) by 2&quot;.</extracomment>
        <translation>Um cisalhamento ao longo da reta %1, de fator %2</translation>
    </message>
    <message>
        <source>The identity: every point stays where it is</source>
        <extracomment>The map that leaves every point where it is.</extracomment>
        <translation>A identidade: cada ponto fica onde está</translation>
    </message>
    <message>
        <source>The zero map: every point goes to the origin</source>
        <extracomment>The map with all four entries 0.</extracomment>
        <translation>A transformação nula: cada ponto vai para a origem</translation>
    </message>
    <message>
        <source>A projection onto %1 along %2</source>
        <extracomment>A map of rank 1 with M² = M: every point goes along the line %2 onto the line %1, and the points of %1 stay.</extracomment>
        <translation>Uma projeção sobre a reta %1 na direção da reta %2</translation>
    </message>
    <message>
        <source>A singular map onto %1</source>
        <extracomment>A map of rank 1 that is not a projection: it flattens the plane onto the line %1.</extracomment>
        <translation>Uma transformação singular sobre a reta %1</translation>
    </message>
    <message>
        <source>A linear map</source>
        <extracomment>A map that is none of the kinds above.</extracomment>
        <translation>Uma transformação linear</translation>
    </message>
    <message>
        <source>det = 0: areas flattened to nothing</source>
        <extracomment>The determinant 0: the triangle is flattened to a segment or a point.</extracomment>
        <translation>det = 0: as áreas se reduzem a zero</translation>
    </message>
    <message>
        <source>det = 1: areas kept, orientation kept</source>
        <extracomment>The determinant 1: areas stay the same, and the triangle keeps its orientation.</extracomment>
        <translation>det = 1: áreas mantidas, orientação mantida</translation>
    </message>
    <message>
        <source>det = −1: areas kept, orientation reversed</source>
        <extracomment>The determinant −1: areas stay the same, and the triangle is turned over (ABC runs the other way round).</extracomment>
        <translation>det = −1: áreas mantidas, orientação invertida</translation>
    </message>
    <message>
        <source>det = %1: areas multiplied by %1, orientation kept</source>
        <extracomment>%1 is the determinant, a positive fraction or whole number other than 1.</extracomment>
        <translation>det = %1: áreas multiplicadas por %1, orientação mantida</translation>
    </message>
    <message>
        <source>det = %1: areas multiplied by %2, orientation reversed</source>
        <extracomment>%1 is the determinant, negative, and %2 the same without its sign.</extracomment>
        <translation>det = %1: áreas multiplicadas por %2, orientação invertida</translation>
    </message>
    <message>
        <source>Eigenvalues %1 and %2</source>
        <extracomment>Two different eigenvalues, %1 the smaller: &quot;Eigenvalues 2 and 3&quot;, &quot;Eigenvalues −√2 and √2&quot;.</extracomment>
        <translation>Autovalores %1 e %2</translation>
    </message>
    <message>
        <source>No real eigenvalue: every line through the origin is turned</source>
        <extracomment>The eigenvalues of a rotation other than by 0° or 180°, and of others like it: no line through the origin is mapped onto itself.</extracomment>
        <translation>Nenhum autovalor real: toda reta que passa pela origem é girada</translation>
    </message>
    <message>
        <source>Eigenvalue %1, twice</source>
        <extracomment>One eigenvalue, a double root: &quot;Eigenvalue 1, twice&quot;.</extracomment>
        <translation>Autovalor %1, duplo</translation>
    </message>
    <message>
        <source>Eigenvalues %1 ± %2</source>
        <extracomment>Two eigenvalues with a square root, %1 ± %2: &quot;Eigenvalues 1 ± √2&quot;, &quot;Eigenvalues 3/2 ± √5/2&quot;.</extracomment>
        <translation>Autovalores %1 ± %2</translation>
    </message>
    <message>
        <source>Map %1 of %2: %3</source>
        <extracomment>Which map of a chain plays, %1 of %2, and its name %3; M1 plays first</extracomment>
        <translation>Transformação %1 de %2: %3</translation>
    </message>
</context>
<context>
    <name>YourMapWindow</name>
    <message>
        <source>(x, y) ↦ (a·x + b·y, c·x + d·y): the first column is where (1, 0) goes, the second where (0, 1) goes.</source>
        <extracomment>The line above the four entries: how the matrix is read</extracomment>
        <translation>(x, y) ↦ (a·x + b·y, c·x + d·y): a primeira coluna é a imagem de (1, 0); a segunda, a de (0, 1).</translation>
    </message>
    <message>
        <source>Ready-made maps</source>
        <extracomment>The first entry of the ready-made maps: the map as typed</extracomment>
        <translation>Transformações prontas</translation>
    </message>
    <message>
        <source>Parameter</source>
        <extracomment>The parameter of a ready-made map: the shear&apos;s k, the stretch&apos;s s, the rotation&apos;s angle</extracomment>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>Straight</source>
        <extracomment>The path from the identity to the map: every entry straight from I to M</extracomment>
        <translation>Em linha reta</translation>
    </message>
    <message>
        <source>Turning</source>
        <extracomment>The path from the identity to the map: the turning part at an even pace</extracomment>
        <translation>Girando</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Inversa</translation>
    </message>
    <message>
        <source>The map</source>
        <extracomment>What the window says the map is: its kind, its determinant and its eigenvalues</extracomment>
        <translation>A transformação</translation>
    </message>
    <message>
        <source>%1, first column, top</source>
        <extracomment>The places of the four entries in the matrix, for a screen reader: %1 the entry&apos;s letter</extracomment>
        <translation>%1, primeira coluna, em cima</translation>
    </message>
    <message>
        <source>%1, second column, top</source>
        <translation>%1, segunda coluna, em cima</translation>
    </message>
    <message>
        <source>%1, first column, bottom</source>
        <translation>%1, primeira coluna, embaixo</translation>
    </message>
    <message>
        <source>%1, second column, bottom</source>
        <translation>%1, segunda coluna, embaixo</translation>
    </message>
    <message>
        <source>This map has no inverse: its determinant is 0, so it flattens the plane.</source>
        <extracomment>Inverse refused: the map flattens the plane, so no map can undo it</extracomment>
        <translation>Esta transformação não tem inversa: seu determinante é 0, então ela achata o plano.</translation>
    </message>
    <message>
        <source>The inverse&apos;s entries would lie beyond -1000 to 1000 or need a denominator above 1000000, so it cannot be played.</source>
        <extracomment>Inverse refused: its entries would lie beyond what an entry takes</extracomment>
        <translation>Os coeficientes da inversa ficariam fora de -1000 a 1000 ou precisariam de um denominador maior que 1000000, então ela não pode ser reproduzida.</translation>
    </message>
    <message>
        <source>Map edited</source>
        <extracomment>The maps in a row, M1 first: which one the entries above edit</extracomment>
        <translation>Transformação em edição</translation>
    </message>
    <message>
        <source>Add Map</source>
        <extracomment>Adds a map after the last of the row, up to five</extracomment>
        <translation>Adicionar transformação</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <extracomment>Takes the map edited out of the row</extracomment>
        <translation>Remover transformação</translation>
    </message>
    <message>
        <source>Swap with Next</source>
        <extracomment>The map edited and the one after it change places</extracomment>
        <translation>Trocar com a próxima</translation>
    </message>
    <message>
        <source>The product</source>
        <extracomment>What the window says of the maps in a row: their product, as a textbook writes it, and its name</extracomment>
        <translation>O produto</translation>
    </message>
</context>
</TS>

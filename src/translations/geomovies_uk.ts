<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Accessible</name>
    <message>
        <source>Speed</source>
        <extracomment>The speed slider&apos;s name for a screen reader; the slider&apos;s own label stays &quot;Speed&quot;.</extracomment>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>Drawing</source>
        <extracomment>The picture&apos;s name for a screen reader.</extracomment>
        <translation>Малюнок</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>A window&apos;s close box, as a screen reader names it</extracomment>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Draw &quot;Triangle&quot; and write the %1 picture to FILE.png, without a window; with --at, the picture at that frame of the movies.</source>
        <translation>Виконує «Triangle» і записує малюнок %1 у FILE.png без вікна; з --at — малюнок на цьому кадрі фільмів.</translation>
    </message>
    <message>
        <source>Play &quot;Triangle&quot; and &quot;Movies&quot; and write them to FILE.gif as an animated GIF, without a window and without waiting for the timer.</source>
        <translation>Відтворює «Triangle» і «Movies» та записує їх у FILE.gif як анімований GIF, без вікна й без очікування таймера.</translation>
    </message>
    <message>
        <source>Play &quot;Triangle&quot; and &quot;Movies&quot; and write every frame&apos;s movie, parameter, matrix, corners and determinant to FILE.csv, without a window and without waiting for the timer.</source>
        <translation>Відтворює «Triangle» і «Movies» та записує для кожного кадру фільм, параметр, матрицю, вершини й визначник у FILE.csv, без вікна й без очікування таймера.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Показує цю довідку.</translation>
    </message>
    <message>
        <source>Outer size of the drawing window for an export, from 1x1 to %1x%1 (default %2).</source>
        <translation>Зовнішній розмір вікна малюнка для експорту, від 1x1 до %1x%1 (типово %2).</translation>
    </message>
    <message>
        <source>The slider&apos;s pace for --movies: %1, %2, ... %3 ms a frame (default %1, the slider&apos;s &quot;max&quot;).</source>
        <translation>Темп повзунка для --movies: %1, %2, ... %3 мс на кадр (типово %1, «max» повзунка).</translation>
    </message>
    <message>
        <source>The language of the added windows, menus and spoken texts: %1 (default: the system&apos;s, from LANGUAGE, LC_ALL, LC_MESSAGES, LANG).</source>
        <translation>Мова доданих вікон, меню й озвучених текстів: %1 (типово: системна, з LANGUAGE, LC_ALL, LC_MESSAGES, LANG).</translation>
    </message>
    <message>
        <source>Show both windows N times larger, for a projector: 1 to %1. Every picture pixel becomes an N x N block.</source>
        <translation>Показує обидва вікна в N разів більшими, для проєктора: від 1 до %1. Кожен піксель малюнка стає блоком N x N.</translation>
    </message>
    <message>
        <source>only one of --triangle, --movies and --numbers can be given</source>
        <translation>можна задати лише одне з --triangle, --movies і --numbers</translation>
    </message>
    <message>
        <source>--%1 writes a .%2 file, not &apos;%3&apos;</source>
        <translation>--%1 записує файл .%2, а не &apos;%3&apos;</translation>
    </message>
    <message>
        <source>--size is for --triangle, --movies or --numbers</source>
        <translation>--size — для --triangle, --movies або --numbers</translation>
    </message>
    <message>
        <source>--size &apos;%1&apos; is not WxH with both from 1 to %2</source>
        <translation>--size &apos;%1&apos; — не ШxВ з обома від 1 до %2</translation>
    </message>
    <message>
        <source>--frame-time is for --movies</source>
        <translation>--frame-time — для --movies</translation>
    </message>
    <message>
        <source>--frame-time &apos;%1&apos; is not one of %2, %3, ... %4</source>
        <translation>--frame-time &apos;%1&apos; — не одне з %2, %3, ... %4</translation>
    </message>
    <message>
        <source>--at &apos;%1&apos; is not %2</source>
        <translation>--at &apos;%1&apos; — не %2</translation>
    </message>
    <message>
        <source>--show &apos;%1&apos; is not a comma-separated list of %2, each at most once</source>
        <translation>--show &apos;%1&apos; — не список з %2 через кому, кожне щонайбільше раз</translation>
    </message>
    <message>
        <source>--zoom is for the windows, not for an export</source>
        <translation>--zoom — для вікон, а не для експорту</translation>
    </message>
    <message>
        <source>--zoom &apos;%1&apos; is not one of %2</source>
        <translation>--zoom &apos;%1&apos; — не одне з %2</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>неочікуваний аргумент &apos;%1&apos;</translation>
    </message>
    <message>
        <source>With --triangle: the picture as it stands at that frame&apos;s wait of a run after &quot;Triangle&quot;: %1. Without an export: the windows open paused at that frame, played there without waiting for the timer.</source>
        <translation>З --triangle: малюнок таким, як він є під час очікування цього кадру прогону після «Triangle»: %1. Без експорту: вікна відкриваються на паузі на цьому кадрі, відтвореному без очікування таймера.</translation>
    </message>
    <message>
        <source>With --triangle, --movies or the windows: lay these views over the picture, any of %1, comma-separated.</source>
        <translation>З --triangle, --movies або вікнами: накладає ці види на малюнок, будь-які з %1, через кому.</translation>
    </message>
    <message>
        <source>The windows: the speed slider at this position, from 1 (&quot;max&quot;, %1 ms a frame) to %2 (&quot;min&quot;).</source>
        <translation>Вікна: повзунок швидкості в цьому положенні, від 1 («max», %1 мс на кадр) до %2 («min»).</translation>
    </message>
    <message>
        <source>--at is for --triangle or the windows</source>
        <translation>--at — для --triangle або вікон</translation>
    </message>
    <message>
        <source>--show is for --triangle, --movies or the windows</source>
        <translation>--show — для --triangle, --movies або вікон</translation>
    </message>
    <message>
        <source>--speed is for the windows; --movies takes --frame-time</source>
        <translation>--speed — для вікон; --movies приймає --frame-time</translation>
    </message>
    <message>
        <source>--speed &apos;%1&apos; is not a position from %2 to %3</source>
        <translation>--speed &apos;%1&apos; — не положення від %2 до %3</translation>
    </message>
    <message>
        <source>Your Map: (x, y) to (a x + b y, c x + d y), each entry a whole number, a decimal or a fraction from -1000 to 1000, or a ready-made map (%1); played instead of &quot;Movies&quot; by the exports, the windows and --describe.</source>
        <translation>Твоє відображення: (x, y) у (a x + b y, c x + d y), кожен елемент — ціле число, десятковий або звичайний дріб від -1000 до 1000, або готове відображення (%1); експорти, вікна й --describe відтворюють його замість «Movies».</translation>
    </message>
    <message>
        <source>With --map: the path from the identity to the map, straight (the default) or turning.</source>
        <translation>З --map: шлях від тотожного відображення до твого, straight (прямо, типово) або turning (з поворотом).</translation>
    </message>
    <message>
        <source>With --map: print the map&apos;s name, its determinant and its eigenvalues, one a line, in the language of --lang.</source>
        <translation>З --map: виводить назву відображення, його визначник і власні значення, кожне в окремому рядку, мовою з --lang.</translation>
    </message>
    <message>
        <source>--map &apos;%1&apos; is not a,b,c,d or a ready-made map: %2</source>
        <translation>--map &apos;%1&apos; — це ні a,b,c,d, ні готове відображення: %2</translation>
    </message>
    <message>
        <source>--path &apos;%1&apos; is not straight or turning</source>
        <translation>--path &apos;%1&apos; — це ні straight, ні turning</translation>
    </message>
    <message>
        <source>--path is for --map</source>
        <translation>--path іде з --map</translation>
    </message>
    <message>
        <source>--at map:FRAME is for --map</source>
        <translation>--at map:FRAME іде з --map</translation>
    </message>
    <message>
        <source>with --map, --at takes map:1 to %1</source>
        <translation>з --map опція --at приймає map:1 до %1</translation>
    </message>
    <message>
        <source>--describe is for --map</source>
        <translation>--describe іде з --map</translation>
    </message>
    <message>
        <source>--describe prints; it goes with no export</source>
        <translation>--describe лише виводить; воно не йде з жодним експортом</translation>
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
        <translation>Трикутник у підписаній системі координат, що обертається, віддзеркалюється й масштабується кадр за кадром.
Без параметрів відкриває панель керування і вікно малюнка.

Клавіші у вікнах:
  Tab                     по черзі Triangle, Movies, Exit і повзунок швидкості
  Вгору, Вниз, Page Up, Page Down, Home, End   рухають повзунок швидкості
  Пробіл або P            призупиняє або продовжує фільм
  Праворуч або N          на паузі — наступний кадр
  M                       показує або ховає вікно «Числа»
  Y                       показує або ховає вікно «Твоє відображення»
  S                       увімкнути або вимкнути звук відстежуваної вершини
  1, 2, 3, 4              показують або ховають Одиничні вектори, Одиничний квадрат, Назви вершин, Сліди вершин
  Ctrl+C                  копіює малюнок
  Ctrl+S                  зберігає малюнок як PNG
  Menu або Shift+F10      меню вікна малюнка
  У «Числах»: стрілки, Home, End   рухають курсор екранного читача</translation>
    </message>
    <message>
        <source>Play &quot;Triangle&quot; and &quot;Movies&quot; with &quot;Sound&quot; on and write what is heard to FILE.wav at --frame-time&apos;s pace, without a window; alone or with --movies.</source>
        <translation>Відтворює «Triangle» і «Movies» з увімкненим «Звуком» і записує почуте у FILE.wav у темпі --frame-time, без вікна; окремо або разом із --movies.</translation>
    </message>
    <message>
        <source>--sound goes alone or with --movies</source>
        <translation>--sound задають окремо або разом із --movies</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Віддзеркалення</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Масштабування</translation>
    </message>
    <message>
        <source>Triangle A (%1, %2), B (%3, %4), C (%5, %6).</source>
        <extracomment>The triangle&apos;s corners A, B and C with their coordinates, as %1 (x) and %2 (y) of A, and so on. The corners keep their letters.</extracomment>
        <translation>Трикутник A (%1; %2), B (%3; %4), C (%5; %6).</translation>
    </message>
    <message>
        <source>Axes from %1 to %2 across and from %3 to %4 up, in units of 10 to the power %5.</source>
        <extracomment>The axes&apos; labelled range across (%1 to %2) and up (%3 to %4); the labels count in units of 10 to the power %5.</extracomment>
        <translation>Осі від %1 до %2 по горизонталі й від %3 до %4 по вертикалі, в одиницях 10 у степені %5.</translation>
    </message>
    <message>
        <source>Axes from %1 to %2 across and from %3 to %4 up, in units of 10 to the power %5 across and %6 up.</source>
        <extracomment>The same with a power of ten across (%5) and another up (%6).</extracomment>
        <translation>Осі від %1 до %2 по горизонталі й від %3 до %4 по вертикалі, в одиницях 10 у степені %5 по горизонталі й %6 по вертикалі.</translation>
    </message>
    <message>
        <source>angle %1 degrees</source>
        <extracomment>The rotation&apos;s angle, in degrees.</extracomment>
        <translation>кут %1 градусів</translation>
    </message>
    <message>
        <source>x stretch %1</source>
        <extracomment>The flip stretches x by this factor, from 1 through 0 to -1.</extracomment>
        <translation>розтяг по x %1</translation>
    </message>
    <message>
        <source>factor %1</source>
        <extracomment>The scaling&apos;s factor.</extracomment>
        <translation>коефіцієнт %1</translation>
    </message>
    <message>
        <source>%1, frame %2 of %3, %4, %5.</source>
        <extracomment>%1 the movie (Rotation, Flip, Scaling), %2 the frame, %3 the movie&apos;s frames, %4 its angle, stretch or factor, %5 how it changes areas.</extracomment>
        <translation>%1, кадр %2 з %3, %4, %5.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Two views named in a list: &quot;unit square and corner names&quot;.</extracomment>
        <translation>%1 і %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>More views before the last two: &quot;unit vectors, unit square and corner names&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Shown: %1.</source>
        <extracomment>The views shown over the picture, as a list.</extracomment>
        <translation>Показано: %1.</translation>
    </message>
    <message>
        <source>area × %1, turned over</source>
        <extracomment>How a frame changes areas, multiplying them by %1, and from the flip&apos;s frame 21 on turning the triangle over (its orientation reversed).</extracomment>
        <translation>площа × %1, перевернутий</translation>
    </message>
    <message>
        <source>area × %1</source>
        <translation>площа × %1</translation>
    </message>
    <message>
        <source>Nothing is drawn yet.</source>
        <translation>Ще нічого не намальовано.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>Призупинено.</translation>
    </message>
    <message>
        <source>The movies have ended. %1</source>
        <extracomment>%1 is the triangle&apos;s corners as the run has left them.</extracomment>
        <translation>Фільми закінчилися. %1</translation>
    </message>
    <message>
        <source>Resumed. %1</source>
        <extracomment>Said when the movies go on after a pause; %1 is the picture&apos;s description.</extracomment>
        <translation>Продовжено. %1</translation>
    </message>
    <message>
        <source>Your Map</source>
        <translation>Твоє відображення</translation>
    </message>
    <message>
        <source>t %1</source>
        <extracomment>The class&apos;s own map: how far the movie has come from the identity to the map, from 0 to 1.</extracomment>
        <translation>t %1</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Space</source>
        <translation>Пробіл</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Праворуч</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Picture menu</source>
        <extracomment>The drawing window&apos;s context menu, as a screen reader names it.</extracomment>
        <translation>Меню зображення</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <extracomment>The keys&apos; names, as the menu shows them beside its entry</extracomment>
        <translation>Копіювати зображення</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <extracomment>The keys&apos; names, as the menu shows them beside its entry</extracomment>
        <translation>Зберегти зображення…</translation>
    </message>
    <message>
        <source>Save Movies as GIF…</source>
        <translation>Зберегти фільми як GIF…</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>The menu&apos;s part of the views over the picture and the &quot;Numbers&quot; window.</extracomment>
        <translation>Показати</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>A key&apos;s name, as the menu shows it beside its entry</extracomment>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <extracomment>A key&apos;s name, as the menu shows it beside its entry: the right arrow</extracomment>
        <translation>Наступний кадр</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Show Numbers</source>
        <translation>Показати числа</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The picture&apos;s menu, as a screen reader names it</extracomment>
        <translation>Малюнок</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Зберегти малюнок</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Зображення PNG (*.png)</translation>
    </message>
    <message>
        <source>Save Movies as GIF</source>
        <translation>Зберегти фільми як GIF</translation>
    </message>
    <message>
        <source>GIF animations (*.gif)</source>
        <translation>Анімації GIF (*.gif)</translation>
    </message>
    <message>
        <source>Copy Link to This Moment</source>
        <translation>Копіювати посилання на цю мить</translation>
    </message>
    <message>
        <source>Your Map…</source>
        <extracomment>The drawing window&apos;s menu: shows or hides the window where the class types its own map</extracomment>
        <translation>Твоє відображення…</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>The drawing window&apos;s menu: hear the followed corner of every frame, on or off</extracomment>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Sound Follows Corner %1</source>
        <extracomment>The drawing window&apos;s menu: which corner of the triangle &quot;Sound&quot; follows; %1 is A, B or C</extracomment>
        <translation>Звук стежить за вершиною %1</translation>
    </message>
    <message>
        <source>Save Sound…</source>
        <extracomment>The picture&apos;s menu: what &quot;Sound&quot; makes of a run, saved as a WAV file</extracomment>
        <translation>Зберегти звук…</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>the platform &apos;%1&apos; could not start</source>
        <translation>не вдалося запустити платформу &apos;%1&apos;</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY не задано</translation>
    </message>
    <message>
        <source>cannot connect to the display &apos;%1&apos;</source>
        <translation>не вдається під’єднатися до дисплея &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Recording the movies…</source>
        <translation>Записування фільмів…</translation>
    </message>
    <message>
        <source>cannot record %1: %2</source>
        <translation>не вдається записати %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не вдається записати %1: %2</translation>
    </message>
    <message>
        <source>the movies could not be recorded: %1</source>
        <translation>не вдалося записати фільми: %1</translation>
    </message>
    <message>
        <source>the movies could not be recorded: the recorder did not start</source>
        <translation>не вдалося записати фільми: записувач не запустився</translation>
    </message>
    <message>
        <source>the windows need a display (%1); to export without one, use --triangle FILE.png or --movies FILE.gif</source>
        <extracomment>%1 says why there is no display</extracomment>
        <translation>вікнам потрібен дисплей (%1); щоб експортувати без нього, використайте --triangle FILE.png або --movies FILE.gif</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>Numbers</source>
        <translation>Числа</translation>
    </message>
    <message>
        <source>angle</source>
        <extracomment>The rotation&apos;s angle, in the &quot;Numbers&quot; window</extracomment>
        <translation>кут</translation>
    </message>
    <message>
        <source>x stretch</source>
        <extracomment>The flip&apos;s parameter: how far the x axis is stretched</extracomment>
        <translation>розтяг x</translation>
    </message>
    <message>
        <source>factor</source>
        <extracomment>The scaling&apos;s parameter</extracomment>
        <translation>множник</translation>
    </message>
    <message>
        <source>matrix</source>
        <extracomment>The frame&apos;s 3 x 3 matrix, by rows</extracomment>
        <translation>матриця</translation>
    </message>
    <message>
        <source>det</source>
        <extracomment>The matrix&apos;s determinant: keep it short</extracomment>
        <translation>визн</translation>
    </message>
    <message>
        <source>corner</source>
        <extracomment>The heading of the corners&apos; lines: A, B and C follow</extracomment>
        <translation>вершина</translation>
    </message>
    <message>
        <source>column  row</source>
        <extracomment>The heading of the corners&apos; pixel place, over a column of 6 and one of 4 characters</extracomment>
        <translation>стовпець рядок</translation>
    </message>
    <message>
        <source>orientation kept</source>
        <translation>орієнтацію збережено</translation>
    </message>
    <message>
        <source>orientation reversed</source>
        <translation>орієнтацію обернено</translation>
    </message>
    <message>
        <source>no area left</source>
        <translation>площі немає</translation>
    </message>
    <message>
        <source>%1 rad</source>
        <translation>%1 рад</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 градусів</translation>
    </message>
    <message>
        <source>frame %1 of %2</source>
        <translation>кадр %1 з %2</translation>
    </message>
    <message>
        <source>Nothing is drawn yet: press &quot;Triangle&quot;.</source>
        <extracomment>&quot;Triangle&quot; is the button&apos;s name, which stays in English</extracomment>
        <translation>Ще нічого не намальовано: натисніть «Triangle».</translation>
    </message>
    <message>
        <source>The base triangle, as the next &quot;Movies&quot; starts from it</source>
        <extracomment>&quot;Movies&quot; is the button&apos;s name, which stays in English</extracomment>
        <translation>Базовий трикутник, з якого почнеться наступний «Movies»</translation>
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
        <translation>%1 мс на кадр (max)</translation>
    </message>
    <message>
        <source>%1 ms a frame (min)</source>
        <translation>%1 мс на кадр (min)</translation>
    </message>
    <message>
        <source>%1 ms a frame</source>
        <translation>%1 мс на кадр</translation>
    </message>
    <message>
        <source>Down is slower.</source>
        <extracomment>The speed slider&apos;s description: moving it down makes the movies slower.</extracomment>
        <translation>Донизу — повільніше.</translation>
    </message>
    <message>
        <source>%1, slower</source>
        <extracomment>%1 is the pace, as &quot;100 ms a frame&quot;: said after a key has moved the slider.</extracomment>
        <translation>%1, повільніше</translation>
    </message>
    <message>
        <source>%1, faster</source>
        <translation>%1, швидше</translation>
    </message>
    <message>
        <source>%1, already the fastest</source>
        <extracomment>%1 is the pace: said when a key cannot move the slider further.</extracomment>
        <translation>%1, уже найшвидше</translation>
    </message>
    <message>
        <source>%1, already the slowest</source>
        <translation>%1, уже найповільніше</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>GeoMovies cannot run here: this browser has no WebAssembly.</source>
        <translation>GeoMovies не може тут працювати: цей браузер не має WebAssembly.</translation>
    </message>
    <message>
        <source>GeoMovies is starting…</source>
        <translation>GeoMovies запускається…</translation>
    </message>
    <message>
        <source>GeoMovies could not start: its program file geomovies.js did not load.</source>
        <translation>GeoMovies не вдалося запустити: його файл програми geomovies.js не завантажився.</translation>
    </message>
    <message>
        <source>GeoMovies stopped: %1.</source>
        <extracomment>What stopped the program is the browser&apos;s own words, in its language</extracomment>
        <translation>GeoMovies зупинився: %1.</translation>
    </message>
    <message>
        <source>GeoMovies could not start: its program file geomovies.wasm did not load.</source>
        <translation>GeoMovies не вдалося запустити: його файл програми geomovies.wasm не завантажився.</translation>
    </message>
    <message>
        <source>Language </source>
        <extracomment>The label before the list of languages, each under its own name; the blank parts it from the list</extracomment>
        <translation>Мова </translation>
    </message>
    <message>
        <source>the picture could not be made a PNG</source>
        <translation>не вдалося перетворити малюнок на PNG</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>The program has ended.</source>
        <translation>Програму завершено.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Почати знову</translation>
    </message>
    <message>
        <source>Recording</source>
        <extracomment>The recording&apos;s progress bar, as a screen reader names it</extracomment>
        <translation>Записування</translation>
    </message>
    <message>
        <source>Zoom </source>
        <extracomment>The label before the choice of 1 × to 4 ×; the blank parts it from the choice</extracomment>
        <translation>Масштаб </translation>
    </message>
    <message>
        <source>The link&apos;s &quot;%1&quot; cannot be read, so it is left out.</source>
        <extracomment>A notice on the page: %1 is the field&apos;s name as the link has it (&quot;at&quot;, &quot;show&quot;, &quot;speed&quot;)</extracomment>
        <translation>«%1» у посиланні не прочитати, тож його пропущено.</translation>
    </message>
    <message>
        <source>The link is too long to read, so the page opens as it always does.</source>
        <translation>Посилання задовге, щоб його прочитати, тож сторінка відкривається як завжди.</translation>
    </message>
    <message>
        <source>The page&apos;s frame does not let it copy: the frame needs allow=&quot;clipboard-write&quot;.</source>
        <extracomment>The page stands in another page&apos;s frame, which does not let it copy</extracomment>
        <translation>Рамка сторінки не дозволяє копіювати: рамці потрібен allow=&quot;clipboard-write&quot;.</translation>
    </message>
    <message>
        <source>The link could not be copied: %1</source>
        <translation>Не вдалося скопіювати посилання: %1</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>no sound device; Sound stays silent</source>
        <extracomment>Said once, on the command line&apos;s error output, when &quot;Sound&quot; is turned on with no sound device</extracomment>
        <translation>немає звукового пристрою; звук лишається вимкненим</translation>
    </message>
</context>
<context>
    <name>Views</name>
    <message>
        <source>Unit Vectors</source>
        <translation>Одиничні вектори</translation>
    </message>
    <message>
        <source>unit vectors</source>
        <translation>одиничні вектори</translation>
    </message>
    <message>
        <source>Unit Square</source>
        <translation>Одиничний квадрат</translation>
    </message>
    <message>
        <source>unit square</source>
        <translation>одиничний квадрат</translation>
    </message>
    <message>
        <source>Corner Names</source>
        <translation>Назви вершин</translation>
    </message>
    <message>
        <source>corner names</source>
        <translation>назви вершин</translation>
    </message>
    <message>
        <source>Corner Paths</source>
        <translation>Траєкторії вершин</translation>
    </message>
    <message>
        <source>corner paths</source>
        <translation>траєкторії вершин</translation>
    </message>
</context>
<context>
    <name>YourMap</name>
    <message>
        <source>The entry %1 is empty: it takes a whole number, a decimal such as %2 or a fraction such as 3/4.</source>
        <extracomment>%1 is the entry&apos;s name (a, b, c or d, as the map (x, y) -&gt; (a x + b y, c x + d y) names them, or a ready-made map&apos;s k, s or θ); %2 is the decimal -0.75 with the language&apos;s decimal sign. Any of these three forms may be typed.</extracomment>
        <translation>Елемент %1 порожній: введи ціле число, десятковий дріб, наприклад %2, або звичайний дріб, наприклад 3/4.</translation>
    </message>
    <message>
        <source>The entry %1 takes a whole number, a decimal such as %2 or a fraction such as 3/4.</source>
        <extracomment>As above, for an entry that is none of the three forms.</extracomment>
        <translation>Елемент %1 має бути цілим числом, десятковим дробом, наприклад %2, або звичайним дробом, наприклад 3/4.</translation>
    </message>
    <message>
        <source>The entry %1 has 0 below the fraction line, and a fraction cannot have 0 there.</source>
        <extracomment>%1 is the entry&apos;s name; the pupil typed a fraction such as 1/0.</extracomment>
        <translation>Елемент %1 має 0 під рискою дробу, а там не може стояти 0.</translation>
    </message>
    <message>
        <source>The entry %1 takes a number between −1000 and 1000.</source>
        <extracomment>%1 is the entry&apos;s name; larger numbers would carry the triangle out of the picture.</extracomment>
        <translation>Елемент %1 має бути числом від −1000 до 1000.</translation>
    </message>
    <message>
        <source>The entry %1 takes a decimal with at most 6 decimal places or a fraction whose denominator is at most 1000000.</source>
        <extracomment>%1 is the entry&apos;s name; the pupil typed a number too fine, such as 0.1234567 or 1/3000000.</extracomment>
        <translation>Елемент %1 має бути десятковим дробом із не більш ніж 6 знаками після коми або звичайним дробом зі знаменником не більше 1000000.</translation>
    </message>
    <message>
        <source>Shear along the x-axis by k</source>
        <extracomment>A ready-made map: (x, y) -&gt; (x + k y, y); k is its parameter, typed beside it.</extracomment>
        <translation>Зсув уздовж осі x з коефіцієнтом k</translation>
    </message>
    <message>
        <source>Reflection in the line y = x</source>
        <translation>Симетрія відносно прямої y = x</translation>
    </message>
    <message>
        <source>Reflection in the x-axis</source>
        <translation>Симетрія відносно осі x</translation>
    </message>
    <message>
        <source>Projection onto the x-axis</source>
        <translation>Проєкція на вісь x</translation>
    </message>
    <message>
        <source>Stretch along the x-axis by s</source>
        <extracomment>A ready-made map: (x, y) -&gt; (s x, y); s is its parameter.</extracomment>
        <translation>Розтяг уздовж осі x з коефіцієнтом s</translation>
    </message>
    <message>
        <source>Half turn</source>
        <extracomment>A ready-made map: the rotation by 180 degrees, (x, y) -&gt; (-x, -y).</extracomment>
        <translation>Поворот на 180°</translation>
    </message>
    <message>
        <source>Singular map onto the line y = 2x</source>
        <extracomment>A ready-made map: (x, y) -&gt; (x + 2y, 2x + 4y), which flattens the plane onto the line y = 2x.</extracomment>
        <translation>Вироджене відображення на пряму y = 2x</translation>
    </message>
    <message>
        <source>Rotation by θ degrees</source>
        <extracomment>A ready-made map: the rotation by θ degrees anticlockwise; θ is its parameter.</extracomment>
        <translation>Поворот на θ градусів</translation>
    </message>
    <message>
        <source>x = 0 (the y-axis)</source>
        <extracomment>The line x = 0 in a map&apos;s name, where it reflects, shears, projects or flattens.</extracomment>
        <translation>x = 0 (вісь y)</translation>
    </message>
    <message>
        <source>y = 0 (the x-axis)</source>
        <extracomment>The line y = 0 in a map&apos;s name.</extracomment>
        <translation>y = 0 (вісь x)</translation>
    </message>
    <message>
        <source>The rotation by %1°</source>
        <extracomment>The rotation by 90°, 180° or 270° anticlockwise about the origin, or a ready-made rotation by the degrees it was given (22.5, with the language&apos;s decimal sign).</extracomment>
        <translation>Поворот на %1°</translation>
    </message>
    <message>
        <source>A rotation by %1°, cos = %2, sin = %3</source>
        <extracomment>A rotation by %1 degrees anticlockwise, %1 rounded; %2 and %3 are its exact cosine and sine, as fractions: &quot;A rotation by 53.13010235415598°, cos = 3/5, sin = 4/5&quot;.</extracomment>
        <translation>Поворот на %1°, cos = %2, sin = %3</translation>
    </message>
    <message>
        <source>A reflection in %1</source>
        <extracomment>A reflection in a line through the origin; %1 is the line, &quot;y = x&quot; or &quot;y = 0 (the x-axis)&quot;.</extracomment>
        <translation>Симетрія відносно прямої %1</translation>
    </message>
    <message>
        <source>A reflection in %1 along %2</source>
        <extracomment>A slanting reflection: in the line %1, points moving parallel to the line %2.</extracomment>
        <translation>Коса симетрія відносно прямої %1 у напрямку прямої %2</translation>
    </message>
    <message>
        <source>A uniform scaling by %1</source>
        <extracomment>(x, y) -&gt; (s x, s y), %1 being s.</extracomment>
        <translation>Гомотетія з коефіцієнтом %1</translation>
    </message>
    <message>
        <source>A stretch by %1 along the x-axis</source>
        <extracomment>(x, y) -&gt; (s x, y), %1 being s.</extracomment>
        <translation>Розтяг з коефіцієнтом %1 уздовж осі x</translation>
    </message>
    <message>
        <source>A stretch by %1 along the y-axis</source>
        <extracomment>(x, y) -&gt; (x, s y), %1 being s.</extracomment>
        <translation>Розтяг з коефіцієнтом %1 уздовж осі y</translation>
    </message>
    <message>
        <source>A stretch by %1 along the x-axis and %2 along the y-axis</source>
        <extracomment>(x, y) -&gt; (s x, t y), %1 being s and %2 t.</extracomment>
        <translation>Розтяг з коефіцієнтом %1 уздовж осі x і %2 уздовж осі y</translation>
    </message>
    <message>
        <source>A shear along %1 by %2</source>
        <extracomment>A shear along the line %1 (its points stay), by the factor %2: a point at distance 1 from the line moves by %2 along it. &quot;A shear along y = 0 (the x-axis) by 2&quot;.</extracomment>
        <translation>Зсув уздовж прямої %1 з коефіцієнтом %2</translation>
    </message>
    <message>
        <source>The identity: every point stays where it is</source>
        <extracomment>The map that leaves every point where it is.</extracomment>
        <translation>Тотожне відображення: кожна точка лишається на місці</translation>
    </message>
    <message>
        <source>The zero map: every point goes to the origin</source>
        <extracomment>The map with all four entries 0.</extracomment>
        <translation>Нульове відображення: кожна точка переходить у початок координат</translation>
    </message>
    <message>
        <source>A projection onto %1 along %2</source>
        <extracomment>A map of rank 1 with M² = M: every point goes along the line %2 onto the line %1, and the points of %1 stay.</extracomment>
        <translation>Проєкція на пряму %1 у напрямку прямої %2</translation>
    </message>
    <message>
        <source>A singular map onto %1</source>
        <extracomment>A map of rank 1 that is not a projection: it flattens the plane onto the line %1.</extracomment>
        <translation>Вироджене відображення на пряму %1</translation>
    </message>
    <message>
        <source>A linear map</source>
        <extracomment>A map that is none of the kinds above.</extracomment>
        <translation>Лінійне відображення</translation>
    </message>
    <message>
        <source>det = 0: areas flattened to nothing</source>
        <extracomment>The determinant 0: the triangle is flattened to a segment or a point.</extracomment>
        <translation>det = 0: площі стискаються до нуля</translation>
    </message>
    <message>
        <source>det = 1: areas kept, orientation kept</source>
        <extracomment>The determinant 1: areas stay the same, and the triangle keeps its orientation.</extracomment>
        <translation>det = 1: площі зберігаються, орієнтація зберігається</translation>
    </message>
    <message>
        <source>det = −1: areas kept, orientation reversed</source>
        <extracomment>The determinant −1: areas stay the same, and the triangle is turned over (ABC runs the other way round).</extracomment>
        <translation>det = −1: площі зберігаються, орієнтація змінюється на протилежну</translation>
    </message>
    <message>
        <source>det = %1: areas multiplied by %1, orientation kept</source>
        <extracomment>%1 is the determinant, a positive fraction or whole number other than 1.</extracomment>
        <translation>det = %1: площі множаться на %1, орієнтація зберігається</translation>
    </message>
    <message>
        <source>det = %1: areas multiplied by %2, orientation reversed</source>
        <extracomment>%1 is the determinant, negative, and %2 the same without its sign.</extracomment>
        <translation>det = %1: площі множаться на %2, орієнтація змінюється на протилежну</translation>
    </message>
    <message>
        <source>Eigenvalues %1 and %2</source>
        <extracomment>Two different eigenvalues, %1 the smaller: &quot;Eigenvalues 2 and 3&quot;, &quot;Eigenvalues −√2 and √2&quot;.</extracomment>
        <translation>Власні значення %1 і %2</translation>
    </message>
    <message>
        <source>No real eigenvalue: every line through the origin is turned</source>
        <extracomment>The eigenvalues of a rotation other than by 0° or 180°, and of others like it: no line through the origin is mapped onto itself.</extracomment>
        <translation>Дійсних власних значень немає: кожна пряма через початок координат повертається</translation>
    </message>
    <message>
        <source>Eigenvalue %1, twice</source>
        <extracomment>One eigenvalue, a double root: &quot;Eigenvalue 1, twice&quot;.</extracomment>
        <translation>Власне значення %1, двократне</translation>
    </message>
    <message>
        <source>Eigenvalues %1 ± %2</source>
        <extracomment>Two eigenvalues with a square root, %1 ± %2: &quot;Eigenvalues 1 ± √2&quot;, &quot;Eigenvalues 3/2 ± √5/2&quot;.</extracomment>
        <translation>Власні значення %1 ± %2</translation>
    </message>
</context>
<context>
    <name>YourMapWindow</name>
    <message>
        <source>(x, y) ↦ (a·x + b·y, c·x + d·y): the first column is where (1, 0) goes, the second where (0, 1) goes.</source>
        <extracomment>The line above the four entries: how the matrix is read</extracomment>
        <translation>(x, y) ↦ (a·x + b·y, c·x + d·y): перший стовпець — образ (1, 0), другий — образ (0, 1).</translation>
    </message>
    <message>
        <source>Ready-made maps</source>
        <extracomment>The first entry of the ready-made maps: the map as typed</extracomment>
        <translation>Готові відображення</translation>
    </message>
    <message>
        <source>Parameter</source>
        <extracomment>The parameter of a ready-made map: the shear&apos;s k, the stretch&apos;s s, the rotation&apos;s angle</extracomment>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Straight</source>
        <extracomment>The path from the identity to the map: every entry straight from I to M</extracomment>
        <translation>Прямо</translation>
    </message>
    <message>
        <source>Turning</source>
        <extracomment>The path from the identity to the map: the turning part at an even pace</extracomment>
        <translation>З поворотом</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Відтворити</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Обернене</translation>
    </message>
    <message>
        <source>The map</source>
        <extracomment>What the window says the map is: its kind, its determinant and its eigenvalues</extracomment>
        <translation>Відображення</translation>
    </message>
    <message>
        <source>%1, first column, top</source>
        <extracomment>The places of the four entries in the matrix, for a screen reader: %1 the entry&apos;s letter</extracomment>
        <translation>%1, перший стовпець, угорі</translation>
    </message>
    <message>
        <source>%1, second column, top</source>
        <translation>%1, другий стовпець, угорі</translation>
    </message>
    <message>
        <source>%1, first column, bottom</source>
        <translation>%1, перший стовпець, унизу</translation>
    </message>
    <message>
        <source>%1, second column, bottom</source>
        <translation>%1, другий стовпець, унизу</translation>
    </message>
    <message>
        <source>This map has no inverse: its determinant is 0, so it flattens the plane.</source>
        <extracomment>Inverse refused: the map flattens the plane, so no map can undo it</extracomment>
        <translation>Це відображення не має оберненого: його визначник дорівнює 0, тож воно сплющує площину.</translation>
    </message>
    <message>
        <source>The inverse&apos;s entries would lie beyond -1000 to 1000 or need a denominator above 1000000, so it cannot be played.</source>
        <extracomment>Inverse refused: its entries would lie beyond what an entry takes</extracomment>
        <translation>Елементи оберненого вийшли б за межі від -1000 до 1000 або потребували б знаменника, більшого за 1000000, тож його не можна відтворити.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Accessible</name>
    <message>
        <source>Speed</source>
        <extracomment>The speed slider&apos;s name for a screen reader; the slider&apos;s own label stays &quot;Speed&quot;.</extracomment>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Drawing</source>
        <extracomment>The picture&apos;s name for a screen reader.</extracomment>
        <translation>الرسم</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>A window&apos;s close box, as a screen reader names it</extracomment>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Draw &quot;Triangle&quot; and write the %1 picture to FILE.png, without a window; with --at, the picture at that frame of the movies.</source>
        <translation>يرسم كما يرسم «⁦Triangle⁩» ويكتب الصورة بحجم ⁦%1⁩ في ⁦FILE.png⁩ دون نافذة؛ ومع ⁦--at⁩ الصورة عند ذلك الإطار من الأفلام.</translation>
    </message>
    <message>
        <source>Play &quot;Triangle&quot; and &quot;Movies&quot; and write them to FILE.gif as an animated GIF, without a window and without waiting for the timer.</source>
        <translation>يشغّل «⁦Triangle⁩» و«⁦Movies⁩» ويكتبهما في ⁦FILE.gif⁩ بصيغة ⁦GIF⁩ متحركة، دون نافذة ودون انتظار المؤقت.</translation>
    </message>
    <message>
        <source>Play &quot;Triangle&quot; and &quot;Movies&quot; and write every frame&apos;s movie, parameter, matrix, corners and determinant to FILE.csv, without a window and without waiting for the timer.</source>
        <translation>يشغّل «⁦Triangle⁩» و«⁦Movies⁩» ويكتب لكل إطار الفيلم والوسيط والمصفوفة والرؤوس والمحدِّد في ⁦FILE.csv⁩، دون نافذة ودون انتظار المؤقت.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>يعرض هذه المساعدة.</translation>
    </message>
    <message>
        <source>Outer size of the drawing window for an export, from 1x1 to %1x%1 (default %2).</source>
        <translation>الحجم الخارجي لنافذة الرسم عند التصدير، من ⁦1x1⁩ إلى ⁦%1x%1⁩ (الافتراضي ⁦%2⁩).</translation>
    </message>
    <message>
        <source>The language of the added windows, menus and spoken texts: %1 (default: the system&apos;s, from LANGUAGE, LC_ALL, LC_MESSAGES, LANG).</source>
        <translation>لغة النوافذ والقوائم والنصوص المنطوقة المضافة: ⁦%1⁩ (الافتراضي: لغة النظام، من ⁦LANGUAGE⁩ و⁦LC_ALL⁩ و⁦LC_MESSAGES⁩ و⁦LANG⁩).</translation>
    </message>
    <message>
        <source>Show both windows N times larger, for a projector: 1 to %1. Every picture pixel becomes an N x N block.</source>
        <translation>يعرض النافذتين أكبر بـ ⁦N⁩ مرة، لجهاز العرض: من 1 إلى ⁦%1⁩. يصير كل بكسل من الصورة مربعًا ⁦N x N⁩.</translation>
    </message>
    <message>
        <source>only one of --triangle, --movies and --numbers can be given</source>
        <translation>لا يمكن إعطاء أكثر من واحد من ⁦--triangle⁩ و⁦--movies⁩ و⁦--numbers⁩</translation>
    </message>
    <message>
        <source>--%1 writes a .%2 file, not &apos;%3&apos;</source>
        <translation>⁦--%1⁩ يكتب ملف ⁦.%2⁩ وليس ⁦&apos;%3&apos;⁩</translation>
    </message>
    <message>
        <source>--size is for --triangle, --movies or --numbers</source>
        <translation>⁦--size⁩ يُستعمل مع ⁦--triangle⁩ أو ⁦--movies⁩ أو ⁦--numbers⁩</translation>
    </message>
    <message>
        <source>--size &apos;%1&apos; is not WxH with both from 1 to %2</source>
        <translation>⁦--size &apos;%1&apos;⁩ ليس على الصورة ⁦WxH⁩ بقيمتين من 1 إلى ⁦%2⁩</translation>
    </message>
    <message>
        <source>--frame-time &apos;%1&apos; is not one of %2, %3, ... %4</source>
        <translation>⁦--frame-time &apos;%1&apos;⁩ ليس أيًّا من ⁦%2, %3, ... %4⁩</translation>
    </message>
    <message>
        <source>--at &apos;%1&apos; is not %2</source>
        <translation>⁦--at &apos;%1&apos;⁩ ليس على الصورة: %2</translation>
    </message>
    <message>
        <source>--show &apos;%1&apos; is not a comma-separated list of %2, each at most once</source>
        <translation>⁦--show &apos;%1&apos;⁩ ليس قائمة من ⁦%2⁩ مفصولة بفواصل، كلٌّ مرةً واحدة على الأكثر</translation>
    </message>
    <message>
        <source>--zoom is for the windows, not for an export</source>
        <translation>⁦--zoom⁩ يُستعمل مع النافذتين لا مع التصدير</translation>
    </message>
    <message>
        <source>--zoom &apos;%1&apos; is not one of %2</source>
        <translation>⁦--zoom &apos;%1&apos;⁩ ليس أيًّا من ⁦%2⁩</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>معطى غير متوقع ⁦&apos;%1&apos;⁩</translation>
    </message>
    <message>
        <source>With --triangle: the picture as it stands at that frame&apos;s wait of a run after &quot;Triangle&quot;: %1. Without an export: the windows open paused at that frame, played there without waiting for the timer.</source>
        <translation>مع ⁦--triangle⁩: الصورة كما هي أثناء انتظار ذلك الإطار في تشغيل بعد «⁦Triangle⁩»: %1. دون تصدير: تُفتح النافذتان موقوفتين مؤقتًا عند ذلك الإطار، بعد تشغيلهما إليه دون انتظار المؤقت.</translation>
    </message>
    <message>
        <source>With --triangle, --movies or the windows: lay these views over the picture, any of %1, comma-separated.</source>
        <translation>مع ⁦--triangle⁩ أو ⁦--movies⁩ أو النافذتين: يضع هذه العروض فوق الصورة، أيًّا من ⁦%1⁩، مفصولة بفواصل.</translation>
    </message>
    <message>
        <source>The windows: the speed slider at this position, from 1 (&quot;max&quot;, %1 ms a frame) to %2 (&quot;min&quot;).</source>
        <translation>النافذتان: منزلق السرعة عند هذا الموضع، من 1 («⁦max⁩»، ⁦%1 ms⁩ للإطار) إلى ⁦%2⁩ («⁦min⁩»).</translation>
    </message>
    <message>
        <source>--at is for --triangle or the windows</source>
        <translation>⁦--at⁩ يُستعمل مع ⁦--triangle⁩ أو مع النافذتين</translation>
    </message>
    <message>
        <source>--show is for --triangle, --movies or the windows</source>
        <translation>⁦--show⁩ يُستعمل مع ⁦--triangle⁩ أو ⁦--movies⁩ أو مع النافذتين</translation>
    </message>
    <message>
        <source>--speed is for the windows; --movies takes --frame-time</source>
        <translation>⁦--speed⁩ يُستعمل مع النافذتين؛ أما ⁦--movies⁩ فيأخذ ⁦--frame-time⁩</translation>
    </message>
    <message>
        <source>--speed &apos;%1&apos; is not a position from %2 to %3</source>
        <translation>⁦--speed &apos;%1&apos;⁩ ليس موضعًا من ⁦%2⁩ إلى ⁦%3⁩</translation>
    </message>
    <message>
        <source>Your Map: (x, y) to (a x + b y, c x + d y), each entry a whole number, a decimal or a fraction from -1000 to 1000, or a ready-made map (%1); played instead of &quot;Movies&quot; by the exports, the windows and --describe.</source>
        <translation>تحويلك: ⁦(x, y)⁩ إلى ⁦(a x + b y, c x + d y)⁩، وكل عنصر عدد صحيح أو عشري أو كسر من ⁦-1000⁩ إلى ⁦1000⁩، أو تحويل جاهز (⁦%1⁩)؛ تشغّله عمليات التصدير والنافذتان و⁦--describe⁩ بدلًا من «⁦Movies⁩».</translation>
    </message>
    <message>
        <source>With --map: the path from the identity to the map, straight (the default) or turning.</source>
        <translation>مع ⁦--map⁩: المسار من التحويل المحايد إلى التحويل، ⁦straight⁩ (مستقيم، الافتراضي) أو ⁦turning⁩ (بالدوران).</translation>
    </message>
    <message>
        <source>With --map: print the map&apos;s name, its determinant and its eigenvalues, one a line, in the language of --lang.</source>
        <translation>مع ⁦--map⁩: يطبع اسم التحويل ومحدِّده وقيمه الذاتية، كلًّا في سطر، بلغة ⁦--lang⁩.</translation>
    </message>
    <message>
        <source>--map &apos;%1&apos; is not a,b,c,d or a ready-made map: %2</source>
        <translation>⁦--map &apos;%1&apos;⁩ ليس ⁦a,b,c,d⁩ ولا تحويلًا جاهزًا: ⁦%2⁩</translation>
    </message>
    <message>
        <source>--path &apos;%1&apos; is not straight or turning</source>
        <translation>⁦--path &apos;%1&apos;⁩ ليس ⁦straight⁩ ولا ⁦turning⁩</translation>
    </message>
    <message>
        <source>--path is for --map</source>
        <translation>⁦--path⁩ يُستعمل مع ⁦--map⁩</translation>
    </message>
    <message>
        <source>--at map:FRAME is for --map</source>
        <translation>⁦--at map:FRAME⁩ يُستعمل مع ⁦--map⁩</translation>
    </message>
    <message>
        <source>with --map, --at takes map:1 to %1</source>
        <translation>مع ⁦--map⁩ يأخذ ⁦--at⁩ القيم من ⁦map:1⁩ إلى ⁦%1⁩</translation>
    </message>
    <message>
        <source>--describe is for --map</source>
        <translation>⁦--describe⁩ يُستعمل مع ⁦--map⁩</translation>
    </message>
    <message>
        <source>--describe prints; it goes with no export</source>
        <translation>⁦--describe⁩ يطبع فقط؛ ولا يُستعمل مع أي تصدير</translation>
    </message>
    <message>
        <source>%1:1 to %2</source>
        <extracomment>A movie&apos;s frames as --at takes them: %1 the movie as the option names it (rotation, flip, scaling, map), which stays in English, and %2 its last frame: &quot;rotation:1 to 100&quot;</extracomment>
        <translation>⁦%1:1⁩ إلى ⁦%2⁩</translation>
    </message>
    <message>
        <source>MOVIE:FRAME with %1, %2, %3 or %4</source>
        <extracomment>What --at takes, in its help and its error: MOVIE:FRAME stays as the help writes it; %1 to %4 are the movies&apos; frames, &quot;rotation:1 to 100&quot;, &quot;flip:1 to 41&quot; and so on</extracomment>
        <translation>⁦MOVIE:FRAME⁩ حيث: %1، %2، %3 أو %4</translation>
    </message>
    <message>
        <source>Write a worksheet of the moments of --moments to FILE.pdf, without a window: each moment&apos;s picture with the views of --show, its matrix, and blanks with their questions, in the language of --lang.</source>
        <translation>كتابة ورقة عمل للحظات ⁦--moments⁩ في ⁦FILE.pdf⁩ دون نافذة: لكل لحظة صورتها مع طرق العرض في ⁦--show⁩ ومصفوفتها وفراغات مع أسئلتها، بلغة ⁦--lang⁩.</translation>
    </message>
    <message>
        <source>With --worksheet: the moments it shows, 1 to %1 of MOVIE:FRAME, comma-separated: rotation:25,flip:21,scaling:20 (map:FRAME with --map).</source>
        <translation>مع ⁦--worksheet⁩: اللحظات التي تعرضها، من 1 إلى %1 من ⁦MOVIE:FRAME⁩ مفصولة بفواصل: ⁦rotation:25,flip:21,scaling:20⁩ (⁦map:FRAME⁩ مع ⁦--map⁩).</translation>
    </message>
    <message>
        <source>With --worksheet: one unit of the axes is 1 cm on paper, one moment a page, for measuring with a ruler.</source>
        <translation>مع ⁦--worksheet⁩: وحدة المحورين 1 سم على الورق، لحظة في كل صفحة، للقياس بالمسطرة.</translation>
    </message>
    <message>
        <source>With --worksheet: add the answer pages, the blanks filled.</source>
        <translation>مع ⁦--worksheet⁩: إضافة صفحات الإجابات، والفراغات مملوءة.</translation>
    </message>
    <message>
        <source>--%1 is for --worksheet</source>
        <translation>⁦--%1⁩ يُستعمل مع ⁦--worksheet⁩</translation>
    </message>
    <message>
        <source>--worksheet goes with no other export</source>
        <translation>⁦--worksheet⁩ لا يُستعمل مع أي تصدير آخر</translation>
    </message>
    <message>
        <source>--worksheet writes a .pdf file, not &apos;%1&apos;</source>
        <translation>⁦--worksheet⁩ يكتب ملف ⁦.pdf⁩ وليس &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--worksheet needs --moments, 1 to %1 of MOVIE:FRAME, comma-separated</source>
        <translation>⁦--worksheet⁩ يحتاج إلى ⁦--moments⁩، من 1 إلى %1 من ⁦MOVIE:FRAME⁩ مفصولة بفواصل</translation>
    </message>
    <message>
        <source>--moments: &apos;%1&apos; is not %2</source>
        <translation>⁦--moments⁩: &apos;%1&apos; ليس %2</translation>
    </message>
    <message>
        <source>--moments &apos;%1&apos; is not 1 to %2 of MOVIE:FRAME, comma-separated</source>
        <translation>⁦--moments⁩ &apos;%1&apos; ليس من 1 إلى %2 من ⁦MOVIE:FRAME⁩ مفصولة بفواصل</translation>
    </message>
    <message>
        <source>--moments with map:FRAME is for --map</source>
        <translation>⁦--moments⁩ مع ⁦map:FRAME⁩ يُستعمل مع ⁦--map⁩</translation>
    </message>
    <message>
        <source>  E                       show or hide Eigen Lines</source>
        <extracomment>--help&apos;s key table, one more line: the key and the view&apos;s name as the menu shows it</extracomment>
        <translation>  ⁦E⁩                       يُظهر مستقيمات المتجهات الذاتية أو يخفيها</translation>
    </message>
    <message>
        <source>--map is given at most %1 times, for %1 maps in a row</source>
        <translation>يُعطى ⁦--map⁩ ⁦%1⁩ مرات على الأكثر، لـ⁦%1⁩ تحويلات متتالية</translation>
    </message>
    <message>
        <source>--path is given once for all the maps or once for each of the %1</source>
        <translation>يُعطى ⁦--path⁩ مرة واحدة لكل التحويلات أو مرة لكل واحد من التحويلات الـ⁦%1⁩</translation>
    </message>
    <message>
        <source>--at map:MAP:FRAME takes a map from 1 to %1 and a frame from 1 to %2</source>
        <extracomment>%1 the maps given with --map, %2 the frames of each</extracomment>
        <translation>يأخذ ⁦--at map:MAP:FRAME⁩ تحويلًا من 1 إلى ⁦%1⁩ وإطارًا من 1 إلى ⁦%2⁩</translation>
    </message>
    <message>
        <source>Given up to %1 times, the maps play in a row, each from where the one before left the triangle, with --path once for all or once for each; --at map:MAP:FRAME is frame FRAME (1 to %2) of map MAP.</source>
        <extracomment>--help on --map given more than once; %1 the most maps, %2 the frames of each</extracomment>
        <translation>يُعطى حتى ⁦%1⁩ مرات: تُعرض التحويلات متتالية، كل منها من حيث ترك السابق المثلث، مع ⁦--path⁩ مرة واحدة للجميع أو مرة لكل تحويل؛ و⁦--at map:MAP:FRAME⁩ هو الإطار ⁦FRAME⁩ (من 1 إلى ⁦%2⁩) من التحويل ⁦MAP⁩.</translation>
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
        <translation>مثلث في نظام إحداثيات مُعلَّم، يُدار ويُقلَب ويُحوَّل بالتحاكي إطارًا بعد إطار.
من دون خيارات يفتح لوحة التحكم ونافذة الرسم.

المفاتيح في النافذتين:
  ⁦Tab⁩                     ⁦Triangle⁩ و⁦Movies⁩ و⁦Exit⁩ ومنزلق السرعة بالتناوب
  أعلى، أسفل، ⁦Page Up⁩، ⁦Page Down⁩، ⁦Home⁩، ⁦End⁩   تحرّك منزلق السرعة
  مسافة أو ⁦P⁩              يوقف الفيلم مؤقتًا أو يستأنفه
  يمين أو ⁦N⁩               أثناء الإيقاف المؤقت: الإطار التالي
  ⁦M⁩                       يُظهر نافذة «الأعداد» أو يخفيها
  ⁦Y⁩                       يُظهر نافذة «تحويلك» أو يخفيها
  ⁦S⁩                       تشغيل صوت الرأس المتتبَّع أو إيقافه
  ⁦1, 2, 3, 4⁩              تُظهر أو تخفي متجهات الوحدة، مربع الوحدة، أسماء الرؤوس، مسارات الرؤوس
  ⁦Ctrl+C⁩                  ينسخ الصورة
  ⁦Ctrl+S⁩                  يحفظ الصورة بصيغة ⁦PNG⁩
  ⁦Menu⁩ أو ⁦Shift+F10⁩       قائمة نافذة الرسم
  في «الأعداد»: الأسهم، ⁦Home⁩، ⁦End⁩   تحرّك مؤشر قارئ الشاشة</translation>
    </message>
    <message>
        <source>Play &quot;Triangle&quot; and &quot;Movies&quot; with &quot;Sound&quot; on and write what is heard to FILE.wav at --frame-time&apos;s pace, without a window; alone or with --movies.</source>
        <translation>يشغّل «Triangle» و«Movies» مع تشغيل «الصوت» ويكتب ما يُسمع في ⁦FILE.wav⁩ بإيقاع ⁦--frame-time⁩، دون نافذة؛ وحده أو مع ⁦--movies⁩.</translation>
    </message>
    <message>
        <source>--sound goes alone or with --movies</source>
        <translation>الخيار ⁦--sound⁩ يُعطى وحده أو مع ⁦--movies⁩</translation>
    </message>
    <message>
        <source>The corner that &quot;Sound&quot; follows, A, B or C (default A): in the WAV of --sound, or in the windows from the start, where &quot;Sound&quot; stays off until it is turned on.</source>
        <translation>الرأس الذي يتبعه «الصوت»: ⁦A⁩ أو ⁦B⁩ أو ⁦C⁩ (الافتراضي ⁦A⁩)؛ في ملف ⁦WAV⁩ من ⁦--sound⁩، أو في النافذتين منذ البدء، حيث يبقى «الصوت» مطفأً حتى يُشغَّل.</translation>
    </message>
    <message>
        <source>The slider&apos;s pace for --movies and --sound: %1, %2, ... %3 ms a frame (default %1, the slider&apos;s &quot;max&quot;).</source>
        <translation>إيقاع المنزلق لـ ⁦--movies⁩ و⁦--sound⁩: ⁦%1, %2, ... %3 ms⁩ للإطار (الافتراضي ⁦%1⁩، أي «⁦max⁩» في المنزلق).</translation>
    </message>
    <message>
        <source>--sound-corner is for --sound or the windows</source>
        <translation>⁦--sound-corner⁩ يُستعمل مع ⁦--sound⁩ أو مع النافذتين</translation>
    </message>
    <message>
        <source>--sound-corner &apos;%1&apos; is not A, B or C</source>
        <translation>⁦--sound-corner &apos;%1&apos;⁩ ليس ⁦A⁩ ولا ⁦B⁩ ولا ⁦C⁩</translation>
    </message>
    <message>
        <source>--frame-time is for --movies or --sound</source>
        <translation>⁦--frame-time⁩ يُستعمل مع ⁦--movies⁩ أو ⁦--sound⁩</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>Rotation</source>
        <translation>الدوران</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>الانعكاس</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>التحاكي</translation>
    </message>
    <message>
        <source>Triangle A (%1, %2), B (%3, %4), C (%5, %6).</source>
        <extracomment>The triangle&apos;s corners A, B and C with their coordinates, as %1 (x) and %2 (y) of A, and so on. The corners keep their letters.</extracomment>
        <translation>المثلث ⁦A (%1, %2)⁩، ⁦B (%3, %4)⁩، ⁦C (%5, %6)⁩.</translation>
    </message>
    <message>
        <source>Axes from %1 to %2 across and from %3 to %4 up, in units of 10 to the power %5.</source>
        <extracomment>The axes&apos; labelled range across (%1 to %2) and up (%3 to %4); the labels count in units of 10 to the power %5.</extracomment>
        <translation>المحوران من ⁦%1⁩ إلى ⁦%2⁩ أفقيًا ومن ⁦%3⁩ إلى ⁦%4⁩ رأسيًا، بوحدات 10 أس ⁦%5⁩.</translation>
    </message>
    <message>
        <source>Axes from %1 to %2 across and from %3 to %4 up, in units of 10 to the power %5 across and %6 up.</source>
        <extracomment>The same with a power of ten across (%5) and another up (%6).</extracomment>
        <translation>المحوران من ⁦%1⁩ إلى ⁦%2⁩ أفقيًا ومن ⁦%3⁩ إلى ⁦%4⁩ رأسيًا، بوحدات 10 أس ⁦%5⁩ أفقيًا و10 أس ⁦%6⁩ رأسيًا.</translation>
    </message>
    <message>
        <source>angle %1 degrees</source>
        <extracomment>The rotation&apos;s angle, in degrees.</extracomment>
        <translation>الزاوية ⁦%1°⁩</translation>
    </message>
    <message>
        <source>x stretch %1</source>
        <extracomment>The flip stretches x by this factor, from 1 through 0 to -1.</extracomment>
        <translation>التمدد في ⁦x⁩: ⁦%1⁩</translation>
    </message>
    <message>
        <source>factor %1</source>
        <extracomment>The scaling&apos;s factor.</extracomment>
        <translation>النسبة ⁦%1⁩</translation>
    </message>
    <message>
        <source>%1, frame %2 of %3, %4, %5.</source>
        <extracomment>%1 the movie (Rotation, Flip, Scaling), %2 the frame, %3 the movie&apos;s frames, %4 its angle, stretch or factor, %5 how it changes areas.</extracomment>
        <translation>%1، الإطار %2 من %3، %4، %5.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Two views named in a list: &quot;unit square and corner names&quot;.</extracomment>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>More views before the last two: &quot;unit vectors, unit square and corner names&quot;.</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>Shown: %1.</source>
        <extracomment>The views shown over the picture, as a list.</extracomment>
        <translation>المعروض: %1.</translation>
    </message>
    <message>
        <source>area × %1, turned over</source>
        <extracomment>How a frame changes areas, multiplying them by %1, and from the flip&apos;s frame 21 on turning the triangle over (its orientation reversed).</extracomment>
        <translation>المساحة × %1، والمثلث مقلوب</translation>
    </message>
    <message>
        <source>area × %1</source>
        <translation>المساحة × %1</translation>
    </message>
    <message>
        <source>Nothing is drawn yet.</source>
        <translation>لم يُرسم شيء بعد.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>متوقف مؤقتًا.</translation>
    </message>
    <message>
        <source>The movies have ended. %1</source>
        <extracomment>%1 is the triangle&apos;s corners as the run has left them.</extracomment>
        <translation>انتهت الأفلام. %1</translation>
    </message>
    <message>
        <source>Resumed. %1</source>
        <extracomment>Said when the movies go on after a pause; %1 is the picture&apos;s description.</extracomment>
        <translation>استُؤنف. %1</translation>
    </message>
    <message>
        <source>Your Map</source>
        <extracomment>The window where the class types its own map, and the movie that plays the map: the name the menu&apos;s &quot;Your Map…&quot; and --help give it</extracomment>
        <translation>تحويلك</translation>
    </message>
    <message>
        <source>t %1</source>
        <extracomment>The class&apos;s own map: how far the movie has come from the identity to the map, from 0 to 1.</extracomment>
        <translation>⁦t %1⁩</translation>
    </message>
    <message>
        <source>One eigen line, which is both the kernel and the image: it goes to 0.</source>
        <extracomment>A singular map whose kernel is its image (a shear onto a line, squashed once more): the plane goes onto that line, and the line itself to the origin.</extracomment>
        <translation>مستقيم واحد من المتجهات الذاتية، وهو النواة والصورة معًا: يُرسَل إلى 0.</translation>
    </message>
    <message>
        <source>One eigen line, eigenvalue %1.</source>
        <extracomment>The one line through the origin that the map keeps, with its eigenvalue %1.</extracomment>
        <translation>مستقيم واحد من المتجهات الذاتية، القيمة الذاتية ⁦%1⁩.</translation>
    </message>
    <message>
        <source>The kernel, which goes to 0, and the image, eigenvalue %1.</source>
        <extracomment>A singular map: the line that goes to the origin (its kernel), and the line it maps the plane onto (its image), which it multiplies by the eigenvalue %1.</extracomment>
        <translation>النواة، وتُرسَل إلى 0، والصورة، القيمة الذاتية ⁦%1⁩.</translation>
    </message>
    <message>
        <source>Two eigen lines, eigenvalues %1 and %2.</source>
        <extracomment>The two lines through the origin that the map keeps, with their eigenvalues, the smaller first.</extracomment>
        <translation>مستقيمان من المتجهات الذاتية، القيمتان الذاتيتان ⁦%1⁩ و⁦%2⁩.</translation>
    </message>
    <message>
        <source>Every line stays.</source>
        <extracomment>The identity or a uniform scaling: every line through the origin is mapped onto itself.</extracomment>
        <translation>يبقى كل مستقيم في مكانه.</translation>
    </message>
    <message>
        <source>Every line is turned.</source>
        <extracomment>No real eigenvalue: no line through the origin is mapped onto itself.</extracomment>
        <translation>كل مستقيم يدور.</translation>
    </message>
    <message>
        <source>Every line goes to 0.</source>
        <extracomment>The zero map: every point goes to the origin.</extracomment>
        <translation>كل مستقيم يُرسَل إلى 0.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Space</source>
        <extracomment>A key&apos;s name, as the menu shows it beside its entry</extracomment>
        <translation>مسافة</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>A key&apos;s name, as the menu shows it beside its entry: the right arrow</extracomment>
        <translation>اليمين</translation>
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
        <translation>قائمة الصورة</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>نسخ الصورة</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>حفظ الصورة…</translation>
    </message>
    <message>
        <source>Save Movies as GIF…</source>
        <translation>حفظ الأفلام بصيغة GIF…</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>The menu&apos;s part of the views over the picture and the &quot;Numbers&quot; window.</extracomment>
        <translation>إظهار</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>الإطار التالي</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>Show Numbers</source>
        <translation>إظهار الأعداد</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>The picture&apos;s menu, as a screen reader names it</extracomment>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>حفظ الصورة</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>صور PNG (*.png)</translation>
    </message>
    <message>
        <source>Save Movies as GIF</source>
        <translation>حفظ الأفلام بصيغة GIF</translation>
    </message>
    <message>
        <source>GIF animations (*.gif)</source>
        <translation>رسوم GIF متحركة (*.gif)</translation>
    </message>
    <message>
        <source>Copy Link to This Moment</source>
        <translation>نسخ رابط هذه اللحظة</translation>
    </message>
    <message>
        <source>Your Map…</source>
        <extracomment>The drawing window&apos;s menu: shows or hides the window where the class types its own map</extracomment>
        <translation>تحويلك…</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>The drawing window&apos;s menu: hear the followed corner of every frame, on or off</extracomment>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Sound Follows Corner %1</source>
        <extracomment>The drawing window&apos;s menu: which corner of the triangle &quot;Sound&quot; follows; %1 is A, B or C</extracomment>
        <translation>الصوت يتبع الرأس %1</translation>
    </message>
    <message>
        <source>Save Sound…</source>
        <extracomment>The picture&apos;s menu: what &quot;Sound&quot; makes of a run, saved as a WAV file</extracomment>
        <translation>حفظ الصوت…</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>the platform &apos;%1&apos; could not start</source>
        <translation>تعذّر بدء المنصة ⁦&apos;%1&apos;⁩</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>لم يُضبط ⁦DISPLAY⁩</translation>
    </message>
    <message>
        <source>cannot connect to the display &apos;%1&apos;</source>
        <translation>تعذّر الاتصال بالشاشة ⁦&apos;%1&apos;⁩</translation>
    </message>
    <message>
        <source>Recording the movies…</source>
        <translation>جارٍ تسجيل الأفلام…</translation>
    </message>
    <message>
        <source>cannot record %1: %2</source>
        <extracomment>The recorder, which records the movies into the GIF file %1, did not run; %2 says why. Not the same failure as &quot;cannot write&quot;: nothing was recorded.</extracomment>
        <translation>تعذّر تسجيل الأفلام في ⁦%1⁩: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>The file %1 could not be written; %2 says why. Not the same failure as &quot;cannot record&quot;.</extracomment>
        <translation>تعذّرت كتابة ⁦%1⁩: %2</translation>
    </message>
    <message>
        <source>the movies could not be recorded: %1</source>
        <translation>تعذّر تسجيل الأفلام: %1</translation>
    </message>
    <message>
        <source>the movies could not be recorded: the recorder did not start</source>
        <translation>تعذّر تسجيل الأفلام: لم يبدأ برنامج التسجيل</translation>
    </message>
    <message>
        <source>the windows need a display (%1); to export without one, use --triangle FILE.png or --movies FILE.gif</source>
        <extracomment>%1 says why there is no display</extracomment>
        <translation>تحتاج النافذتان إلى شاشة (%1)؛ للتصدير من دونها استخدم ⁦--triangle FILE.png⁩ أو ⁦--movies FILE.gif⁩</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>Numbers</source>
        <translation>الأعداد</translation>
    </message>
    <message>
        <source>angle</source>
        <extracomment>The rotation&apos;s angle, in the &quot;Numbers&quot; window</extracomment>
        <translation>الزاوية</translation>
    </message>
    <message>
        <source>x stretch</source>
        <extracomment>The flip&apos;s parameter: how far the x axis is stretched</extracomment>
        <translation>تمدد x</translation>
    </message>
    <message>
        <source>factor</source>
        <extracomment>The scaling&apos;s parameter</extracomment>
        <translation>النسبة</translation>
    </message>
    <message>
        <source>matrix</source>
        <extracomment>The frame&apos;s 3 x 3 matrix, by rows</extracomment>
        <translation>المصفوفة</translation>
    </message>
    <message>
        <source>det</source>
        <extracomment>The matrix&apos;s determinant: det, as textbooks print it, in every language</extracomment>
        <translation>det</translation>
    </message>
    <message>
        <source>corner</source>
        <extracomment>The heading of the corners&apos; lines: A, B and C follow</extracomment>
        <translation>الرأس</translation>
    </message>
    <message>
        <source>column  row</source>
        <extracomment>The heading of the corners&apos; pixel place, over a column of 6 and one of 4 characters</extracomment>
        <translation>العمود  الصف</translation>
    </message>
    <message>
        <source>orientation kept</source>
        <translation>التوجيه محفوظ</translation>
    </message>
    <message>
        <source>orientation reversed</source>
        <translation>التوجيه معكوس</translation>
    </message>
    <message>
        <source>no area left</source>
        <translation>لا مساحة</translation>
    </message>
    <message>
        <source>%1 rad</source>
        <translation>%1 راديان</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>frame %1 of %2</source>
        <translation>الإطار %1 من %2</translation>
    </message>
    <message>
        <source>Nothing is drawn yet: press &quot;Triangle&quot;.</source>
        <extracomment>&quot;Triangle&quot; is the button&apos;s name, which stays in English</extracomment>
        <translation>لم يُرسم شيء بعد: اضغط «Triangle».</translation>
    </message>
    <message>
        <source>The base triangle, as the next &quot;Movies&quot; starts from it</source>
        <extracomment>&quot;Movies&quot; is the button&apos;s name, which stays in English</extracomment>
        <translation>المثلث الأساسي، الذي يبدأ منه «Movies» التالي</translation>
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
        <translation>%1 ملّي ثانية للإطار (max)</translation>
    </message>
    <message>
        <source>%1 ms a frame (min)</source>
        <translation>%1 ملّي ثانية للإطار (min)</translation>
    </message>
    <message>
        <source>%1 ms a frame</source>
        <translation>%1 ملّي ثانية للإطار</translation>
    </message>
    <message>
        <source>Down is slower.</source>
        <extracomment>The speed slider&apos;s description: moving it down makes the movies slower.</extracomment>
        <translation>إلى الأسفل أبطأ.</translation>
    </message>
    <message>
        <source>%1, slower</source>
        <extracomment>%1 is the pace, as &quot;100 ms a frame&quot;: said after a key has moved the slider.</extracomment>
        <translation>%1، أبطأ</translation>
    </message>
    <message>
        <source>%1, faster</source>
        <translation>%1، أسرع</translation>
    </message>
    <message>
        <source>%1, already the fastest</source>
        <extracomment>%1 is the pace: said when a key cannot move the slider further.</extracomment>
        <translation>%1، الأسرع بالفعل</translation>
    </message>
    <message>
        <source>%1, already the slowest</source>
        <translation>%1، الأبطأ بالفعل</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>GeoMovies cannot run here: this browser has no WebAssembly.</source>
        <translation>لا يمكن تشغيل GeoMovies هنا: هذا المتصفح بلا WebAssembly.</translation>
    </message>
    <message>
        <source>GeoMovies is starting…</source>
        <translation>يبدأ GeoMovies…</translation>
    </message>
    <message>
        <source>GeoMovies could not start: its program file geomovies.js did not load.</source>
        <translation>تعذّر بدء ⁦GeoMovies⁩: لم يُحمَّل ملف برنامجه ⁦geomovies.js⁩.</translation>
    </message>
    <message>
        <source>GeoMovies stopped: %1.</source>
        <extracomment>What stopped the program is the browser&apos;s own words, in its language</extracomment>
        <translation>توقّف GeoMovies: %1.</translation>
    </message>
    <message>
        <source>GeoMovies could not start: its program file geomovies.wasm did not load.</source>
        <translation>تعذّر بدء ⁦GeoMovies⁩: لم يُحمَّل ملف برنامجه ⁦geomovies.wasm⁩.</translation>
    </message>
    <message>
        <source>Language </source>
        <extracomment>The label before the list of languages, each under its own name; the blank parts it from the list</extracomment>
        <translation>اللغة </translation>
    </message>
    <message>
        <source>the picture could not be made a PNG</source>
        <translation>تعذّر تحويل الصورة إلى PNG</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>The program has ended.</source>
        <translation>انتهى البرنامج.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>البدء من جديد</translation>
    </message>
    <message>
        <source>Recording</source>
        <extracomment>The recording&apos;s progress bar, as a screen reader names it</extracomment>
        <translation>التسجيل</translation>
    </message>
    <message>
        <source>Zoom </source>
        <extracomment>The label before the choice of 1 × to 4 ×; the blank parts it from the choice</extracomment>
        <translation>التكبير </translation>
    </message>
    <message>
        <source>The link&apos;s &quot;%1&quot; cannot be read, so it is left out.</source>
        <extracomment>A notice on the page: %1 is the field&apos;s name as the link has it (&quot;at&quot;, &quot;show&quot;, &quot;speed&quot;)</extracomment>
        <translation>تعذّرت قراءة «%1» في الرابط، فتُرك.</translation>
    </message>
    <message>
        <source>The link is too long to read, so the page opens as it always does.</source>
        <translation>الرابط أطول من أن يُقرأ، فتُفتح الصفحة كعادتها.</translation>
    </message>
    <message>
        <source>The page&apos;s frame does not let it copy: the frame needs allow=&quot;clipboard-write&quot;.</source>
        <extracomment>The page stands in another page&apos;s frame, which does not let it copy</extracomment>
        <translation>إطار الصفحة لا يسمح لها بالنسخ: يحتاج الإطار إلى ⁦allow=&quot;clipboard-write&quot;⁩.</translation>
    </message>
    <message>
        <source>The link could not be copied: %1</source>
        <translation>تعذّر نسخ الرابط: %1</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>no sound device; Sound stays silent</source>
        <extracomment>Said once, on the command line&apos;s error output, when &quot;Sound&quot; is turned on with no sound device</extracomment>
        <translation>لا يوجد جهاز صوت؛ يبقى الصوت صامتًا</translation>
    </message>
    <message>
        <source>Sound cannot be loaded: %1</source>
        <extracomment>Said once, on the command line&apos;s error output, when &quot;Sound&quot; is turned on and the program&apos;s player of sound cannot be loaded (a broken install); %1 is the system&apos;s own reason, in English</extracomment>
        <translation>تعذّر تحميل الصوت: ⁦%1⁩</translation>
    </message>
</context>
<context>
    <name>Views</name>
    <message>
        <source>Unit Vectors</source>
        <translation>متجهات الوحدة</translation>
    </message>
    <message>
        <source>unit vectors</source>
        <translation>متجهات الوحدة</translation>
    </message>
    <message>
        <source>Unit Square</source>
        <translation>مربع الوحدة</translation>
    </message>
    <message>
        <source>unit square</source>
        <translation>مربع الوحدة</translation>
    </message>
    <message>
        <source>Corner Names</source>
        <translation>أسماء الرؤوس</translation>
    </message>
    <message>
        <source>corner names</source>
        <translation>أسماء الرؤوس</translation>
    </message>
    <message>
        <source>Corner Paths</source>
        <translation>مسارات الرؤوس</translation>
    </message>
    <message>
        <source>corner paths</source>
        <translation>مسارات الرؤوس</translation>
    </message>
    <message>
        <source>Eigen Lines</source>
        <translation>مستقيمات المتجهات الذاتية</translation>
    </message>
    <message>
        <source>eigen lines</source>
        <translation>مستقيمات المتجهات الذاتية</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Yes: the determinant is negative.</source>
        <extracomment>An answer on a worksheet: the triangle&apos;s corners go round the other way</extracomment>
        <translation>نعم: المحدِّد سالب.</translation>
    </message>
    <message>
        <source>No: the determinant is positive.</source>
        <extracomment>An answer on a worksheet: the triangle keeps its orientation</extracomment>
        <translation>لا: المحدِّد موجب.</translation>
    </message>
    <message>
        <source>Neither: the determinant is 0, the triangle has no area left.</source>
        <extracomment>An answer on a worksheet: the triangle is squeezed flat, so it is neither way round</extracomment>
        <translation>لا هذا ولا ذاك: المحدِّد يساوي 0، ولم تبقَ للمثلث مساحة.</translation>
    </message>
    <message>
        <source>Worksheet: moving a triangle with a matrix</source>
        <extracomment>The title on a worksheet&apos;s first page</extracomment>
        <translation>ورقة عمل: تحويل مثلث بمصفوفة</translation>
    </message>
    <message>
        <source>Name:</source>
        <extracomment>Where a pupil writes their name on a worksheet</extracomment>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Matrix:</source>
        <extracomment>The label before a frame&apos;s 2 x 2 matrix on a worksheet</extracomment>
        <translation>المصفوفة:</translation>
    </message>
    <message>
        <source>Where does %1 go?</source>
        <extracomment>A worksheet&apos;s question under a blank: %1 is a corner&apos;s letter (A, B or C), which stays</extracomment>
        <translation>إلى أين يذهب %1؟</translation>
    </message>
    <message>
        <source>What is the determinant?</source>
        <extracomment>A worksheet&apos;s question under a blank: the determinant of the frame&apos;s matrix</extracomment>
        <translation>ما قيمة المحدِّد؟</translation>
    </message>
    <message>
        <source>Is the triangle turned over?</source>
        <extracomment>A worksheet&apos;s question: whether the corners A, B, C now go round the other way</extracomment>
        <translation>هل انعكس توجيه المثلث؟</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>The heading of a worksheet&apos;s answer pages</extracomment>
        <translation>الإجابات</translation>
    </message>
    <message>
        <source>(%1, %2)</source>
        <extracomment>A point&apos;s coordinates on a worksheet: %1 is x, %2 is y; with a decimal comma, a textbook separates them otherwise</extracomment>
        <translation>(%1، %2)</translation>
    </message>
    <message>
        <source>%1, frame %2 of %3</source>
        <extracomment>A moment&apos;s title on a worksheet: %1 is the movie&apos;s name, %2 the frame, %3 the movie&apos;s frames</extracomment>
        <translation>%1، الإطار %2 من %3</translation>
    </message>
    <message>
        <source>The map takes the triangle %1, %2, %3.</source>
        <extracomment>On a worksheet, before the matrix: %1, %2 and %3 are the corners with their coordinates, &quot;A (6, 2)&quot;</extracomment>
        <translation>يُطبَّق التحويل على المثلث %1، %2، %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a moment: write the movie and the frame, such as flip:21.</source>
        <extracomment>In the worksheet&apos;s dialog: %1 is what was typed; the movies&apos; words stay in English</extracomment>
        <translation>«%1» ليست لحظة: اكتب الفيلم والإطار، مثل ⁦flip:21⁩.</translation>
    </message>
    <message>
        <source>Write 1 to %1 moments, comma-separated.</source>
        <extracomment>In the worksheet&apos;s dialog</extracomment>
        <translation>اكتب من 1 إلى %1 لحظة مفصولة بفواصل.</translation>
    </message>
    <message>
        <source>Print Worksheet</source>
        <extracomment>The title of the dialog that &quot;Print Worksheet…&quot; opens</extracomment>
        <translation>طباعة ورقة عمل</translation>
    </message>
    <message>
        <source>Moments, comma-separated (rotation:25,flip:21,scaling:20):</source>
        <extracomment>The label of the worksheet dialog&apos;s list of moments; the movies&apos; words stay in English</extracomment>
        <translation>اللحظات مفصولة بفواصل (⁦rotation:25,flip:21,scaling:20⁩):</translation>
    </message>
    <message>
        <source>With the answers</source>
        <extracomment>A choice in the worksheet&apos;s dialog: pages with the blanks filled in</extracomment>
        <translation>مع الإجابات</translation>
    </message>
    <message>
        <source>To true scale: one unit is 1 cm</source>
        <extracomment>A choice in the worksheet&apos;s dialog: the pictures so large that one unit of the axes is 1 cm on paper</extracomment>
        <translation>بالمقياس الحقيقي: الوحدة 1 سم</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <extracomment>A button of the worksheet&apos;s dialog</extracomment>
        <translation>حفظ بصيغة PDF…</translation>
    </message>
    <message>
        <source>Print…</source>
        <extracomment>A button of the worksheet&apos;s dialog
----------
The print view&apos;s button, which opens the browser&apos;s own print dialog</extracomment>
        <translation>طباعة…</translation>
    </message>
    <message>
        <source>Print Worksheet…</source>
        <extracomment>The drawing window&apos;s menu: a worksheet of chosen moments, as a PDF or on paper</extracomment>
        <translation>طباعة ورقة عمل…</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>حفظ ورقة العمل بصيغة PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>مستندات PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The worksheet could not be printed: %1</source>
        <extracomment>When the printer cannot take the worksheet: %1 is the system&apos;s own words</extracomment>
        <translation>تعذّرت طباعة ورقة العمل: %1</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <extracomment>A button of the worksheet&apos;s dialog: the page&apos;s link to the sheet, for a colleague</extracomment>
        <translation>نسخ الرابط</translation>
    </message>
</context>
<context>
    <name>YourMap</name>
    <message>
        <source>The entry %1 is empty: it takes a whole number, a decimal such as %2 or a fraction such as 3/4.</source>
        <extracomment>%1 is the entry&apos;s name (a, b, c or d, as the map (x, y) -&gt; (a x + b y, c x + d y) names them, or a ready-made map&apos;s k, s or θ); %2 is the decimal -0.75 with the language&apos;s decimal sign. Any of these three forms may be typed.</extracomment>
        <translation>العنصر ⁦%1⁩ فارغ: اكتب عددًا صحيحًا أو عددًا عشريًا مثل ⁦%2⁩ أو كسرًا مثل ⁦3/4⁩.</translation>
    </message>
    <message>
        <source>The entry %1 takes a whole number, a decimal such as %2 or a fraction such as 3/4.</source>
        <extracomment>As above, for an entry that is none of the three forms.</extracomment>
        <translation>يجب أن يكون العنصر ⁦%1⁩ عددًا صحيحًا أو عددًا عشريًا مثل ⁦%2⁩ أو كسرًا مثل ⁦3/4⁩.</translation>
    </message>
    <message>
        <source>The entry %1 has 0 below the fraction line, and a fraction cannot have 0 there.</source>
        <extracomment>%1 is the entry&apos;s name; the pupil typed a fraction such as 1/0.</extracomment>
        <translation>في العنصر ⁦%1⁩ يوجد 0 تحت خط الكسر، والكسر لا يمكن أن يكون مقامه 0.</translation>
    </message>
    <message>
        <source>The entry %1 takes a number between −1000 and 1000.</source>
        <extracomment>%1 is the entry&apos;s name; larger numbers would carry the triangle out of the picture.</extracomment>
        <translation>يجب أن يكون العنصر ⁦%1⁩ عددًا بين ⁦−1000⁩ و⁦1000⁩.</translation>
    </message>
    <message>
        <source>The entry %1 takes a decimal with at most 6 decimal places or a fraction whose denominator is at most 1000000.</source>
        <extracomment>%1 is the entry&apos;s name; the pupil typed a number too fine, such as 0.1234567 or 1/3000000.</extracomment>
        <translation>يجب أن يكون العنصر ⁦%1⁩ عددًا عشريًا بست منازل عشرية على الأكثر أو كسرًا مقامه ⁦1000000⁩ على الأكثر.</translation>
    </message>
    <message>
        <source>Shear along the x-axis by k</source>
        <extracomment>A ready-made map: (x, y) -&gt; (x + k y, y); k is its parameter, typed beside it.</extracomment>
        <translation>قص على امتداد محور السينات بمعامل ⁦k⁩</translation>
    </message>
    <message>
        <source>Reflection in the line y = x</source>
        <translation>انعكاس في المستقيم ⁦y = x⁩</translation>
    </message>
    <message>
        <source>Reflection in the x-axis</source>
        <translation>انعكاس في محور السينات</translation>
    </message>
    <message>
        <source>Projection onto the x-axis</source>
        <translation>إسقاط على محور السينات</translation>
    </message>
    <message>
        <source>Stretch along the x-axis by s</source>
        <extracomment>A ready-made map: (x, y) -&gt; (s x, y); s is its parameter.</extracomment>
        <translation>تمدد على امتداد محور السينات بمعامل ⁦s⁩</translation>
    </message>
    <message>
        <source>Half turn</source>
        <extracomment>A ready-made map: the rotation by 180 degrees, (x, y) -&gt; (-x, -y).</extracomment>
        <translation>نصف دورة</translation>
    </message>
    <message>
        <source>Singular map onto the line y = 2x</source>
        <extracomment>A ready-made map: (x, y) -&gt; (x + 2y, 2x + 4y), which flattens the plane onto the line y = 2x.</extracomment>
        <translation>تحويل منفرد على المستقيم ⁦y = 2x⁩</translation>
    </message>
    <message>
        <source>Rotation by θ degrees</source>
        <extracomment>A ready-made map: the rotation by θ degrees anticlockwise; θ is its parameter.</extracomment>
        <translation>دوران بزاوية ⁦θ⁩ درجة</translation>
    </message>
    <message>
        <source>x = 0 (the y-axis)</source>
        <extracomment>The line x = 0 in a map&apos;s name, where it reflects, shears, projects or flattens.</extracomment>
        <translation>⁦x = 0⁩ (محور الصادات)</translation>
    </message>
    <message>
        <source>y = 0 (the x-axis)</source>
        <extracomment>The line y = 0 in a map&apos;s name.</extracomment>
        <translation>⁦y = 0⁩ (محور السينات)</translation>
    </message>
    <message>
        <source>The rotation by %1°</source>
        <extracomment>The rotation by 90°, 180° or 270° anticlockwise about the origin, or a ready-made rotation by the degrees it was given (22.5, with the language&apos;s decimal sign).</extracomment>
        <translation>الدوران بزاوية ⁦%1°⁩</translation>
    </message>
    <message>
        <source>A rotation by %1°, cos = %2, sin = %3</source>
        <extracomment>A rotation by %1 degrees anticlockwise, %1 rounded; %2 and %3 are its exact cosine and sine, as fractions: &quot;A rotation by 53.13010235415598°, cos = 3/5, sin = 4/5&quot;.</extracomment>
        <translation>دوران بزاوية ⁦%1°⁩، جتا = ⁦%2⁩، جا = ⁦%3⁩</translation>
    </message>
    <message>
        <source>A reflection in %1</source>
        <extracomment>A reflection in a line through the origin; %1 is the line, &quot;y = x&quot; or &quot;y = 0 (the x-axis)&quot;.</extracomment>
        <translation>انعكاس في المستقيم %1</translation>
    </message>
    <message>
        <source>A reflection in %1 along %2</source>
        <extracomment>A slanting reflection: in the line %1, points moving parallel to the line %2.</extracomment>
        <translation>انعكاس مائل في المستقيم %1 باتجاه المستقيم %2</translation>
    </message>
    <message>
        <source>A uniform scaling by %1</source>
        <extracomment>(x, y) -&gt; (s x, s y), %1 being s.</extracomment>
        <translation>تحاكٍ بنسبة ⁦%1⁩</translation>
    </message>
    <message>
        <source>A stretch by %1 along the x-axis</source>
        <extracomment>(x, y) -&gt; (s x, y), %1 being s.</extracomment>
        <translation>تمدد بمعامل ⁦%1⁩ على امتداد محور السينات</translation>
    </message>
    <message>
        <source>A stretch by %1 along the y-axis</source>
        <extracomment>(x, y) -&gt; (x, s y), %1 being s.</extracomment>
        <translation>تمدد بمعامل ⁦%1⁩ على امتداد محور الصادات</translation>
    </message>
    <message>
        <source>A stretch by %1 along the x-axis and %2 along the y-axis</source>
        <extracomment>(x, y) -&gt; (s x, t y), %1 being s and %2 t.</extracomment>
        <translation>تمدد بمعامل ⁦%1⁩ على امتداد محور السينات و⁦%2⁩ على امتداد محور الصادات</translation>
    </message>
    <message>
        <source>A shear along %1 by %2</source>
        <extracomment>A shear along the line %1 (its points stay), by the factor %2: a point at distance 1 from the line moves by %2 along it. &quot;A shear along y = 0 (the x-axis) by 2&quot;.</extracomment>
        <translation>قص على امتداد المستقيم %1 بمعامل ⁦%2⁩</translation>
    </message>
    <message>
        <source>The identity: every point stays where it is</source>
        <extracomment>The map that leaves every point where it is.</extracomment>
        <translation>التحويل المحايد: تبقى كل نقطة في مكانها</translation>
    </message>
    <message>
        <source>The zero map: every point goes to the origin</source>
        <extracomment>The map with all four entries 0.</extracomment>
        <translation>التحويل الصفري: تذهب كل نقطة إلى نقطة الأصل</translation>
    </message>
    <message>
        <source>A projection onto %1 along %2</source>
        <extracomment>A map of rank 1 with M² = M: every point goes along the line %2 onto the line %1, and the points of %1 stay.</extracomment>
        <translation>إسقاط على المستقيم %1 باتجاه المستقيم %2</translation>
    </message>
    <message>
        <source>A singular map onto %1</source>
        <extracomment>A map of rank 1 that is not a projection: it flattens the plane onto the line %1.</extracomment>
        <translation>تحويل منفرد على المستقيم %1</translation>
    </message>
    <message>
        <source>A linear map</source>
        <extracomment>A map that is none of the kinds above.</extracomment>
        <translation>تحويل خطي</translation>
    </message>
    <message>
        <source>det = 0: areas flattened to nothing</source>
        <extracomment>The determinant 0: the triangle is flattened to a segment or a point.</extracomment>
        <translation>⁦det = 0⁩: تنعدم المساحات</translation>
    </message>
    <message>
        <source>det = 1: areas kept, orientation kept</source>
        <extracomment>The determinant 1: areas stay the same, and the triangle keeps its orientation.</extracomment>
        <translation>⁦det = 1⁩: المساحات محفوظة، والتوجيه محفوظ</translation>
    </message>
    <message>
        <source>det = −1: areas kept, orientation reversed</source>
        <extracomment>The determinant −1: areas stay the same, and the triangle is turned over (ABC runs the other way round).</extracomment>
        <translation>⁦det = −1⁩: المساحات محفوظة، والتوجيه معكوس</translation>
    </message>
    <message>
        <source>det = %1: areas multiplied by %1, orientation kept</source>
        <extracomment>%1 is the determinant, a positive fraction or whole number other than 1.</extracomment>
        <translation>⁦det = %1⁩: تُضرب المساحات في ⁦%1⁩، والتوجيه محفوظ</translation>
    </message>
    <message>
        <source>det = %1: areas multiplied by %2, orientation reversed</source>
        <extracomment>%1 is the determinant, negative, and %2 the same without its sign.</extracomment>
        <translation>⁦det = %1⁩: تُضرب المساحات في ⁦%2⁩، والتوجيه معكوس</translation>
    </message>
    <message>
        <source>Eigenvalues %1 and %2</source>
        <extracomment>Two different eigenvalues, %1 the smaller: &quot;Eigenvalues 2 and 3&quot;, &quot;Eigenvalues −√2 and √2&quot;.</extracomment>
        <translation>القيمتان الذاتيتان ⁦%1⁩ و⁦%2⁩</translation>
    </message>
    <message>
        <source>No real eigenvalue: every line through the origin is turned</source>
        <extracomment>The eigenvalues of a rotation other than by 0° or 180°, and of others like it: no line through the origin is mapped onto itself.</extracomment>
        <translation>لا توجد قيمة ذاتية حقيقية: كل مستقيم يمر بنقطة الأصل يدور</translation>
    </message>
    <message>
        <source>Eigenvalue %1, twice</source>
        <extracomment>One eigenvalue, a double root: &quot;Eigenvalue 1, twice&quot;.</extracomment>
        <translation>القيمة الذاتية ⁦%1⁩ مضاعفة</translation>
    </message>
    <message>
        <source>Eigenvalues %1 ± %2</source>
        <extracomment>Two eigenvalues with a square root, %1 ± %2: &quot;Eigenvalues 1 ± √2&quot;, &quot;Eigenvalues 3/2 ± √5/2&quot;.</extracomment>
        <translation>القيمتان الذاتيتان ⁦%1 ± %2⁩</translation>
    </message>
    <message>
        <source>Map %1 of %2: %3</source>
        <extracomment>Which map of a chain plays, %1 of %2, and its name %3; M1 plays first</extracomment>
        <translation>التحويل ⁦%1⁩ من ⁦%2⁩: %3</translation>
    </message>
</context>
<context>
    <name>YourMapWindow</name>
    <message>
        <source>(x, y) ↦ (a·x + b·y, c·x + d·y): the first column is where (1, 0) goes, the second where (0, 1) goes.</source>
        <extracomment>The line above the four entries: how the matrix is read</extracomment>
        <translation>⁦(x, y) ↦ (a·x + b·y, c·x + d·y)⁩: العمود الأول هو صورة ⁦(1, 0)⁩، والعمود الثاني هو صورة ⁦(0, 1)⁩.</translation>
    </message>
    <message>
        <source>Ready-made maps</source>
        <extracomment>The first entry of the ready-made maps: the map as typed</extracomment>
        <translation>تحويلات جاهزة</translation>
    </message>
    <message>
        <source>Parameter</source>
        <extracomment>The parameter of a ready-made map: the shear&apos;s k, the stretch&apos;s s, the rotation&apos;s angle</extracomment>
        <translation>الوسيط</translation>
    </message>
    <message>
        <source>Straight</source>
        <extracomment>The path from the identity to the map: every entry straight from I to M</extracomment>
        <translation>مستقيم</translation>
    </message>
    <message>
        <source>Turning</source>
        <extracomment>The path from the identity to the map: the turning part at an even pace</extracomment>
        <translation>بالدوران</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>المعكوس</translation>
    </message>
    <message>
        <source>The map</source>
        <extracomment>What the window says the map is: its kind, its determinant and its eigenvalues</extracomment>
        <translation>التحويل</translation>
    </message>
    <message>
        <source>%1, first column, top</source>
        <extracomment>The places of the four entries in the matrix, for a screen reader: %1 the entry&apos;s letter</extracomment>
        <translation>%1، العمود الأول، في الأعلى</translation>
    </message>
    <message>
        <source>%1, second column, top</source>
        <translation>%1، العمود الثاني، في الأعلى</translation>
    </message>
    <message>
        <source>%1, first column, bottom</source>
        <translation>%1، العمود الأول، في الأسفل</translation>
    </message>
    <message>
        <source>%1, second column, bottom</source>
        <translation>%1، العمود الثاني، في الأسفل</translation>
    </message>
    <message>
        <source>This map has no inverse: its determinant is 0, so it flattens the plane.</source>
        <extracomment>Inverse refused: the map flattens the plane, so no map can undo it</extracomment>
        <translation>ليس لهذا التحويل معكوس: محدِّده 0، فهو يسطّح المستوى.</translation>
    </message>
    <message>
        <source>The inverse&apos;s entries would lie beyond -1000 to 1000 or need a denominator above 1000000, so it cannot be played.</source>
        <extracomment>Inverse refused: its entries would lie beyond what an entry takes</extracomment>
        <translation>ستتجاوز عناصر المعكوس المدى من ⁦-1000⁩ إلى ⁦1000⁩ أو ستحتاج إلى مقام أكبر من ⁦1000000⁩، لذا لا يمكن تشغيله.</translation>
    </message>
    <message>
        <source>Map edited</source>
        <extracomment>The maps in a row, M1 first: which one the entries above edit</extracomment>
        <translation>التحويل المُعدَّل</translation>
    </message>
    <message>
        <source>Add Map</source>
        <extracomment>Adds a map after the last of the row, up to five</extracomment>
        <translation>إضافة تحويل</translation>
    </message>
    <message>
        <source>Remove Map</source>
        <extracomment>Takes the map edited out of the row</extracomment>
        <translation>إزالة التحويل</translation>
    </message>
    <message>
        <source>Swap with Next</source>
        <extracomment>The map edited and the one after it change places</extracomment>
        <translation>تبديل مع التالي</translation>
    </message>
    <message>
        <source>The product</source>
        <extracomment>What the window says of the maps in a row: their product, as a textbook writes it, and its name</extracomment>
        <translation>حاصل الضرب</translation>
    </message>
</context>
</TS>

// The command line of the real executable: help, version, usage errors, and what it says
// where there is no display.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/RunProgram.h"

using testprogram::RunGeomovies;

namespace {

// One row is one run of the program. The arguments are a list and not a joined string, so that an
// empty value stays an argument of its own, as the rows giving "" to --show and --sound-corner
// need.
struct BadArguments {
    QStringList arguments;
    // Looked for anywhere in the error output, so a row may hold only the telling part: once one
    // row has spelled out the full --size rule, '8001x500' needs just the option and the rejected
    // value.
    const char* saysWhat;  // a piece of the one line it prints
};

}  // namespace

// Compares the start and selected pieces of the help, whose wording may grow, but the whole of the
// version's output, which scripts can read as one line.
TEST(CommandLine, HelpAndVersionPrintAndEndWithStatusZero) {
    const testprogram::TRun help = RunGeomovies({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: geomovies [options]")) << help.out.toStdString();
    // Looks for each option together with its value's placeholder, so renaming either fails here.
    // The order in the help is not checked, and a new option is covered only once it is added to
    // this list.
    for (const char* option : {"--triangle <FILE.png>", "--movies <FILE.gif>", "--numbers <FILE.csv>", "--size <WxH>",
                               "--frame-time <MS>", "--at <MOVIE:FRAME>", "--show <VIEWS>", "--speed <N>",
                               "--lang <CODE>", "--zoom <N>", "--sound <FILE.wav>", "--sound-corner <CORNER>"})
        EXPECT_TRUE(help.out.contains(option)) << option;
    const testprogram::TRun version = RunGeomovies({"--version"});
    EXPECT_EQ(version.status, 0);
    // GEOMOVIES_VERSION has to be a string literal: a later test joins it to its neighbours at
    // compile time, which a number or a variable would not allow.
    EXPECT_EQ(version.out, QString("geomovies %1\n").arg(GEOMOVIES_VERSION));
    EXPECT_TRUE(version.err.isEmpty());
}

// Runs the program once for each row and holds it to the same contract: status 2, one line on
// standard error, nothing on standard output. Rows with no export, such as --speed 0, also fix an
// order: a missing display ends with status 1, so the arguments have to be judged before the
// display is looked for.
TEST(CommandLine, EachUsageErrorGivesStatusTwoAndOneLineNamingIt) {
    // Many rows sit just past a limit: 8001 where a size ends at 8000, flip:42 where the movie has
    // 41 frames, map:61 where a map has 60. Others fix how text is read: '0x500' is a width of 0
    // and no hexadecimal number, and a capital X does not separate the sides. With one map given,
    // map:2:30 is answered with the range 1 to 1, while map:6:30 is quoted back, five maps being
    // the most a command line takes.
    const BadArguments table[] = {
        {{"--colour"}, "Unknown option 'colour'"},
        {{"-x"}, "Unknown option 'x'"},
        {{"picture.png"}, "unexpected argument 'picture.png'"},
        {{"--triangle"}, "Missing value after '--triangle'"},
        {{"--movies"}, "Missing value after '--movies'"},
        {{"--triangle", "t.png", "--size"}, "Missing value after '--size'"},
        {{"--movies", "m.gif", "--frame-time"}, "Missing value after '--frame-time'"},
        {{"--triangle", "t.gif"}, "--triangle writes a .png file, not 't.gif'"},
        {{"--triangle", "picture"}, "--triangle writes a .png file"},
        {{"--movies", "m.png"}, "--movies writes a .gif file, not 'm.png'"},
        {{"--triangle", "t.png", "--movies", "m.gif"}, "only one of --triangle, --movies and --numbers"},
        {{"--movies", "m.gif", "--numbers", "n.csv"}, "only one of --triangle, --movies and --numbers"},
        {{"--numbers", "n.txt"}, "--numbers writes a .csv file, not 'n.txt'"},
        {{"--numbers", "n.csv", "--frame-time", "100"}, "--frame-time is for --movies"},
        {{"--triangle", "t.png", "--size", "500"}, "--size '500' is not WxH"},
        {{"--triangle", "t.png", "--size", "0x500"}, "--size '0x500' is not WxH with both from 1 to 8000"},
        {{"--triangle", "t.png", "--size", "8001x500"}, "--size '8001x500'"},
        {{"--triangle", "t.png", "--size", "500x-5"}, "--size '500x-5'"},
        {{"--triangle", "t.png", "--size", "500X500"}, "--size '500X500'"},
        {{"--size", "500x500"}, "--size is for --triangle, --movies or --numbers"},
        {{"--movies", "m.gif", "--frame-time", "75"}, "--frame-time '75' is not one of 50, 100, ... 500"},
        {{"--movies", "m.gif", "--frame-time", "550"}, "--frame-time '550'"},
        {{"--movies", "m.gif", "--frame-time", "0"}, "--frame-time '0'"},
        {{"--movies", "m.gif", "--frame-time", "fast"}, "--frame-time 'fast'"},
        {{"--triangle", "t.png", "--frame-time", "100"}, "--frame-time is for --movies"},
        {{"--sound", "s.wav", "--sound-corner"}, "Missing value after '--sound-corner'"},
        {{"--sound", "s.wav", "--sound-corner", "D"}, "--sound-corner 'D' is not A, B or C"},
        {{"--sound", "s.wav", "--sound-corner", "AB"}, "--sound-corner 'AB' is not A, B or C"},
        {{"--sound", "s.wav", "--sound-corner", ""}, "--sound-corner '' is not A, B or C"},
        {{"--movies", "m.gif", "--sound-corner", "B"}, "--sound-corner is for --sound or the windows"},
        {{"--numbers", "n.csv", "--sound-corner", "A"}, "--sound-corner is for --sound or the windows"},
        {{"--zoom"}, "Missing value after '--zoom'"},
        {{"--zoom", "0"}, "--zoom '0' is not one of 1, 2, 3, 4"},
        {{"--zoom", "5"}, "--zoom '5'"},
        {{"--zoom", "big"}, "--zoom 'big'"},
        {{"--triangle", "t.png", "--zoom", "2"}, "--zoom is for the windows, not for an export"},
        {{"--movies", "m.gif", "--at", "flip:21"}, "--at is for --triangle"},
        {{"--triangle", "t.png", "--at", "flip:42"},
         "--at 'flip:42' is not MOVIE:FRAME with rotation:1 to 100, flip:1 to 41, scaling:1 to 40 or map:1 to 60"},
        {{"--triangle", "t.png", "--at", "rotation:0"}, "--at 'rotation:0'"},
        {{"--triangle", "t.png", "--at", "scaling:-3"}, "--at 'scaling:-3'"},
        {{"--triangle", "t.png", "--at", "flip:2x"}, "--at 'flip:2x'"},
        {{"--triangle", "t.png", "--at", "turn:5"}, "--at 'turn:5'"},
        {{"--triangle", "t.png", "--at", "flip"}, "--at 'flip'"},
        {{"--numbers", "n.csv", "--show", "square"}, "--show is for --triangle, --movies or the windows"},
        {{"--numbers", "n.csv", "--at", "flip:2"}, "--at is for --triangle or the windows"},
        {{"--movies", "m.gif", "--speed", "2"}, "--speed is for the windows; --movies takes --frame-time"},
        {{"--speed", "0"}, "--speed '0' is not a position from 1 to 10"},
        {{"--speed", "11"}, "--speed '11'"},
        {{"--speed", "fast"}, "--speed 'fast'"},
        {{"--at", "flip:99"}, "--at 'flip:99' is not MOVIE:FRAME"},
        {{"--triangle", "t.png", "--show", "square,circle"},
         "--show 'square,circle' is not a comma-separated list of vectors, square, names, paths"},
        {{"--movies", "m.gif", "--show", "names,names"}, "--show 'names,names'"},
        {{"--movies", "m.gif", "--show", ""}, "--show ''"},
        {{"--movies", "m.gif", "--show", "vectors,"}, "--show 'vectors,'"},
        {{"--map", "1/0,0,0,1", "--describe"},
         "--map '1/0,0,0,1' is not a,b,c,d or a ready-made map: The entry a has 0"},
        {{"--map", "1,2,abc,1", "--describe"}, "The entry c takes a whole number"},
        {{"--map", "1,2,3", "--describe"}, "The entry d is empty"},
        {{"--map", "1001,0,0,1", "--describe"}, "The entry a takes a number between"},
        {{"--map", "0x10,0,0,1", "--describe"}, "The entry a takes a whole number"},
        {{"--map", "rotation:abc", "--describe"}, "--map 'rotation:abc'"},
        {{"--map", "1,0,0,1", "--path", "sideways"}, "--path 'sideways' is not straight or turning"},
        {{"--path", "turning"}, "--path is for --map"},
        {{"--describe"}, "--describe is for --map"},
        {{"--map", "1,0,0,1", "--describe", "--numbers", "n.csv"}, "--describe prints; it goes with no export"},
        {{"--triangle", "t.png", "--at", "map:30"}, "--at map:FRAME is for --map"},
        {{"--triangle", "t.png", "--at", "flip:3", "--map", "1,0,0,1"}, "with --map, --at takes map:1 to 60"},
        {{"--triangle", "t.png", "--at", "map:61", "--map", "1,0,0,1"}, "--at 'map:61'"},
        {{"--triangle", "t.png", "--at", "map:2:30", "--map", "1,0,0,1"},
         "--at map:MAP:FRAME takes a map from 1 to 1 and a frame from 1 to 60"},
        {{"--triangle", "t.png", "--at", "map:6:30", "--map", "1,0,0,1"}, "--at 'map:6:30'"},
        {{"--triangle", "t.png", "--at", "map:0:30", "--map", "1,0,0,1"}, "--at 'map:0:30'"},
        {{"--triangle", "t.png", "--at", "flip:1:3"}, "--at 'flip:1:3'"},
        {{"--map", "1,0,0,1", "--map", "0,1,1,0", "--map", "1,0,0,1", "--map", "1,0,0,1", "--map", "1,0,0,1", "--map",
          "1,0,0,1", "--describe"},
         "--map is given at most 5 times, for 5 maps in a row"},
        {{"--map", "1,0,0,1", "--map", "1,2", "--describe"}, "--map '1,2' is not a,b,c,d"},
        {{"--map", "1,0,0,1", "--map", "0,1,1,0", "--map", "1,0,0,1", "--path", "turning", "--path", "straight",
          "--describe"},
         "--path is given once for all the maps or once for each of the 3"},
        {{"--map", "1,0,0,1", "--map", "0,1,1,0", "--path", "turning", "--path", "across", "--describe"},
         "--path 'across' is not straight or turning"},
    };
    for (const BadArguments& bad : table) {
        // The rows share the same assertions, so a failure's line number alone would not tell
        // which row broke; the trace adds its arguments to the message.
        SCOPED_TRACE(bad.arguments.join(' ').toStdString());
        const testprogram::TRun run = RunGeomovies(bad.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.startsWith("geomovies: ")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(bad.saysWhat)) << run.err.toStdString();
        // Exactly one newline means the message is a single, finished line. A second line, for
        // instance a warning or a usage text printed after it, fails the row.
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        // Holds for --describe too: with the maps 1,0,0,1 and 1,2 the first is valid, yet nothing
        // may be printed before the second has been checked.
        EXPECT_TRUE(run.out.isEmpty());
    }
}

// A language the program lacks gives way to English in one line; the table's numbers and
// header are the same in every language, byte for byte.
TEST(CommandLine, AnUnknownLanguageSaysSoAndTheTableIsTheSameInEveryLanguage) {
    // The directory and the three tables in it are deleted when this object goes out of scope, so
    // the files are read and compared within the test.
    QTemporaryDir dir;
    const QString plain = dir.filePath("c.csv"), german = dir.filePath("de.csv"), unknown = dir.filePath("xx.csv");
    // The second variable is copied before the first gets its language, so both start from the
    // same environment without a display and neither inherits the other's settings.
    QProcessEnvironment c = testprogram::WithoutDisplay(), de = c;
    c.insert("LANGUAGE", "C");
    c.insert("LANG", "C.UTF-8");
    // German writes a decimal comma, as the angle 53,13... in a later test shows. In a table
    // separated by commas that would split a number into two fields, which makes this language a
    // telling one to compare.
    de.insert("LANGUAGE", "de");
    de.insert("LANG", "de_DE.UTF-8");
    // Fatal when it fails, since without the written file the comparisons below would have nothing
    // to say.
    ASSERT_EQ(RunGeomovies({"--numbers", plain}, c).status, 0);
    ASSERT_EQ(RunGeomovies({"--numbers", german}, de).status, 0);
    const testprogram::TRun xx = RunGeomovies({"--numbers", unknown, "--lang", "xx"});
    // An unknown language is a notice and not a usage error: the run still ends with 0 and writes
    // its table, unlike the status 2 of a bad option value.
    EXPECT_EQ(xx.status, 0);
    EXPECT_EQ(xx.err, "geomovies: no language 'xx'; English it is\n");
    // Gives an empty array when the file can't be opened, which on its own would let two missing
    // files pass as equal.
    const auto bytes = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Needed before the two comparisons: with this table known to hold something, an empty or
    // unreadable one on the other side can't match it.
    EXPECT_FALSE(bytes(plain).isEmpty());
    EXPECT_EQ(bytes(german), bytes(plain));
    EXPECT_EQ(bytes(unknown), bytes(plain));
}

// The help and the messages speak the language asked for, by --lang or the system; the
// options and the values they name stay as they are typed.
TEST(CommandLine, HelpAndMessagesSpeakTheLanguage) {
    // One run and a piece of what it should say. The language comes from --lang among the
    // arguments, from the environment, or from both where the row tests which of them wins.
    struct Case {
        QStringList arguments;
        const char* language;  // LANGUAGE, or none
        const char* saysWhat;
        bool toStandardError;
    };
    // The row with --lang xx under a German environment expects English: an unknown choice does
    // not fall back to the system's language. It also has --lang after --help, so the language
    // must be settled before the help is printed. Option names, file names and values such as '9'
    // stay untranslated inside the translated sentences.
    const Case cases[] = {
        {{"--lang", "pl", "--help"}, nullptr, "J\u0119zyk dodanych okien", false},
        {{"--lang=de", "--help"}, nullptr, "Tasten in den Fenstern:", false},
        {{"--help"}, "fr", "Touches dans les fen\u00EAtres :", false},
        {{"--help", "--lang", "xx"}, "de", "Keys in the windows:", false},
        {{"--lang", "es", "--zoom", "9"}, nullptr, "geomovies: --zoom '9' no es uno de 1, 2, 3, 4\n", true},
        {{"--triangle", "t.gif"},
         "uk",
         "geomovies: --triangle \u0437\u0430\u043F\u0438\u0441\u0443\u0454 "
         "\u0444\u0430\u0439\u043B .png, \u0430 \u043D\u0435 't.gif'\n",
         true},
        {{"--lang", "pt-BR"},
         nullptr,
         "geomovies: as janelas precisam de uma tela (DISPLAY n\u00E3o est\u00E1 definido)",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QProcessEnvironment environment = testprogram::WithoutDisplay();
        // A null language leaves the variable as the base environment has it, so in those rows
        // only --lang makes the choice.
        if (c.language) environment.insert("LANGUAGE", QString::fromLatin1(c.language));
        const testprogram::TRun run = RunGeomovies(c.arguments, environment);
        // Only the stream the row names is searched. The exit status is left out because the rows
        // mix help, usage errors and a missing display, which end differently.
        const QString& said = c.toStandardError ? run.err : run.out;
        EXPECT_TRUE(said.contains(QString::fromUtf8(c.saysWhat))) << said.toStdString();
    }
}

// What Qt itself writes on the command line, the help's headings and the parser's errors,
// speaks the language too, in the words of Qt's own catalogue of it; English stays English.
TEST(CommandLine, QtsOwnHeadingsAndErrorsSpeakTheLanguage) {
    // Unlike the table before, a row fixes how the output begins, and may ask for a second piece
    // further on; a null there means that the beginning is enough.
    struct Case {
        QStringList arguments;
        const char* startsWith;
        const char* holds;  // also, or none
        bool toStandardError;
    };
    // The quotation marks are part of what is tested: English puts the option in single quotes,
    // the French and Polish texts in double ones. The help's arguments appear twice in a language
    // because a row has room for one further piece, here the options' heading and then the version
    // option's description.
    const Case cases[] = {
        {{"--lang=de", "--help"}, "Aufruf: geomovies [Optionen]\n", "\n\nOptionen:\n  -h, --help ", false},
        {{"--lang=de", "--help"}, "Aufruf:", "Zeigt Versionsinformation an.\n", false},
        {{"--lang", "fr", "--nope"}, "geomovies: Option inconnue \"nope\".\n", nullptr, true},
        {{"--lang", "pl", "--size"}, "geomovies: Brak warto\u015Bci po \"--size\".\n", nullptr, true},
        {{"--help"}, "Usage: geomovies [options]\n", "\n\nOptions:\n", false},
        {{"--help"}, "Usage:", "Displays version information.\n", false},
        {{"--nope"}, "geomovies: Unknown option 'nope'.\n", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const testprogram::TRun run = RunGeomovies(c.arguments, testprogram::WithoutDisplay());
        const QString& said = c.toStandardError ? run.err : run.out;
        // The status follows from the stream only because the rows here are either help, ending
        // with 0, or parser errors, ending with 2. A row for the missing display, which ends with
        // 1, would not fit this table.
        EXPECT_EQ(run.status, c.toStandardError ? 2 : 0);
        EXPECT_TRUE(said.startsWith(QString::fromUtf8(c.startsWith))) << said.toStdString();
        if (c.holds) {
            EXPECT_TRUE(said.contains(QString::fromUtf8(c.holds))) << said.toStdString();
        }
    }
    // --version stays one line in every language.
    EXPECT_EQ(RunGeomovies({"--lang", "ar", "--version"}, testprogram::WithoutDisplay()).out,
              "geomovies " GEOMOVIES_VERSION "\n");
}

// Covers two different failures: no display named at all, where the advice on exporting is
// compared word for word, and a display that is named but does not answer.
TEST(CommandLine, WithoutADisplayTheWindowsSayHowToExportAndEndWithStatusOne) {
    const testprogram::TRun unset = RunGeomovies({});
    EXPECT_EQ(unset.status, 1);
    EXPECT_EQ(unset.err,
              "geomovies: the windows need a display (DISPLAY is not set); to export without one, use "
              "--triangle FILE.png or --movies FILE.gif\n");

    QProcessEnvironment gone = testprogram::WithoutDisplay();
    // The test counts on no X server listening at this number; with one there, the connection
    // would succeed and the message would not come.
    gone.insert("DISPLAY", ":987");
    const testprogram::TRun unreachable = RunGeomovies({}, gone);
    EXPECT_EQ(unreachable.status, 1);
    EXPECT_TRUE(unreachable.err.contains("cannot connect to the display ':987'")) << unreachable.err.toStdString();
    // Keeps the failed connection to the program's own single line; anything further on standard
    // error, from a library for instance, would raise the count.
    EXPECT_EQ(unreachable.err.count('\n'), 1) << unreachable.err.toStdString();
}

// The class's map named for a worksheet, in the class's language, and its table: sixty rows
// of the shear's frames, the last the program's matrix of the map, the transpose of the
// textbook's, with its corners' images.
TEST(CommandLine, DescribeNamesTheMapAndTheTableHoldsItsSixtyFrames) {
    // The entries are read row by row as a textbook has them: 1,2,0,1 sends (x, y) to (x + 2y, y),
    // so points on y = 0 stay put. The determinant is 1·1 − 2·0 = 1, and the triangular matrix has
    // its eigenvalue 1 twice on the diagonal.
    const testprogram::TRun shear = RunGeomovies({"--map", "1,2,0,1", "--describe"});
    EXPECT_EQ(shear.status, 0);
    EXPECT_EQ(shear.out,
              "A shear along y = 0 (the x-axis) by 2\ndet = 1: areas kept, orientation kept\n"
              "Eigenvalue 1, twice\n");
    EXPECT_TRUE(shear.err.isEmpty()) << shear.err.toStdString();
    // Entries may be fractions, and the answer keeps them: the first column (3/5, 4/5) holds the
    // cosine and the sine, an angle of about 53.13 degrees. The decimal comma shows that the
    // description, unlike the table, follows the language.
    const testprogram::TRun german = RunGeomovies({"--map", "3/5,-4/5,4/5,3/5", "--describe", "--lang", "de"});
    EXPECT_EQ(german.status, 0);
    EXPECT_TRUE(german.out.startsWith("Eine Drehung um 53,13010235415598°, cos = 3/5, sin = 4/5\n"))
        << german.out.toStdString();
    QTemporaryDir dir;
    const QString table = dir.filePath("map.csv");
    ASSERT_EQ(RunGeomovies({"--map", "1,2,0,1", "--numbers", table}).status, 0);
    QFile file(table);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Opened without text translation, the file keeps its CRLF line ends, which the split relies
    // on. Skipping empty parts drops the empty piece after the last line end, so it does not count
    // as a row.
    const QStringList rows = QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
    // One header and sixty frames, which makes a row's index its frame number. Fatal on failure,
    // as the last index read below would otherwise lie outside the list.
    ASSERT_EQ(rows.size(), 61);
    EXPECT_TRUE(rows[1].startsWith("map,1,")) << rows[1].toStdString();
    // The nine numbers 1,0,0,2,1,0,0,0,1 are the 3×3 matrix row by row, with the map's 2 below the
    // diagonal because of the transpose. The corner A (6, 2) then goes to (6 + 2·2, 2) = (10, 2),
    // the first pair after the matrix.
    EXPECT_TRUE(rows[60].startsWith("map,60,1,1,0,0,2,1,0,0,0,1,10,2,4,1,11,4,")) << rows[60].toStdString();
}

// Maps in a row named for a worksheet, the product first as a textbook writes it; their table
// holds every frame of each map, named as --at names them, the last row the product's.
TEST(CommandLine, DescribeNamesAChainsProductAndTheTableHoldsEveryFrameOfEachMap) {
    // The map given first is applied first and so stands rightmost: (1, 0; 0, −1) times (0, −1; 1,
    // 0) is (0, −1; −1, 0). It sends (x, y) to (−y, −x), the reflection in y = −x, with
    // determinant 0·0 − (−1)·(−1) = −1.
    const testprogram::TRun chain = RunGeomovies({"--map", "0,-1,1,0", "--map", "1,0,0,-1", "--describe"});
    EXPECT_EQ(chain.status, 0);
    EXPECT_EQ(chain.out,
              "M\u2082M\u2081 = (0, \u22121; \u22121, 0)\nA reflection in y = \u2212x\n"
              "det = \u22121: areas kept, orientation reversed\nEigenvalues \u22121 and 1\n");
    QTemporaryDir dir;
    const QString table = dir.filePath("chain.csv");
    // A single --path serves all three maps; two of them for three maps would be a usage error.
    ASSERT_EQ(RunGeomovies({"--map", "0,-1,1,0", "--map", "1,2,0,1", "--map", "-1,0,0,1", "--path", "turning",
                            "--numbers", table})
                  .status,
              0);
    QFile file(table);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList rows = QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 1 + 3 * 60);
    EXPECT_TRUE(rows[1].startsWith("map:1,1,")) << rows[1].toStdString();
    // Map m's frame f stands at index 60·(m − 1) + f after the header, so the second map starts at
    // 61 and the third ends at 180. In a chain the first field carries the map's number, where a
    // map alone has plain "map".
    EXPECT_TRUE(rows[61].startsWith("map:2,1,")) << rows[61].toStdString();
    // M3 M2 M1 = [[-1, 0], [0, 1]] [[1, 2], [0, 1]] [[0, -1], [1, 0]] = [[-2, 1], [1, 0]]; the
    // program's matrix is its transpose, and A (6, 2) goes to (-10, 6).
    EXPECT_TRUE(rows[180].startsWith("map:3,60,1,-2,1,0,1,0,0,0,0,1,-10,6,")) << rows[180].toStdString();
}

/*
 * Turns the program's arguments into one TCommand: the action to take with the values it needs, or
 * a usage error with one line of text. ParseCommandLine declares the options through TOptions,
 * lets Qt's parser split the arguments, then passes the same command through the readers, where
 * the first problem found ends the reading. The export readers go first because they settle
 * command.action, by which later readers accept or refuse their option. What depends on several
 * options together, such as a moment of a map, is checked last. LanguageAsked scans the raw
 * arguments by itself, so the language can be known before the translated texts here are made.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>
#include <array>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>

#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "forms/Zoom.h"
#include "i18n/Languages.h"
#include "i18n/qt/QtCatalogue.h"
#include "i18n/qt/QtText.h"
#include "moment/MomentLink.h"
#include "worksheet/MomentList.h"
#include "yourmap/MapField.h"
#include "yourmap/Presets.h"

namespace additions::cli {

namespace {

// What the program's designs hold: the speed slider's range, the picture's size and the
// drawing window's outer size.
template <class Control, class Form>
const Control& DesignedControl(const forms::FormDesign<Form>& design) {
    // The controls are variants of several design types; the first one that holds a Control is
    // returned, so with two of a kind the order in the design decides. The result refers into the
    // design, which must outlive it.
    for (const auto& control : design.controls)
        if (const auto* found = std::get_if<Control>(&control)) return *found;
    // A fault in the program's own design, not in what the user typed, so it is thrown and not
    // reported as a TProblem. The option texts call this while they are built, so it would stop
    // every command line, whatever its options.
    throw std::logic_error("a design without the control it needs");
}
// Returned by reference into the design, so it relies on Design() handing out an object that
// outlives this call.
const forms::TrackBarSettings& Slider() {
    return DesignedControl<forms::TrackBarDesign<TControl_Panel>>(TControl_Panel::Design()).settings;
}
// The slider's position times the step is the wait for each frame, so the lowest position is the
// fastest pace. With steps of 10 ms, for example, positions 1 and 20 would give 10 and 200 ms.
int FastestFrameTimeMs() { return Slider().min * kMillisecondsPerSliderStep; }
int SlowestFrameTimeMs() { return Slider().max * kMillisecondsPerSliderStep; }
// The caller picks the separator: " x " for a size in running text, "x" for the WxH form that
// ReadSize matches.
QString SizeText(const forms::Bounds& b, const char* by) {
    return QStringLiteral("%1%2%3").arg(b.width).arg(by).arg(b.height);
}
QString PictureSize() {
    return SizeText(DesignedControl<forms::ImageDesign<TDraw2D>>(TDraw2D::Design()).bounds, " x ");
}
// The form's own bounds, not those of the image inside it that PictureSize reads: --size sets the
// outer size of the window.
QString WindowSize() { return SizeText(TDraw2D::Design().bounds, "x"); }

// The export options: each writes one file of one kind.
struct TExportOption {
    // Without the dashes. It is both the name the parser knows the option by and the key
    // ReadExports asks the parser with.
    const char* name;
    TAction action;
    // Without the dot, in lower case; it makes the "FILE.png" of the help and is what ReadExports
    // compares the output's suffix with.
    const char* suffix;
    QString description;
};
// Made afresh each time, in the language in use.
std::array<TExportOption, 3> ExportOptions() {
    // The order here is the order of these options in the help and the order in which ReadExports
    // looks for them.
    return {
        TExportOption{"triangle", TAction::ExportTriangle, "png",
                      i18n::QTr("CommandLine",
                                "Draw \"Triangle\" and write the %1 picture to FILE.png, without a window; "
                                "with --at, the picture at that frame of the movies.")
                          .arg(PictureSize())},
        TExportOption{"movies", TAction::ExportMovies, "gif",
                      i18n::QTr("CommandLine",
                                "Play \"Triangle\" and \"Movies\" and write them to FILE.gif as an animated GIF, "
                                "without a window and without waiting for the timer.")},
        TExportOption{"numbers", TAction::ExportNumbers, "csv",
                      i18n::QTr("CommandLine",
                                "Play \"Triangle\" and \"Movies\" and write every frame's movie, parameter, "
                                "matrix, corners and determinant to FILE.csv, without a window and without "
                                "waiting for the timer.")},
    };
}

// The keys that came with the later views, each a line of its own, put in before the last
// line of the table, the caret's in "Numbers".
QString LaterKeys() {
    //: --help's key table, one more line: the key and the view's name as the menu shows it
    return i18n::QTr("CommandLine", "  E                       show or hide Eigen Lines");
}

// Splits at the last line break and uses that break twice, once before the new line and once after
// it. "a\nb" has its break at 1: left(2) is "a\n", mid(1) is "\nb", and the result is "a\nnew\nb".
QString WithLaterKeys(const QString& description) {
    const qsizetype last = description.lastIndexOf(QLatin1Char('\n'));
    // A text of one line has no last line to go before, so the keys follow it.
    if (last < 0) return description + QLatin1Char('\n') + LaterKeys();
    return description.left(last + 1) + LaterKeys() + description.mid(last);
}

// The text must not end in a line break: WithLaterKeys takes what follows the last break for the
// last line, and would put the later keys below the caret's line instead of above it.
QString Description() {
    //: --help's opening; the key names and the window's and views' names as the program shows them
    return i18n::QTr("CommandLine",
                     "A triangle in a labelled coordinate system, rotated, flipped and scaled frame by frame.\n"
                     "Without options it opens the control panel and the drawing window.\n"
                     "\n"
                     "Keys in the windows:\n"
                     "  Tab                     Triangle, Movies, Exit and the speed slider in turn\n"
                     "  Up, Down, Page Up, Page Down, Home, End   move the speed slider\n"
                     "  Space or P              pause or resume a movie\n"
                     "  Right or N              while paused, the next frame\n"
                     "  M                       show or hide the Numbers window\n"
                     "  Y                       show or hide the Your Map window\n"
                     "  S                       Sound: hear the followed corner, on or off\n"
                     "  1, 2, 3, 4              show or hide Unit Vectors, Unit Square, Corner Names, Corner Paths\n"
                     "  Ctrl+C                  copy the picture\n"
                     "  Ctrl+S                  save the picture as PNG\n"
                     "  Menu or Shift+F10       the drawing window's menu\n"
                     "  In Numbers: the arrows, Home, End   move a screen reader's caret");
}

// Follows the order of i18n::Languages(), so a language added there shows up in the help of --lang
// without a change here.
QString LanguageCodes() {
    QStringList codes;
    for (const i18n::TLanguage& l : i18n::Languages()) codes << QString::fromLatin1(l.code);
    return codes.join(QStringLiteral(", "));
}

// The ready-made maps' words, as --map takes them: "shear:K, ..., rotation:DEGREES".
std::string PresetWords() {
    // Built from the table of presets, so the help follows it. A preset without a parameter is its
    // bare word; one with a parameter gets ":DEGREES" if it is Rotation and ":N" otherwise, with
    // ", " between the entries.
    std::string words;
    for (const yourmap::TPresetInfo& p : yourmap::kPresets) {
        if (!words.empty()) words += ", ";
        words += p.word;
        if (p.parameter) words += std::string(":") + (p.preset == yourmap::TPreset::Rotation ? "DEGREES" : "N");
    }
    return words;
}

// Qt writes the help's headings and the parser's errors in English before any application
// exists; they come in the language from Qt's own catalogue, under the parser's name there.
constexpr char kParser[] = "QCommandLineParser";

// Finds the English phrases in the finished help and replaces them. A phrase that Qt words
// differently is not found and stays in English, without an error.
QString HelpInLanguage(QString help, const i18n::TQtWords& qt) {
    // What Qt writes as the first line when no application object can give it the program's name.
    // It must match to the letter, line break included.
    const QString usage = QStringLiteral("Usage: <executable_name> [options]\n");
    if (help.startsWith(usage))
        help.replace(0, usage.size(),
                     qt.Of(kParser, "Usage: %1").arg(QStringLiteral("geomovies ") + qt.Of(kParser, "[options]")) +
                         QLatin1Char('\n'));
    // The line breaks around the heading are part of the search, so "Options:" inside a
    // description is left alone.
    help.replace(QStringLiteral("\n\nOptions:\n"),
                 QStringLiteral("\n\n") + qt.Of(kParser, "Options:") + QLatin1Char('\n'));
    // Catches the placeholder wherever it is left, also in a usage line that did not match above,
    // so the help still names the program.
    return help.replace(QStringLiteral("<executable_name>"), QStringLiteral("geomovies"));
}

// The parser's error already has its values filled in, so the patterns it may come from go along
// with it: "Unknown option 'x'." is the first one with x for %1. An error of another pattern needs
// its English text added to this list to be recognised.
QString ParserErrorInLanguage(const QString& error, const i18n::TQtWords& qt) {
    return qt.InLanguage(
        kParser, error,
        {"Unknown option '%1'.", "Unknown options: %1.", "Missing value after '%1'.", "Unexpected value after '%1'."});
}

// What --map's help says of a chain, after what it says of one map.
QString MapsInARow() {
    //: --help on --map given more than once; %1 the most maps, %2 the frames of each
    return i18n::QTr("CommandLine",
                     "Given up to %1 times, the maps play in a row, each from "
                     "where the one before left the triangle, with --path once for all or once for each; "
                     "--at map:MAP:FRAME is frame FRAME (1 to %2) of map MAP.")
        .arg(yourmap::kLongestChain)
        .arg(yourmap::kMapFrames);
}

// Every option the program takes, in the order its help lists them.
struct TOptions {
    // The program's own help option: Qt's adds a --help-all for Qt's options, which the
    // program does not take.
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            i18n::QTr("CommandLine", "Displays this help.")};
    // Not one of ExportOptions, because those exclude one another while --sound may go with
    // --movies; ReadSound settles what it means.
    QCommandLineOption sound{QStringLiteral("sound"),
                             i18n::QTr("CommandLine",
                                       "Play \"Triangle\" and \"Movies\" with \"Sound\" on and write what is heard to "
                                       "FILE.wav at --frame-time's pace, without a window; alone or with --movies."),
                             QStringLiteral("FILE.wav")};
    // Has a meaning with the windows as well as with --sound, so ReadSoundCorner looks at both
    // command.sound and the action.
    QCommandLineOption soundCorner{
        QStringLiteral("sound-corner"),
        i18n::QTr("CommandLine",
                  "The corner that \"Sound\" follows, A, B or C (default A): in the WAV of --sound, or in the "
                  "windows from the start, where \"Sound\" stays off until it is turned on."),
        QStringLiteral("CORNER")};
    // One arg() fills both %1 marks of "%1x%1" with the largest side; the next one fills %2 with
    // the window's designed size.
    QCommandLineOption size{QStringLiteral("size"),
                            i18n::QTr("CommandLine",
                                      "Outer size of the drawing window for an export, from 1x1 to %1x%1 "
                                      "(default %2).")
                                .arg(kLargestExportSide)
                                .arg(WindowSize()),
                            QStringLiteral("WxH")};
    // The second value shown is the first plus one slider step, which shows the spacing that
    // ReadFrameTime insists on.
    QCommandLineOption frameTime{QStringLiteral("frame-time"),
                                 i18n::QTr("CommandLine",
                                           "The slider's pace for --movies and --sound: %1, %2, ... %3 ms a frame "
                                           "(default %1, the slider's \"max\").")
                                     .arg(FastestFrameTimeMs())
                                     .arg(FastestFrameTimeMs() + kMillisecondsPerSliderStep)
                                     .arg(SlowestFrameTimeMs()),
                                 QStringLiteral("MS")};
    // The form comes from views::MomentForm(), which ReadMoment quotes in its error too, so help
    // and error describe a moment in the same words.
    QCommandLineOption at{QStringLiteral("at"),
                          i18n::QTr("CommandLine",
                                    "With --triangle: the picture as it stands at that frame's wait of a run "
                                    "after \"Triangle\": %1. Without an export: the windows open paused at that "
                                    "frame, played there without waiting for the timer.")
                              .arg(QString::fromStdString(views::MomentForm())),
                          QStringLiteral("MOVIE:FRAME")};
    QCommandLineOption show{QStringLiteral("show"),
                            i18n::QTr("CommandLine",
                                      "With --triangle, --movies or the windows: lay these views over the "
                                      "picture, any of %1, comma-separated.")
                                .arg(QString::fromStdString(views::AllViewWords())),
                            QStringLiteral("VIEWS")};
    // A position, not a time: position 3 waits three slider steps for each frame, so a larger
    // number is slower. The exports take their pace in milliseconds from --frame-time instead.
    QCommandLineOption speed{QStringLiteral("speed"),
                             i18n::QTr("CommandLine",
                                       "The windows: the speed slider at this position, from 1 (\"max\", "
                                       "%1 ms a frame) to %2 (\"min\").")
                                 .arg(FastestFrameTimeMs())
                                 .arg(Slider().max),
                             QStringLiteral("N")};
    // Declared so that the parser accepts it and the help lists it. ParseCommandLine does not read
    // its value: LanguageAsked takes it from the raw arguments, as these texts are already
    // translated when the parser runs.
    QCommandLineOption lang{QStringLiteral("lang"),
                            i18n::QTr("CommandLine",
                                      "The language of the added windows, menus and spoken texts: %1 "
                                      "(default: the system's, from LANGUAGE, LC_ALL, LC_MESSAGES, LANG).")
                                .arg(LanguageCodes()),
                            QStringLiteral("CODE")};
    // May be given several times, so ReadChain asks for all its values. The two sentences of the
    // help are filled in separately before they are joined, since each numbers its own marks from
    // %1.
    QCommandLineOption map{QStringLiteral("map"),
                           i18n::QTr("CommandLine",
                                     "Your Map: (x, y) to (a x + b y, c x + d y), each entry a whole number, a "
                                     "decimal or a fraction from -1000 to 1000, or a ready-made map (%1); played "
                                     "instead of \"Movies\" by the exports, the windows and --describe.")
                                   .arg(QString::fromStdString(PresetWords())) +
                               QLatin1Char(' ') + MapsInARow(),
                           QStringLiteral("a,b,c,d")};
    // With several maps it may be repeated, one path for each map in the order given; ReadChain
    // pairs them up.
    QCommandLineOption path{QStringLiteral("path"),
                            i18n::QTr("CommandLine",
                                      "With --map: the path from the identity to the map, straight (the default) "
                                      "or turning."),
                            QStringLiteral("PATH")};
    // Takes no value, so being set is all that counts. It turns into an action of its own in
    // ReadMapsCompany, once the maps are known.
    QCommandLineOption describe{QStringLiteral("describe"),
                                i18n::QTr("CommandLine",
                                          "With --map: print the map's name, its determinant and its eigenvalues, "
                                          "one a line, in the language of --lang.")};
    QCommandLineOption worksheet{QStringLiteral("worksheet"),
                                 i18n::QTr("CommandLine",
                                           "Write a worksheet of the moments of --moments to FILE.pdf, without a "
                                           "window: each moment's picture with the views of --show, its matrix, and "
                                           "blanks with their questions, in the language of --lang."),
                                 QStringLiteral("FILE.pdf")};
    // Required by --worksheet and refused without it, both in ReadWorksheet.
    QCommandLineOption moments{QStringLiteral("moments"),
                               i18n::QTr("CommandLine",
                                         "With --worksheet: the moments it shows, 1 to %1 of MOVIE:FRAME, "
                                         "comma-separated: rotation:25,flip:21,scaling:20 (map:FRAME with --map).")
                                   .arg(worksheet::kMostMoments),
                               QStringLiteral("LIST")};
    QCommandLineOption trueScale{QStringLiteral("true-scale"),
                                 i18n::QTr("CommandLine",
                                           "With --worksheet: one unit of the axes is 1 cm on paper, one moment a "
                                           "page, for measuring with a ruler.")};
    QCommandLineOption answers{QStringLiteral("answers"),
                               i18n::QTr("CommandLine", "With --worksheet: add the answer pages, the blanks filled.")};
    QCommandLineOption zoom{QStringLiteral("zoom"),
                            i18n::QTr("CommandLine",
                                      "Show both windows N times larger, for a projector: 1 to %1. Every "
                                      "picture pixel becomes an N x N block.")
                                .arg(forms::kLargestZoom),
                            QStringLiteral("N")};

    // Returns the version option, which Qt would name in English: the program makes its own,
    // in the words of Qt's catalogue.
    QCommandLineOption AddTo(QCommandLineParser& parser, const i18n::TQtWords& qt) const {
        parser.setApplicationDescription(WithLaterKeys(Description()));
        parser.addOption(help);
        const QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                                         qt.Of(kParser, "Displays version information.")};
        parser.addOption(version);
        // The parser gets these by name and ReadExports reads them back by name, because the array
        // is a temporary and no option object of it is kept.
        for (const TExportOption& e : ExportOptions())
            parser.addOption(
                {QString::fromLatin1(e.name), e.description, QStringLiteral("FILE.") + QString::fromLatin1(e.suffix)});
        parser.addOption(sound);
        parser.addOption(soundCorner);
        parser.addOption(size);
        parser.addOption(frameTime);
        parser.addOption(at);
        parser.addOption(show);
        parser.addOption(speed);
        parser.addOption(lang);
        parser.addOption(map);
        parser.addOption(path);
        parser.addOption(describe);
        parser.addOption(worksheet);
        parser.addOption(moments);
        parser.addOption(trueScale);
        parser.addOption(answers);
        parser.addOption(zoom);
        return version;
    }
};

// A usage error: what is wrong, in one line.
using TProblem = std::optional<QString>;

// Starts from a fresh command, so nothing that was read before the problem reaches the caller.
TCommand Usage(const QString& problem) {
    TCommand command;
    command.action = TAction::UsageError;
    command.problem = problem;
    return command;
}

// RunWindows stands for "no export chosen yet", so the command must come in with that action. For
// "--triangle a.png --movies b.gif" the first pass sets ExportTriangle, and the second finds it
// and reports the clash.
TProblem ReadExports(const QCommandLineParser& parser, TCommand& command) {
    for (const TExportOption& e : ExportOptions()) {
        const QString name = QString::fromLatin1(e.name);
        if (!parser.isSet(name)) continue;
        if (command.action != TAction::RunWindows)
            return i18n::QTr("CommandLine", "only one of --triangle, --movies and --numbers can be given");
        command.action = e.action;
        command.output = parser.value(name);
        // suffix() is what follows the last dot: "run.2.gif" and "RUN.GIF" both pass for --movies,
        // while "run" and an empty name have no suffix and are refused.
        if (QFileInfo(command.output).suffix().compare(QString::fromLatin1(e.suffix), Qt::CaseInsensitive) != 0)
            return i18n::QTr("CommandLine", "--%1 writes a .%2 file, not '%3'").arg(name, e.suffix, command.output);
    }
    return std::nullopt;
}

// --worksheet is an export of its own, beside the three that share a message.
TProblem ReadWorksheet(const QCommandLineParser& parser, const TOptions& options, TCommand& command) {
    // Without --worksheet its companions are errors and are not silently ignored; the message
    // names the first one found.
    if (!parser.isSet(options.worksheet)) {
        for (const QCommandLineOption* o : {&options.moments, &options.trueScale, &options.answers})
            if (parser.isSet(*o))
                return i18n::QTr("CommandLine", "--%1 is for --worksheet").arg(o->names().constFirst());
        return std::nullopt;
    }
    // ReadExports has already run, so an action other than RunWindows means that one of its three
    // exports was given.
    if (command.action != TAction::RunWindows) return i18n::QTr("CommandLine", "--worksheet goes with no other export");
    command.action = TAction::ExportWorksheet;
    command.output = parser.value(options.worksheet);
    if (QFileInfo(command.output).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0)
        return i18n::QTr("CommandLine", "--worksheet writes a .pdf file, not '%1'").arg(command.output);
    if (!parser.isSet(options.moments))
        return i18n::QTr("CommandLine", "--worksheet needs --moments, 1 to %1 of MOVIE:FRAME, comma-separated")
            .arg(worksheet::kMostMoments);
    const QString list = parser.value(options.moments);
    const worksheet::TMomentListRead read = worksheet::ParseMomentList(list.toStdString());
    // Here one entry is at fault and the message quotes just that entry. The other problems
    // concern the list as a whole, so the check below quotes all of it.
    if (read.problem == worksheet::TListProblem::BadMoment)
        return i18n::QTr("CommandLine", "--moments: '%1' is not %2")
            .arg(QString::fromStdString(read.item), QString::fromStdString(views::MomentForm()));
    if (read.problem != worksheet::TListProblem::None)
        return i18n::QTr("CommandLine", "--moments '%1' is not 1 to %2 of MOVIE:FRAME, comma-separated")
            .arg(list)
            .arg(worksheet::kMostMoments);
    // Moments of a map are taken as they are: --map has not been read yet, and ReadMapsCompany
    // checks them against it later.
    command.moments = read.moments;
    command.trueScale = parser.isSet(options.trueScale);
    command.answers = parser.isSet(options.answers);
    return std::nullopt;
}

// --sound writes the run's sound on its own, or beside the GIF of --movies.
TProblem ReadSound(const QCommandLineParser& parser, const TOptions& options, TCommand& command) {
    // Leaves command.sound empty, which ReadSoundCorner takes to mean that no WAV is written.
    if (!parser.isSet(options.sound)) return std::nullopt;
    // Runs after ReadWorksheet, so a worksheet is refused here along with --triangle and
    // --numbers.
    if (command.action != TAction::RunWindows && command.action != TAction::ExportMovies)
        return i18n::QTr("CommandLine", "--sound goes alone or with --movies");
    command.sound = parser.value(options.sound);
    // An empty name has no suffix and fails here, so past this check command.sound is not empty
    // and can serve as the sign that --sound was given.
    if (QFileInfo(command.sound).suffix().compare(QStringLiteral("wav"), Qt::CaseInsensitive) != 0)
        return i18n::QTr("CommandLine", "--%1 writes a .%2 file, not '%3'")
            .arg(QStringLiteral("sound"), QStringLiteral("wav"), command.sound);
    // Beside --movies the action stays ExportMovies and the filled command.sound asks for the WAV
    // as well. On its own, --sound becomes the action, which must happen before the readers that
    // test for it, such as ReadFrameTime.
    if (command.action == TAction::RunWindows) command.action = TAction::ExportSound;
    return std::nullopt;
}

// The corner by its name, as the picture and the menu write it, in either case.
TProblem ReadSoundCorner(const QString& text, TCommand& command) {
    // Refuses "--movies" without "--sound", but takes "--movies" with it: the action alone would
    // not tell the two apart, so command.sound is asked first.
    if (command.sound.isEmpty() && command.action != TAction::RunWindows)
        return i18n::QTr("CommandLine", "--sound-corner is for --sound or the windows");
    // The index becomes the corner, so kCornerNames must keep the order of TCorner: text that
    // matches the name at index 1 gives the corner whose value is 1.
    for (std::size_t c = 0; c < sound::kCornerNames.size(); ++c)
        if (text.compare(QLatin1String(sound::kCornerNames[c]), Qt::CaseInsensitive) == 0) {
            command.soundCorner = static_cast<sound::TCorner>(c);
            return std::nullopt;
        }
    return i18n::QTr("CommandLine", "--sound-corner '%1' is not A, B or C").arg(text);
}

TProblem ReadSize(const QString& text, TCommand& command) {
    if (command.action == TAction::RunWindows || command.action == TAction::ExportWorksheet)
        return i18n::QTr("CommandLine", "--size is for --triangle, --movies or --numbers");
    // At most four digits a side, so the numbers fit an int without an overflow check. "800x600"
    // gives 800 and 600; "800X600", "800 x 600" and "-8x600" do not match. The pattern is static,
    // so it is set up once.
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,4})x([0-9]{1,4})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    // Without a match both captures are empty and become 0; the check below refuses that as it
    // refuses "0x600", which does match the pattern.
    const int width = match.captured(1).toInt(), height = match.captured(2).toInt();
    if (!match.hasMatch() || width < 1 || height < 1 || width > kLargestExportSide || height > kLargestExportSide)
        return i18n::QTr("CommandLine", "--size '%1' is not WxH with both from 1 to %2")
            .arg(text)
            .arg(kLargestExportSide);
    command.windowSize = QSize(width, height);
    return std::nullopt;
}

TProblem ReadFrameTime(const QString& text, TCommand& command) {
    if (command.action != TAction::ExportMovies && command.action != TAction::ExportSound)
        return i18n::QTr("CommandLine", "--frame-time is for --movies or --sound");
    bool ok = false;
    const int ms = text.toInt(&ok);
    // The remainder test keeps to paces the slider itself can have: with steps of 10 ms, 30 would
    // be position 3, while 25 leaves 5 and is refused. Text that is not a number is caught by ok,
    // as toInt then returns 0.
    if (!ok || ms < FastestFrameTimeMs() || ms > SlowestFrameTimeMs() || ms % kMillisecondsPerSliderStep != 0)
        return i18n::QTr("CommandLine", "--frame-time '%1' is not one of %2, %3, ... %4")
            .arg(text)
            .arg(FastestFrameTimeMs())
            .arg(FastestFrameTimeMs() + kMillisecondsPerSliderStep)
            .arg(SlowestFrameTimeMs());
    command.frameTimeMs = ms;
    return std::nullopt;
}

// Checks the form of the moment alone. Its map number is held to the longest chain possible,
// because the maps really given are not read until ReadChain; ReadMapsCompany compares the two.
TProblem ReadMoment(const QString& text, TCommand& command) {
    if (command.action != TAction::ExportTriangle && command.action != TAction::RunWindows)
        return i18n::QTr("CommandLine", "--at is for --triangle or the windows");
    command.at = views::ParseMoment(text.toStdString(), static_cast<int>(yourmap::kLongestChain));
    if (!command.at)
        return i18n::QTr("CommandLine", "--at '%1' is not %2").arg(text, QString::fromStdString(views::MomentForm()));
    return std::nullopt;
}

// A worksheet passes this check as well, since its pictures take the views of --show.
TProblem ReadViews(const QString& text, TCommand& command) {
    if (command.action == TAction::ExportNumbers)
        return i18n::QTr("CommandLine", "--show is for --triangle, --movies or the windows");
    const std::optional<views::TViewSet> views = views::ParseViews(text.toStdString());
    if (!views)
        return i18n::QTr("CommandLine", "--show '%1' is not a comma-separated list of %2, each at most once")
            .arg(text, QString::fromStdString(views::AllViewWords()));
    command.views = *views;
    return std::nullopt;
}

// Unlike --frame-time, the value is a slider position, so its bounds are the slider's own min and
// max without the step.
TProblem ReadSpeed(const QString& text, TCommand& command) {
    if (command.action != TAction::RunWindows)
        return i18n::QTr("CommandLine", "--speed is for the windows; --movies takes --frame-time");
    command.speed = moment::ParseSpeed(text.toStdString(), Slider().min, Slider().max);
    if (!command.speed)
        return i18n::QTr("CommandLine", "--speed '%1' is not a position from %2 to %3")
            .arg(text)
            .arg(Slider().min)
            .arg(Slider().max);
    return std::nullopt;
}

// Called once for each --map, in order. command.map keeps the first map, and the chain collects
// them all, the first included, so a single map is a chain of one.
TProblem ReadMap(const QString& text, TCommand& command) {
    const yourmap::TMapFieldRead read = yourmap::ReadMapField(text.toStdString());
    if (read.map) {
        if (!command.map) command.map = read.map;
        // Straight is the default path and stays if no --path is given; otherwise ReadChain
        // replaces it.
        command.chain.push_back({*read.map, yourmap::TPath::Straight});
        return std::nullopt;
    }
    // Says what is wrong and in which entry: badEntry is the index of the entry's name in
    // kEntryNames.
    return i18n::QTr("CommandLine", "--map '%1' is not a,b,c,d or a ready-made map: %2")
        .arg(text, QString::fromStdString(yourmap::ProblemText(read.problem, yourmap::kEntryNames[read.badEntry])));
}

// Writes to command.path, which ReadChain uses as a stepping stone to each map's own path.
TProblem ReadPath(const QString& text, TCommand& command) {
    const std::optional<yourmap::TPath> path = yourmap::ParsePath(text.toStdString());
    if (!path) return i18n::QTr("CommandLine", "--path '%1' is not straight or turning").arg(text);
    command.path = *path;
    return std::nullopt;
}

// --map once, or up to five times for maps in a row; --path once for all of them or once for
// each.
TProblem ReadChain(const QCommandLineParser& parser, const TOptions& options, TCommand& command) {
    // values() returns every value of a repeated option in the order typed, where value() would
    // give just the last one.
    const QStringList maps = parser.values(options.map), paths = parser.values(options.path);
    if (maps.size() > static_cast<qsizetype>(yourmap::kLongestChain))
        return i18n::QTr("CommandLine", "--map is given at most %1 times, for %1 maps in a row")
            .arg(yourmap::kLongestChain);
    for (const QString& map : maps)
        if (TProblem problem = ReadMap(map, command)) return problem;
    // Without paths the maps keep Straight. Paths without a map are no error here; ReadMapsCompany
    // reports them.
    if (paths.isEmpty() || maps.isEmpty()) return std::nullopt;
    if (paths.size() != 1 && paths.size() != maps.size())
        return i18n::QTr("CommandLine", "--path is given once for all the maps or once for each of the %1")
            .arg(maps.size());
    // One path serves every map through index 0; otherwise path i goes to map i. The size check
    // above keeps both indexes in range.
    for (qsizetype i = 0; i < maps.size(); ++i) {
        if (TProblem problem = ReadPath(paths[paths.size() == 1 ? 0 : i], command)) return problem;
        command.chain[i].path = command.path;
    }
    // The loop leaves the last path in command.path, while command.map is the first map. For
    // "straight" then "turning" this puts Straight back, so the two belong together again. The
    // chain is not empty here, as there is at least one map.
    command.path = command.chain.front().path;
    return std::nullopt;
}

// What goes with the class's map: --path and --describe need it, and so does a moment of it.
TProblem ReadMapsCompany(const QCommandLineParser& parser, const TOptions& options, TCommand& command) {
    // Needs ReadChain, ReadMoment and ReadWorksheet to have run: it compares the maps with the
    // moments they stored.
    const bool hasMap = command.map.has_value();
    const auto maps = static_cast<int>(command.chain.size());
    if (parser.isSet(options.path) && !hasMap) return i18n::QTr("CommandLine", "--path is for --map");
    if (command.at && command.at->movie == TMovie::Map && !hasMap)
        return i18n::QTr("CommandLine", "--at map:FRAME is for --map");
    for (const views::TMoment& m : command.moments)
        if (m.movie == TMovie::Map && !hasMap) return i18n::QTr("CommandLine", "--moments with map:FRAME is for --map");
    // The maps are played instead of the usual movies, so a moment of another movie, such as
    // rotation:25, has nothing to point at.
    if (command.at && command.at->movie != TMovie::Map && hasMap)
        return i18n::QTr("CommandLine", "with --map, --at takes map:1 to %1").arg(yourmap::kMapFrames);
    // Maps count from 1, so the number of maps is itself allowed: with two maps, map:2:10 passes
    // and map:3:10 is refused, though a longer chain would have it.
    if (command.at && command.at->movie == TMovie::Map && command.at->map > maps)
        //: %1 the maps given with --map, %2 the frames of each
        return i18n::QTr("CommandLine", "--at map:MAP:FRAME takes a map from 1 to %1 and a frame from 1 to %2")
            .arg(maps)
            .arg(yourmap::kMapFrames);
    if (!parser.isSet(options.describe)) return std::nullopt;
    if (!hasMap) return i18n::QTr("CommandLine", "--describe is for --map");
    if (command.action != TAction::RunWindows)
        return i18n::QTr("CommandLine", "--describe prints; it goes with no export");
    // Set after the other readers, which therefore still saw RunWindows; a reader added after this
    // one would find DescribeMap instead.
    command.action = TAction::DescribeMap;
    return std::nullopt;
}

TProblem ReadZoom(const QString& text, TCommand& command) {
    if (command.action != TAction::RunWindows)
        return i18n::QTr("CommandLine", "--zoom is for the windows, not for an export");
    bool ok = false;
    const int factor = text.toInt(&ok);
    if (!ok || factor < 1 || factor > forms::kLargestZoom) {
        QStringList factors;
        // Writes out each factor for the message, so it follows kLargestZoom: a largest zoom of 3
        // gives "1, 2, 3".
        for (int n = 1; n <= forms::kLargestZoom; ++n) factors << QString::number(n);
        return i18n::QTr("CommandLine", "--zoom '%1' is not one of %2").arg(text, factors.join(QStringLiteral(", ")));
    }
    command.zoom = factor;
    return std::nullopt;
}

}  // namespace

// Reads the arguments without the parser, whose option texts need the language first. Without
// --lang the result is empty; if it is repeated, the last one counts. Faulty arguments are not
// reported here but left to ParseCommandLine.
QString LanguageAsked(const QStringList& arguments) {
    QString asked;
    // Argument 0 is the program's name, so the search starts at 1.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // After "--" the parser takes everything for plain arguments, so a --lang there is not an
        // option.
        if (a == QLatin1String("--")) break;
        // Steps over the value too, so it is not looked at as an option itself. A --lang at the
        // very end has no value and changes nothing. The other form, "--lang=fr", is cut after its
        // first 7 characters and gives "fr".
        if (a == QLatin1String("--lang") && i + 1 < arguments.size()) asked = arguments[++i];
        else if (a.startsWith(QLatin1String("--lang="))) asked = a.mid(7);
    }
    return asked;
}

// Keeps argument 0, because both LanguageAsked and Qt's parser skip the first entry as the
// program's name. The bytes are decoded in the system's local encoding, which matters for file
// names outside ASCII.
QStringList ArgumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The language must be in use before the call, as the options' descriptions and the errors are
// translated while it runs. Faults in the arguments come back as a command with the action
// UsageError.
TCommand ParseCommandLine(const QStringList& arguments) {
    const TOptions options;
    const i18n::TQtWords qt(i18n::InUse());
    QCommandLineParser parser;
    const QCommandLineOption version = options.AddTo(parser, qt);
    // parse() reports a failure to its caller, where process() would print the message and end the
    // program.
    if (!parser.parse(arguments)) return Usage(ParserErrorInLanguage(parser.errorText(), qt));
    TCommand command;
    // Comes before the readers, so "--help --size x" shows the help and not an error about the
    // size. An unknown option still wins, since parse() has already failed on it.
    if (parser.isSet(options.help)) {
        command.action = TAction::ShowHelp;
        // The parser knows the program's name only from an application object, which
        // does not exist yet.
        command.helpText = HelpInLanguage(parser.helpText(), qt);
        return command;
    }
    if (parser.isSet(version)) {
        command.action = TAction::ShowVersion;
        return command;
    }
    // The program takes no plain arguments, and a file name typed without its option ends up here;
    // the first one is named.
    if (!parser.positionalArguments().isEmpty())
        return Usage(
            i18n::QTr("CommandLine", "unexpected argument '%1'").arg(parser.positionalArguments().constFirst()));

    // The default pace, in place before the readers run; ReadFrameTime overwrites it if
    // --frame-time is given.
    command.frameTimeMs = FastestFrameTimeMs();
    // The export first: the other options are read in its light.
    TProblem problem = ReadExports(parser, command);
    if (!problem) problem = ReadWorksheet(parser, options, command);
    if (!problem) problem = ReadSound(parser, options, command);
    using TReader = TProblem (*)(const QString&, TCommand&);
    // The options whose one value can be judged from its text and the command so far. The corner
    // needs command.sound, and all of them need the action, so the table has to come after the
    // three readers above.
    const std::pair<const QCommandLineOption*, TReader> readers[] = {
        {&options.soundCorner, ReadSoundCorner},
        {&options.size, ReadSize},
        {&options.frameTime, ReadFrameTime},
        {&options.at, ReadMoment},
        {&options.show, ReadViews},
        {&options.speed, ReadSpeed},
        {&options.zoom, ReadZoom},
    };
    // Once a problem is set the remaining readers are skipped, so with several faults the one
    // earliest in this order is reported. An option given twice counts with its last value.
    for (const auto& [option, read] : readers)
        if (!problem && parser.isSet(*option)) problem = read(parser.value(*option), command);
    if (!problem) problem = ReadChain(parser, options, command);
    // Last, because it needs the chain as well as the moments of --at and --moments.
    if (!problem) problem = ReadMapsCompany(parser, options, command);
    return problem ? Usage(*problem) : command;
}

}  // namespace additions::cli

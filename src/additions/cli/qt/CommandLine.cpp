#include "CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>
#include <array>
#include <optional>

#include "program/ControlPanel.h"
#include "forms/Zoom.h"

namespace cli {

namespace {

constexpr int kSlowestFrameTimeMs = 500;

// The export options: each writes one file of one kind.
struct TExportOption {
    const char* name;
    TAction action;
    const char* suffix;
    const char* description;
};
constexpr std::array kExportOptions{
    TExportOption{"triangle", TAction::ExportTriangle, "png",
                  "Draw \"Triangle\" and write the 500 x 500 picture to FILE.png, without a window."},
    TExportOption{"movies", TAction::ExportMovies, "gif",
                  "Play \"Triangle\" and \"Movies\" and write them to FILE.gif as an animated GIF, "
                  "without a window and without waiting for the timer."},
    TExportOption{"numbers", TAction::ExportNumbers, "csv",
                  "Play \"Triangle\" and \"Movies\" and write every frame's movie, parameter, matrix and "
                  "corners to FILE.csv, without a window and without waiting for the timer."},
};

std::optional<QSize> ParseSize(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,4})x([0-9]{1,4})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const int width = match.captured(1).toInt(), height = match.captured(2).toInt();
    if (width < 1 || height < 1 || width > kLargestExportSide || height > kLargestExportSide) return std::nullopt;
    return QSize(width, height);
}

std::optional<int> ParseFrameTime(const QString& text) {
    bool ok = false;
    const int ms = text.toInt(&ok);
    if (!ok || ms < kMillisecondsPerSliderStep || ms > kSlowestFrameTimeMs || ms % kMillisecondsPerSliderStep != 0) return std::nullopt;
    return ms;
}

TCommand Usage(const QString& problem) {
    TCommand command;
    command.action = TAction::UsageError;
    command.problem = problem;
    return command;
}

}  // namespace

QStringList ArgumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

TCommand ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A triangle in a labelled coordinate system, rotated, flipped and scaled frame by frame.\n"
        "Without options it opens the control panel and the drawing window.\n"
        "\n"
        "Keys in the windows:\n"
        "  Tab                     Triangle, Movies, Exit and the speed slider in turn\n"
        "  Up, Down, Page Up, Page Down, Home, End   move the speed slider\n"
        "  Space or P              pause or resume a movie\n"
        "  Right or N              while paused, the next frame\n"
        "  M                       show or hide the Numbers window\n"
        "  Ctrl+C                  copy the picture\n"
        "  Ctrl+S                  save the picture as PNG\n"
        "  Menu or Shift+F10       the drawing window's menu"));
    // The program's own help option: Qt's adds a --help-all for Qt's options, which the
    // program does not take.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    for (const TExportOption& e : kExportOptions)
        parser.addOption({QString::fromLatin1(e.name), QString::fromLatin1(e.description),
                          QStringLiteral("FILE.") + QString::fromLatin1(e.suffix)});
    const QCommandLineOption size(QStringLiteral("size"),
                                  QStringLiteral("Outer size of the drawing window for an export, from 1x1 to "
                                                 "8000x8000 (default 508x527)."),
                                  QStringLiteral("WxH"));
    const QCommandLineOption frameTime(QStringLiteral("frame-time"),
                                       QStringLiteral("The slider's pace for --movies: 50, 100, ... 500 ms a "
                                                      "frame (default 50, the slider's \"max\")."),
                                       QStringLiteral("MS"));
    const QCommandLineOption zoom(QStringLiteral("zoom"),
                                  QStringLiteral("Show both windows N times larger, for a projector: 1 to 4. Every "
                                                 "picture pixel becomes an N x N block."),
                                  QStringLiteral("N"));
    parser.addOption(size);
    parser.addOption(frameTime);
    parser.addOption(zoom);

    if (!parser.parse(arguments)) return Usage(parser.errorText());
    if (parser.isSet(help)) {
        TCommand command;
        command.action = TAction::ShowHelp;
        // The parser knows the program's name only from an application object, which
        // does not exist yet.
        command.helpText = parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("geomovies"));
        return command;
    }
    if (parser.isSet(version)) {
        TCommand command;
        command.action = TAction::ShowVersion;
        return command;
    }
    if (!parser.positionalArguments().isEmpty())
        return Usage(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().constFirst()));

    TCommand command;
    for (const TExportOption& e : kExportOptions) {
        const QString name = QString::fromLatin1(e.name);
        if (!parser.isSet(name)) continue;
        if (command.action != TAction::RunWindows)
            return Usage(QStringLiteral("only one of --triangle, --movies and --numbers can be given"));
        command.action = e.action;
        command.output = parser.value(name);
        if (QFileInfo(command.output).suffix().compare(QString::fromLatin1(e.suffix), Qt::CaseInsensitive) != 0)
            return Usage(QStringLiteral("--%1 writes a .%2 file, not '%3'").arg(name, e.suffix, command.output));
    }
    if (parser.isSet(size)) {
        if (command.action == TAction::RunWindows)
            return Usage(QStringLiteral("--size is for --triangle, --movies or --numbers"));
        const std::optional<QSize> parsed = ParseSize(parser.value(size));
        if (!parsed)
            return Usage(QStringLiteral("--size '%1' is not WxH with both from 1 to %2")
                             .arg(parser.value(size))
                             .arg(kLargestExportSide));
        command.windowSize = parsed;
    }
    if (parser.isSet(frameTime)) {
        if (command.action != TAction::ExportMovies) return Usage(QStringLiteral("--frame-time is for --movies"));
        const std::optional<int> parsed = ParseFrameTime(parser.value(frameTime));
        if (!parsed)
            return Usage(QStringLiteral("--frame-time '%1' is not one of 50, 100, ... 500").arg(parser.value(frameTime)));
        command.frameTimeMs = *parsed;
    }
    if (parser.isSet(zoom)) {
        if (command.action != TAction::RunWindows) return Usage(QStringLiteral("--zoom is for the windows, not for an export"));
        bool ok = false;
        const int factor = parser.value(zoom).toInt(&ok);
        if (!ok || factor < 1 || factor > forms::kLargestZoom)
            return Usage(QStringLiteral("--zoom '%1' is not one of 1, 2, 3, 4").arg(parser.value(zoom)));
        command.zoom = factor;
    }
    return command;
}

}  // namespace cli

#pragma once
// What the command line asks for. It is read before the application object exists, so a
// usage error never needs a display and never opens a window.
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "sound/Corner.h"
#include "views/Moment.h"
#include "views/Views.h"
#include "yourmap/Chain.h"
#include "yourmap/Map.h"
#include "yourmap/Path.h"

namespace additions::cli {

enum class TAction {
    RunWindows,       // no export option: the program as it always was
    ExportTriangle,   // --triangle FILE.png
    ExportMovies,     // --movies FILE.gif
    ExportNumbers,    // --numbers FILE.csv
    ExportSound,      // --sound FILE.wav alone; with --movies it goes with the GIF
    ExportWorksheet,  // --worksheet FILE.pdf --moments LIST
    DescribeMap,      // --describe: the map's name, determinant and eigenvalues
    ShowHelp,
    ShowVersion,
    UsageError,
};

// The largest side --size takes, in pixels.
constexpr int kLargestExportSide = 8000;

struct TCommand {
    TAction action = TAction::RunWindows;
    QString output;                                  // the file an export writes
    QString sound;                                   // --sound: the WAV of the run's sound; empty: none
    sound::TCorner soundCorner = sound::TCorner::A;  // --sound-corner: the corner "Sound" follows
    std::optional<QSize> windowSize;                 // outer size of the drawing window; none: as designed
    int frameTimeMs = 0;                             // the slider's pace for an export; its fastest unless asked
    int zoom = 1;                                    // the windows this many times larger
    views::TViewSet views;                           // the views over an exported picture
    std::optional<views::TMoment> at;  // --triangle: the picture at that frame's wait; the windows: opened paused there
    std::optional<int> speed;          // the windows: the slider's position at the start
    std::optional<yourmap::TNamedMap> map;  // --map: the class's map, played instead of "Movies"
    yourmap::TPath path = yourmap::TPath::Straight;
    std::vector<views::TMoment> moments;  // --worksheet: the moments it shows, in order
    bool trueScale = false;               // --worksheet: one unit of the axes a centimetre on paper
    bool answers = false;                 // --worksheet: with the answer pages
    // --map repeated: the maps in a row, each with its path; with one map, that map.
    yourmap::TChain chain;
    QString problem;   // with UsageError: what is wrong, one line
    QString helpText;  // with ShowHelp
};

// arguments[0] is the program's name, as in argv.
TCommand ParseCommandLine(const QStringList& arguments);

QStringList ArgumentsOf(int argc, char** argv);

// The language --lang asks for, read before the rest so that the help and the messages are
// in it; empty where none is asked for.
QString LanguageAsked(const QStringList& arguments);

}  // namespace additions::cli

// GeoMovies: a triangle in a labelled coordinate system, rotated, flipped and scaled frame
// by frame at the pace of the speed slider.
#include <QGuiApplication>
#include <QRect>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "DesktopAdditions.h"
#include "icon/qt/ProgramIcon.h"
#include "access/qt/ProgramAccessibility.h"
#include "cli/qt/CommandLine.h"
#include "cli/qt/DisplayCheck.h"
#include "export/qt/Export.h"
#include "worksheet/qt/WorksheetExport.h"
#include "worksheet/qt/WorksheetPrinting.h"
#include "forms/Application.h"
#include "forms/FormBuilder.h"
#include "forms/Zoom.h"
#include "i18n/Languages.h"
#include "i18n/qt/QtCatalogue.h"
#include "moment/MomentLink.h"
#include "yourmap/Chain.h"
#include "yourmap/MapName.h"
#include "forms/TrackBar.h"

namespace {

constexpr int kUsageError = 2;

// Where the two windows' designs put them together, frames included.
QRect DesignedGroup() {
    const auto rect = [](forms::Bounds b) { return QRect(b.left, b.top, b.width, b.height); };
    return rect(TControl_Panel::Design().bounds) | rect(TDraw2D::Design().bounds);
}

// A zoom that keeps both windows on the screen, and how far they move for it.
forms::TZoomFit ZoomThatFits(int requested) {
    const std::optional<QRect> free = requested > 1 ? forms::FreeScreenArea() : std::nullopt;
    if (!free) return {requested, {}, {}};
    forms::TZoomFit fit = forms::FitZoom(requested, DesignedGroup(), *free);
    if (!fit.problem.isEmpty()) std::fprintf(stderr, "geomovies: %s\n", qPrintable(fit.problem));
    return fit;
}

// The map's name, its determinant and its eigenvalues, a line each, and nothing else; for maps
// in a row, their product first, as a textbook writes it, then its name.
int DescribeMap(const additions::cli::TCommand& command) {
    const additions::yourmap::TChain& chain = command.chain;
    if (chain.size() > 1) std::printf("%s\n", additions::yourmap::ProductLine(chain).c_str());
    const additions::yourmap::TNamedMap named =
        chain.size() > 1 ? additions::yourmap::TNamedMap{additions::yourmap::ChainProduct(chain), std::nullopt}
                         : *command.map;
    for (const std::string& line : additions::yourmap::NameLines(named)) std::printf("%s\n", line.c_str());
    return 0;
}

int RunWindows(const additions::cli::TCommand& command, int& argc, char** argv) {
    const forms::TZoomFit zoom = ZoomThatFits(command.zoom);
    forms::UseZoom(zoom.zoom);
    QGuiApplication::setDesktopFileName(QStringLiteral(GEOMOVIES_APP_ID));
    additions::cli::InitializeWindowsOrExit(argc, argv);
    additions::i18n::UseQtCatalogue(additions::i18n::InUse());
    forms::Application.SetDesignOffset(zoom.offset);
    forms::Application.SetWindowIcon(&additions::icon::ProgramIcon);
    // Before the forms are made: a reader may ask for the controls as soon as they are.
    additions::access::TProgramAccessibility::InstallInterfaces();
    forms::Application.CreateForm(Control_Panel);
    auto* additions = new TDesktopAdditions(*Draw2D, *Control_Panel, QStringLiteral(GEOMOVIES_SITE_URL));
    // The corner "Sound" follows once it is turned on; it stays off until then.
    additions->Sound().Follower().Follow(command.soundCorner);
    // "Print Worksheet…" after "Save Movies as GIF…"; the window owns it.
    auto* worksheet = new additions::worksheet::TWorksheetPrinting(
        *Draw2D, additions->Menu().Menu(), additions->Menu().SaveMovies(),
        [additions] { return additions->Views().Shown(); },
        [additions] { return additions->YourMap().CommandLineOptions(); });
    worksheet->OfferLinks(QStringLiteral(GEOMOVIES_SITE_URL));
    if (command.at || command.speed || !command.views.Empty() || command.map) {
        // The windows stand first, as the loop would show them; the run to the moment then
        // goes as a click's would, inside the loop's way of handling errors.
        Control_Panel->SetVisible(true);
        additions::moment::TMomentLink link{
            command.at, command.views, command.speed.value_or(Control_Panel->TrackBar1->Position()),
            false,      command.map,   command.path};
        if (command.chain.size() > 1) additions::moment::SetChain(link, command.chain);
        forms::Application.Dispatch([&] { additions->OpenAt(link); });
    }
    forms::Application.Run();
    return 0;
}

// The language asked for, else the system's; an unknown one gives way to English, said in
// one line.
void UseLanguage(const QString& asked) {
    if (asked.isEmpty())
        return additions::i18n::Use(
            additions::i18n::SystemLanguage([](const char* name) -> const char* { return std::getenv(name); }));
    if (const additions::i18n::TLanguage* l = additions::i18n::FindLanguage(asked.toStdString()))
        return additions::i18n::Use(*l);
    additions::i18n::Use(additions::i18n::English());
    std::fprintf(stderr, "geomovies: no language '%s'; English it is\n", qPrintable(asked));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("geomovies"));
    QCoreApplication::setApplicationVersion(QStringLiteral(GEOMOVIES_VERSION));
    const QStringList arguments = additions::cli::ArgumentsOf(argc, argv);
    UseLanguage(additions::cli::LanguageAsked(arguments));
    const additions::cli::TCommand command = additions::cli::ParseCommandLine(arguments);
    switch (command.action) {
    case additions::cli::TAction::ShowHelp: std::fputs(qPrintable(command.helpText), stdout); return 0;
    case additions::cli::TAction::ShowVersion: std::printf("geomovies %s\n", GEOMOVIES_VERSION); return 0;
    case additions::cli::TAction::UsageError:
        std::fprintf(stderr, "geomovies: %s\n", qPrintable(command.problem));
        return kUsageError;
    case additions::cli::TAction::ExportTriangle:
    case additions::cli::TAction::ExportMovies:
    case additions::cli::TAction::ExportNumbers:
    case additions::cli::TAction::ExportSound: return additions::exporting::RunExport(command, argc, argv);
    case additions::cli::TAction::ExportWorksheet: return additions::worksheet::RunWorksheetExport(command, argc, argv);
    case additions::cli::TAction::DescribeMap: return DescribeMap(command);
    case additions::cli::TAction::RunWindows: break;
    }
    return RunWindows(command, argc, argv);
}

// GeoMovies in the browser: the same program as on the desktop, on the page's own controls.
#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "forms/Page.h"
#include "PageAccessibility.h"
#include "PageNumbers.h"
#include "PageMoment.h"
#include "PageViews.h"
#include "PauseKeys.h"
#include "forms/Application.h"
#include "i18n/Languages.h"

#include <string_view>

namespace {

// The page's tests read the picture as every wait ends, with the picture the wait showed.
void ReadEveryWaitForTheTests() {
    Control_Panel->OnWaitEnded = [](const forms::TBitmap&) {
        forms::Application.Present();
        forms::page::TestHookWaitEnded();
    };
}

// The page starts the program with --lang CODE, the language its own texts are in.
void UseLanguage(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string_view(argv[i]) == "--lang")
            if (const i18n::TLanguage* language = i18n::FindLanguage(argv[i + 1])) i18n::Use(*language);
}

}  // namespace

int main(int argc, char** argv) {
    UseLanguage(argc, argv);
    forms::Application.CreateForm(Control_Panel);
    UsePauseKeys(*Draw2D, *Control_Panel);
    TPageAccessibility accessibility(*Draw2D, *Control_Panel);
    TPageNumbers numbers(*Draw2D, *Control_Panel);
    TPageViews views(*Draw2D, *Control_Panel);
    accessibility.DescribeViews([&views] { return views.Shown(); });
    // Each frame goes to the views, the numbers and what a screen reader hears.
    Control_Panel->OnFrame = [&accessibility, &numbers, &views](const TMovieFrame& frame) {
        views.Frame(frame);
        accessibility.FrameDrawn(frame);
        numbers.Frame(frame);
    };
    // The pause goes to the caption, the picture's menu and what a screen reader hears.
    Control_Panel->Pause.OnChange = [showPause = ShowingThePause(*Draw2D, Control_Panel->Pause), &accessibility] {
        showPause();
        accessibility.PauseChanged();
    };
    if (forms::page::TestHookWanted()) ReadEveryWaitForTheTests();
    TPageMoment moment(*Draw2D, *Control_Panel, views, numbers);
    // A link to a moment opens the windows there, inside the loop's way of handling errors.
    Control_Panel->SetVisible(true);
    forms::Application.Dispatch([&] { moment.Open(argc, argv); });
    forms::Application.Run();
    return 0;
}

// GeoMovies in the browser: the same program as on the desktop, on the page's own controls.
#include <string_view>

#include "access/web/PageAccessibility.h"
#include "fanout/FanOut.h"
#include "forms/Application.h"
#include "forms/Page.h"
#include "i18n/Languages.h"
#include "moment/web/PageMoment.h"
#include "numbers/web/PageNumbers.h"
#include "pause/web/PagePauseKeys.h"
#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "sound/web/PageSound.h"
#include "views/web/PageViews.h"
#include "yourmap/web/PageYourMap.h"

namespace {

// The page's tests read the picture as every wait ends, with the picture the wait showed.
void ReadForTheTests(const picture::TBitmap&) {
    forms::Application.Present();
    forms::page::TestHookWaitEnded();
}

// The page starts the program with --lang CODE, the language its own texts are in.
void UseLanguage(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string_view(argv[i]) == "--lang")
            if (const additions::i18n::TLanguage* language = additions::i18n::FindLanguage(argv[i + 1]))
                additions::i18n::Use(*language);
}

}  // namespace

int main(int argc, char** argv) {
    UseLanguage(argc, argv);
    forms::Application.CreateForm(Control_Panel);
    additions::pause::UsePauseKeys(*Draw2D, *Control_Panel);
    additions::access::TPageAccessibility accessibility(*Draw2D, *Control_Panel);
    additions::numbers::TPageNumbers numbers(*Draw2D, *Control_Panel);
    additions::views::TPageViews views(*Draw2D, *Control_Panel);
    additions::pause::TPagePauseShown pauseShown(*Draw2D, Control_Panel->Pause);
    additions::sound::TPageSound sound(*Draw2D, *Control_Panel);
    accessibility.DescribeViews([&views] { return views.Shown(); });
    additions::fanout::Follow(*Control_Panel,
                              {views, numbers, accessibility, pauseShown,
                               forms::page::TestHookWanted() ? ReadForTheTests : nullptr, &sound.Follower()});
    additions::yourmap::TPageYourMap yourMap(*Draw2D, *Control_Panel);
    additions::moment::TPageMoment moment(*Draw2D, *Control_Panel, views, numbers, yourMap);
    // A link to a moment opens the windows there, inside the loop's way of handling errors.
    Control_Panel->SetVisible(true);
    forms::Application.Dispatch([&] { moment.Open(argc, argv); });
    forms::Application.Run();
    return 0;
}

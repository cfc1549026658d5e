#include "PageMoment.h"

#include <string_view>

#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "numbers/web/PageNumbers.h"
#include "views/web/PageViews.h"
#include "forms/Page.h"
#include "forms/TrackBar.h"
#include "i18n/Catalogue.h"

namespace additions::moment {

using forms::page::TKey;

namespace {

void LeftOut(const char* field) {
    //: A notice on the page: %1 is the field's name as the link has it ("at", "show", "speed")
    forms::page::ShowNotice(
        i18n::Filled(i18n::Tr("Page", "The link's \"%1\" cannot be read, so it is left out."), {field}));
}

}  // namespace

TPageMoment::TPageMoment(TDraw2D& drawingWindow, TControl_Panel& controlPanel, views::TPageViews& views,
                         numbers::TPageNumbers& numbers)
    : panel_(controlPanel), views_(views), numbers_(numbers), opening_(controlPanel) {
    drawingWindow.OnKey = [this, others = drawingWindow.OnKey](TKey key) {
        if (key != TKey::CopyLink) {
            if (others) others(key);
            return;
        }
        const moment::TMomentLink shown =
            moment::ShownMoment(panel_, numbers_.LastFrame(), views_.Shown(), numbers_.Shown());
        forms::page::CopyLink(moment::LinkFragment(shown));
    };
}

void TPageMoment::Open(int argc, char** argv) {
    moment::TMomentLink link;
    link.speed = panel_.TrackBar1->Position();
    bool asked = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (name == "--numbers") {
            link.numbers = asked = true;
            continue;
        }
        if (i + 1 >= argc) break;
        const std::string_view value = argv[++i];
        if (name == "--at") {
            link.at = views::ParseMoment(value);
            if (!link.at) LeftOut("at");
        } else if (name == "--show") {
            const std::optional<views::TViewSet> shown = views::ParseViews(value);
            if (shown) link.show = *shown;
            else LeftOut("show");
        } else if (name == "--speed") {
            const std::optional<int> speed =
                moment::ParseSpeed(value, panel_.TrackBar1->Min(), panel_.TrackBar1->Max());
            if (speed) link.speed = *speed;
            else LeftOut("speed");
        } else {
            continue;
        }
        asked = true;
    }
    if (!asked) return;
    opening_.Open(link,
                  {[this](views::TViewSet shown) { views_.SetShown(shown); }, [this] { numbers_.SetShown(true); }});
}

}  // namespace additions::moment

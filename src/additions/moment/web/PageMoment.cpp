#include "PageMoment.h"

#include <algorithm>
#include <string_view>

#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "numbers/web/PageNumbers.h"
#include "views/web/PageViews.h"
#include "forms/Page.h"
#include "forms/TrackBar.h"
#include "i18n/Catalogue.h"
#include "yourmap/MapField.h"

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
                         numbers::TPageNumbers& numbers, yourmap::TPageYourMap& yourMap)
    : panel_(controlPanel), views_(views), numbers_(numbers), yourMap_(yourMap), opening_(controlPanel) {
    forms::TakeKeysFirst(drawingWindow, [this](TKey key) {
        if (key == TKey::CopyLink) forms::page::CopyLink(Fragment());
        else if (key == TKey::KeepMoment) forms::page::StartAgainAt(Fragment());
        else return false;
        return true;
    });
}

std::string TPageMoment::Fragment() const {
    moment::TMomentLink shown = moment::ShownMoment(panel_, numbers_.LastFrame(), views_.Shown(), numbers_.Shown());
    // The class's map goes with the link while its window shows, or while it plays.
    if (yourMap_.Shown() || (shown.at && shown.at->movie == TMovie::Map)) {
        moment::SetChain(shown, yourMap_.Chain());
    }
    return moment::LinkFragment(shown);
}

void TPageMoment::Open(int argc, char** argv) {
    moment::TMomentLink link;
    link.speed = panel_.TrackBar1->Position();
    bool asked = false;
    // The moment and the paths are read once the maps are: a moment names one of them, and
    // the paths go a path to a map.
    std::optional<std::string_view> at, paths;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (name == "--numbers") {
            link.numbers = asked = true;
            continue;
        }
        if (i + 1 >= argc) break;
        const std::string_view value = argv[++i];
        if (name == "--at") {
            at = value;
        } else if (name == "--show") {
            const std::optional<views::TViewSet> shown = views::ParseViews(value);
            if (shown) link.show = *shown;
            else LeftOut("show");
        } else if (name == "--speed") {
            const std::optional<int> speed =
                moment::ParseSpeed(value, panel_.TrackBar1->Min(), panel_.TrackBar1->Max());
            if (speed) link.speed = *speed;
            else LeftOut("speed");
        } else if (name == "--map") {
            if (!moment::ReadMaps(value, link)) LeftOut("map");
        } else if (name == "--path") {
            paths = value;
        } else {
            continue;
        }
        asked = true;
    }
    if (paths && !moment::ReadPaths(*paths, link)) LeftOut("path");
    if (at) {
        link.at = views::ParseMoment(*at, std::max<int>(1, static_cast<int>(moment::ChainOf(link).size())));
        if (!link.at) LeftOut("at");
    }
    if (!asked) return;
    // A moment of the class's map needs the map: without one it cannot be played.
    if (link.at && link.at->movie == TMovie::Map && !link.map) {
        link.at.reset();
        LeftOut("at");
    }
    opening_.Open(
        link, {[this](views::TViewSet shown) { views_.SetShown(shown); }, [this] { numbers_.SetShown(true); }, nullptr,
               [this] { yourMap_.Play(); }, [this](const yourmap::TChain& chain) { yourMap_.Show(chain); }});
}

}  // namespace additions::moment

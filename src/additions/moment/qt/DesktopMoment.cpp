/*
 * Ties moment links to the desktop's windows. OpenAt() hands the opening a callback for each
 * window it may need, and Link() gathers what those windows show into an address with a fragment.
 */
#include "DesktopMoment.h"

#include <QAction>
#include <utility>

#include "moment/MomentOpening.h"
#include "numbers/qt/NumbersWindow.h"
#include "views/qt/ShownViews.h"

namespace additions::moment {

TDesktopMoment::TDesktopMoment(TControl_Panel& panel, numbers::TNumbersWindow& numbers, views::TShownViews& views,
                               yourmap::TYourMapWindow& yourMap, QString siteAddress)
    : panel_(panel), numbers_(numbers), views_(views), yourMap_(yourMap), siteAddress_(std::move(siteAddress)) {}

void TDesktopMoment::OpenAt(const moment::TMomentLink& link) {
    // A local is enough, although the frame handler points to it: Open() puts the earlier handler
    // back before it returns.
    moment::TMomentOpening opening(panel_);
    opening.Open(link, {[this](views::TViewSet shown) { views_.SetShown(shown); },
                        [this] {
                            // Triggered only while hidden, so a window already showing is left
                            // alone.
                            if (numbers_.isHidden()) numbers_.ShowAction().trigger();
                        },
                        nullptr, [this] { yourMap_.Play(); },
                        [this](const yourmap::TChain& chain) {
                            // A single map arrives here as well, as a chain of one, which is why
                            // the callback for one map is null.
                            yourMap_.SetChain(chain);
                            if (yourMap_.isHidden()) yourMap_.ShowAction().trigger();
                        }});
}

QString TDesktopMoment::Link() const {
    if (siteAddress_.isEmpty()) return {};
    moment::TMomentLink shown = moment::ShownMoment(panel_, numbers_.LastFrame(), views_.Shown(), numbers_.isVisible());
    // The class's map goes with the link while its window shows, or while it plays.
    if (yourMap_.isVisible() || (shown.at && shown.at->movie == TMovie::Map)) {
        // An empty chain leaves the link without a map field.
        moment::SetChain(shown, yourMap_.Chain());
    }
    return siteAddress_ + QLatin1Char('#') + QString::fromStdString(moment::LinkFragment(shown));
}

}  // namespace additions::moment

#pragma once
// A moment of a lesson on the desktop: the windows opened at the moment that --at, --show and
// --speed name, as a link to it does on the page, and the moment shown as the page's link.
#include <QString>

#include "numbers/qt/NumbersWindow.h"
#include "views/qt/ShownViews.h"
#include "yourmap/qt/YourMapWindow.h"

class TControl_Panel;

namespace additions::moment {

struct TMomentLink;

class TDesktopMoment {
public:
    // siteAddress: where the page is published, for links to a moment; none: no links.
    TDesktopMoment(TControl_Panel& panel, numbers::TNumbersWindow& numbers, views::TShownViews& views,
                   yourmap::TYourMapWindow& yourMap, QString siteAddress);

    // From the program's loop, returning when the run it plays ends.
    void OpenAt(const moment::TMomentLink& link);
    bool OffersLinks() const { return !siteAddress_.isEmpty(); }
    // The moment shown, as the page's address with its fragment; empty where the build
    // names no address of the site.
    QString Link() const;

private:
    TControl_Panel& panel_;
    numbers::TNumbersWindow& numbers_;
    views::TShownViews& views_;
    yourmap::TYourMapWindow& yourMap_;
    QString siteAddress_;
};

}  // namespace additions::moment

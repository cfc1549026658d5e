#pragma once
// A moment in the page's link: the page hands the program the link's fields as arguments
// (--at flip:21 --show square,names --speed 1 --numbers, --map 1,2,0,1 --path turning), each
// read here as the desktop's command line reads it, and the windows opened at that moment:
// a moment of the class's map (--at map:30) plays the map in "Your Map". A field that cannot
// be read is left out and named in a notice. "Copy Link to This Moment" in the picture's
// menu comes here as a key, and the moment shown goes back to the page as a fragment, with
// the class's map while its window shows or while it plays; so does a change of the page's
// language, which starts the page again at that moment.
#include <string>

#include "moment/MomentOpening.h"
#include "numbers/web/PageNumbers.h"
#include "views/web/PageViews.h"
#include "yourmap/web/PageYourMap.h"

class TDraw2D;
class TControl_Panel;

namespace additions::moment {

class TPageMoment {
public:
    TPageMoment(TDraw2D& drawingWindow, TControl_Panel& controlPanel, views::TPageViews& views,
                numbers::TPageNumbers& numbers, yourmap::TPageYourMap& yourMap);
    TPageMoment(const TPageMoment&) = delete;
    TPageMoment& operator=(const TPageMoment&) = delete;

    // From the program's loop: returns when the run it plays ends.
    void Open(int argc, char** argv);

private:
    // The link to the moment shown, without its page.
    std::string Fragment() const;

    TControl_Panel& panel_;
    views::TPageViews& views_;
    numbers::TPageNumbers& numbers_;
    yourmap::TPageYourMap& yourMap_;
    moment::TMomentOpening opening_;
};

}  // namespace additions::moment

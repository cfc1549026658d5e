#pragma once
// The desktop's additions put together on the program's windows: the "Numbers" window, what
// a screen reader is told, the GIF recorder, the views over the picture, the drawing window's
// menu and the moments; the movies' frames and the pause go to each that follows them, by the
// one list both apps share (fanout/FanOut.h). All of it lives as long as the drawing window.
#include <QObject>
#include <memory>

#include "access/qt/ProgramAccessibility.h"
#include "export/qt/MoviesRecorder.h"
#include "menu/qt/DrawingMenu.h"
#include "moment/MomentLink.h"
#include "moment/qt/DesktopMoment.h"
#include "numbers/qt/NumbersWindow.h"
#include "views/qt/ShownViews.h"
#include "sound/qt/DesktopSound.h"
#include "yourmap/qt/YourMapWindow.h"

class TControl_Panel;
class TDraw2D;

class TDesktopAdditions : public QObject {
public:
    // siteAddress: where the page is published, for links to a moment; none: no links.
    TDesktopAdditions(TDraw2D& window, TControl_Panel& panel, QString siteAddress = {});
    ~TDesktopAdditions() override;

    // Opens the windows at the moment, as a link to it does on the page: from the program's
    // loop, returning when the run it plays ends.
    void OpenAt(const additions::moment::TMomentLink& link);
    // The moment shown, as the page's address with its fragment; empty where the build
    // names no address of the site.
    QString MomentLink() const;

    additions::numbers::TNumbersWindow& Numbers() { return *numbers_; }
    additions::access::TProgramAccessibility& Accessibility() { return *access_; }
    additions::exporting::TMoviesRecorder& Recorder() { return *recorder_; }
    additions::menu::TDrawingMenu& Menu() { return *menu_; }
    additions::views::TShownViews& Views() { return *views_; }
    additions::yourmap::TYourMapWindow& YourMap() { return *yourMap_; }
    additions::sound::TDesktopSound& Sound() { return *sound_; }

private:
    additions::numbers::TNumbersWindow* numbers_;
    additions::access::TProgramAccessibility* access_;
    additions::exporting::TMoviesRecorder* recorder_;
    additions::views::TShownViews* views_;
    additions::yourmap::TYourMapWindow* yourMap_;
    additions::menu::TDrawingMenu* menu_;
    additions::sound::TDesktopSound* sound_;
    std::unique_ptr<additions::moment::TDesktopMoment> moment_;
};

#pragma once
// The desktop's additions put together on the program's windows: the "Numbers" window, what
// a screen reader is told, the GIF recorder, the views over the picture, the drawing window's
// menu and the moments; the movies' frames and the pause go to each that follows them, by the
// one list both apps share (fanout/FanOut.h). All of it lives as long as the drawing window.
#include <QObject>
#include <memory>

class TControl_Panel;
class TDraw2D;
class TDesktopMoment;
class TDrawingMenu;
class TMoviesRecorder;
class TNumbersWindow;
class TProgramAccessibility;
class TShownViews;

namespace moment {
struct TMomentLink;
}

class TDesktopAdditions : public QObject {
public:
    // siteAddress: where the page is published, for links to a moment; none: no links.
    TDesktopAdditions(TDraw2D& window, TControl_Panel& panel, QString siteAddress = {});
    ~TDesktopAdditions() override;

    // Opens the windows at the moment, as a link to it does on the page: from the program's
    // loop, returning when the run it plays ends.
    void OpenAt(const moment::TMomentLink& link);
    // The moment shown, as the page's address with its fragment; empty where the build
    // names no address of the site.
    QString MomentLink() const;

    TNumbersWindow& Numbers() { return *numbers_; }
    TProgramAccessibility& Accessibility() { return *access_; }
    TMoviesRecorder& Recorder() { return *recorder_; }
    TDrawingMenu& Menu() { return *menu_; }
    TShownViews& Views() { return *views_; }

private:
    TNumbersWindow* numbers_;
    TProgramAccessibility* access_;
    TMoviesRecorder* recorder_;
    TShownViews* views_;
    TDrawingMenu* menu_;
    std::unique_ptr<TDesktopMoment> moment_;
};

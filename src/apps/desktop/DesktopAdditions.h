#pragma once
// The desktop's additions put together on the program's windows: the "Numbers" window, what
// a screen reader is told, the GIF recorder, the views over the picture and the drawing
// window's menu; the movies' frames
// and the pause go to each that follows them. All of it lives as long as the drawing window.
#include <QObject>

class TControl_Panel;
class TDraw2D;
class TDrawingMenu;
class TMoviesRecorder;
class TNumbersWindow;
class TProgramAccessibility;
class TShownViews;

class TDesktopAdditions : public QObject {
public:
    TDesktopAdditions(TDraw2D& window, TControl_Panel& panel);
    ~TDesktopAdditions() override;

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
};

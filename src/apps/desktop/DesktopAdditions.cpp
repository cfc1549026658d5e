#include "DesktopAdditions.h"

#include "access/qt/ProgramAccessibility.h"
#include "export/qt/MoviesRecorder.h"
#include "menu/qt/DrawingMenu.h"
#include "menu/qt/PauseActions.h"
#include "numbers/qt/NumbersWindow.h"
#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "views/qt/ShownViews.h"

TDesktopAdditions::TDesktopAdditions(TDraw2D& window, TControl_Panel& panel)
    : QObject(&window), numbers_(new TNumbersWindow(window, panel)), access_(new TProgramAccessibility(window, panel)),
      recorder_(new TMoviesRecorder(window)), views_(new TShownViews(window, panel)),
      menu_(new TDrawingMenu(window, panel, numbers_->ShowAction(), *recorder_, *views_)) {
    // The frames go to the numbers and to what a screen reader hears; the pause to the
    // menu's entries and the caption, and to what a screen reader hears.
    panel.OnFrame = [this](const TMovieFrame& frame) {
        views_->Frame(frame);
        numbers_->Frame(frame);
        access_->FrameDrawn(frame);
    };
    panel.Pause.OnChange = [this] {
        menu_->Pause().Update();
        access_->PauseChanged();
    };
    access_->DescribeViews([this] { return views_->Shown(); });
    // A recording that failed is told as the menu tells its own errors.
    recorder_->OnFailed = [this](const QString& reason) { menu_->ShowError(reason); };
}

TDesktopAdditions::~TDesktopAdditions() {
    // The control panel may be freed first.
    if (Control_Panel) {
        Control_Panel->OnFrame = nullptr;
        Control_Panel->Pause.OnChange = nullptr;
    }
}

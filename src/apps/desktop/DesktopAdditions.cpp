#include "DesktopAdditions.h"

#include "access/qt/ProgramAccessibility.h"
#include "export/qt/MoviesRecorder.h"
#include "menu/qt/DrawingMenu.h"
#include "menu/qt/PauseActions.h"
#include "numbers/qt/NumbersWindow.h"
#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "views/qt/ShownViews.h"
#include "moment/MomentOpening.h"

#include <utility>

#include <QAction>

TDesktopAdditions::TDesktopAdditions(TDraw2D& window, TControl_Panel& panel, QString siteAddress)
    : QObject(&window), numbers_(new TNumbersWindow(window, panel)), access_(new TProgramAccessibility(window, panel)),
      recorder_(new TMoviesRecorder(window)), views_(new TShownViews(window, panel)),
      menu_(new TDrawingMenu(window, panel, numbers_->ShowAction(), *recorder_, *views_)), panel_(panel),
      siteAddress_(std::move(siteAddress)) {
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
    if (!siteAddress_.isEmpty()) menu_->OfferMomentLinks([this] { return MomentLink(); });
}

void TDesktopAdditions::OpenAt(const moment::TMomentLink& link) {
    moment::TMomentOpening opening(panel_);
    opening.Open(link, {[this](views::TViewSet shown) { views_->SetShown(shown); },
                        [this] {
                            if (numbers_->isHidden()) numbers_->ShowAction().trigger();
                        }});
}

QString TDesktopAdditions::MomentLink() const {
    if (siteAddress_.isEmpty()) return {};
    const moment::TMomentLink shown = moment::ShownMoment(panel_, numbers_->LastFrame(), views_->Shown(), numbers_->isVisible());
    return siteAddress_ + QLatin1Char('#') + QString::fromStdString(moment::LinkFragment(shown));
}

TDesktopAdditions::~TDesktopAdditions() {
    // The control panel may be freed first.
    if (Control_Panel) {
        Control_Panel->OnFrame = nullptr;
        Control_Panel->Pause.OnChange = nullptr;
    }
}

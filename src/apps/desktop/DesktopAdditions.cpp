/*
 * Creates the desktop's additions on the two program windows and connects them to one another. The
 * constructor makes the parts, registers those that follow the control panel, then hands the menu
 * callbacks that ask the other parts for their present state when called. The destructor ends the
 * following. Only moment_ is owned through a smart pointer; the other parts are never deleted
 * here.
 */
#include "DesktopAdditions.h"

#include "access/qt/ProgramAccessibility.h"
#include "export/qt/MoviesRecorder.h"
#include "fanout/FanOut.h"
#include "menu/qt/DrawingMenu.h"
#include "moment/qt/DesktopMoment.h"
#include "numbers/qt/NumbersWindow.h"
#include "pause/qt/PauseActions.h"
#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "views/qt/ShownViews.h"

#include <utility>

// Members are initialized in the order the header declares them, whatever the order here. The menu
// dereferences numbers_, recorder_ and views_, and the moment also yourMap_, so those must be
// declared earlier.
TDesktopAdditions::TDesktopAdditions(TDraw2D& window, TControl_Panel& panel, QString siteAddress)
    : QObject(&window),
      numbers_(new additions::numbers::TNumbersWindow(window, panel)),
      access_(new additions::access::TProgramAccessibility(window, panel)),
      recorder_(new additions::exporting::TMoviesRecorder(window)),
      views_(new additions::views::TShownViews(window, panel)),
      yourMap_(new additions::yourmap::TYourMapWindow(window, panel)),
      menu_(new additions::menu::TDrawingMenu(window, panel, numbers_->ShowAction(), *recorder_, *views_)),
      sound_(new additions::sound::TDesktopSound(window, panel)),
      moment_(std::make_unique<additions::moment::TDesktopMoment>(panel, *numbers_, *views_, *yourMap_,
                                                                  std::move(siteAddress))) {
    additions::fanout::TFollowers followers{*views_, *numbers_, *access_, menu_->Pause()};
    // The sound's follower is filled in before Follow is given the list.
    followers.sound = &sound_->Follower();
    additions::fanout::Follow(panel, followers);
    access_->DescribeViews([this] { return views_->Shown(); });
    // A recording that failed is told as the menu tells its own errors.
    recorder_->OnFailed = [this](const QString& reason) { menu_->ShowError(reason); };
    if (moment_->OffersLinks()) menu_->OfferMomentLinks([this] { return MomentLink(); });
    // While "Your Map" shows, a recording of the movies records the class's map.
    menu_->OfferYourMap(yourMap_->ShowAction(),
                        [this] { return yourMap_->isVisible() ? yourMap_->CommandLineOptions() : QStringList(); });
    sound_->AddTo(menu_->Menu());
}

void TDesktopAdditions::OpenAt(const additions::moment::TMomentLink& link) { moment_->OpenAt(link); }

QString TDesktopAdditions::MomentLink() const { return moment_->Link(); }

// The body runs before moment_ is destroyed, so the following ends while that part still exists.
TDesktopAdditions::~TDesktopAdditions() {
    // The control panel may be freed first.
    if (Control_Panel) additions::fanout::Unfollow(*Control_Panel);
}

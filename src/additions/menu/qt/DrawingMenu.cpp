#include "DrawingMenu.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QProxyStyle>
#include <QTimer>
#include <QStandardPaths>
#include <algorithm>
#include <optional>
#include <utility>

#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "MenuAccessible.h"
#include "pause/qt/PauseActions.h"
#include "cli/qt/CommandLine.h"
#include "export/qt/MoviesRecorder.h"
#include "export/qt/SaveFile.h"
#include "i18n/qt/QtText.h"
#include "views/qt/ShownViews.h"
#include "forms/Image.h"
#include "forms/TrackBar.h"
#include "forms/WindowAction.h"
#include "forms/BitmapImage.h"

namespace additions::menu {

namespace {

// The command line takes sides up to 8000 pixels; a window could be stretched beyond.
int Side(int pixels) { return std::clamp(pixels, 1, cli::kLargestExportSide); }

QString ProposedPath(const QString& name) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    return QDir(folder).filePath(name);
}

// A save dialog that leaves the message loop to the program, so a movie plays on behind it.
void AskWithDialog(QWidget& parent, const QString& title, const QString& proposed, const QString& filter,
                   std::function<void(const QString&)> chosen) {
    auto* dialog = i18n::InDirection(new QFileDialog(&parent, title, proposed, filter));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QFileInfo(proposed).suffix());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, std::move(chosen));
    dialog->open();
}

pause::TPauseActions* AddPauseEntries(QMenu& menu, TDraw2D& window, TControl_Panel& panel) {
    auto* pause = new pause::TPauseActions(window, panel);
    menu.addAction(&pause->PauseOrResume());
    menu.addAction(&pause->NextFrame());
    menu.addSeparator();
    return pause;
}

// How long the window manager's events take to settle when a menu opens.
constexpr int kSettling = 100;

// A menu whose disabled entries are still reached by the arrows, greyed: a screen reader then
// speaks them as unavailable, where it would otherwise count entries it never reaches.
class TReachableEntries : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

QMenu* NewPictureMenu(QWidget& window) {
    auto* menu = i18n::InDirection(new QMenu(&window));
    //: The drawing window's context menu, as a screen reader names it.
    menu->setAccessibleName(i18n::QTr("Menu", "Picture menu"));
    Describe(*menu);
    auto* style = new TReachableEntries;
    style->setParent(menu);
    menu->setStyle(style);
    return menu;
}

QAction* FirstEntry(const QMenu& menu) {
    for (QAction* action : menu.actions())
        if (!action->isSeparator() && action->isVisible()) return action;
    return nullptr;
}

QAction* AddEntry(QMenu& menu, QWidget& window, const QString& text, const QList<QKeySequence>& keys = {}) {
    QAction* action = forms::AddWindowAction(window, text, keys);
    menu.addAction(action);
    return action;
}

}  // namespace

TDrawingMenu::TDrawingMenu(TDraw2D& window, TControl_Panel& panel, QAction& showNumbers,
                           exporting::TMoviesRecorder& recorder, views::TShownViews& views)
    : QObject(&window),
      window_(window),
      panel_(panel),
      recorder_(recorder),
      views_(views),
      menu_(NewPictureMenu(window)),
      pause_(AddPauseEntries(*menu_, window, panel)),
      copy_(AddEntry(*menu_, window, i18n::QTr("Menu", "Copy Picture"), QKeySequence::keyBindings(QKeySequence::Copy))),
      save_(AddEntry(*menu_, window, i18n::QTr("Menu", "Save Picture\u2026"),
                     QKeySequence::keyBindings(QKeySequence::Save))),
      saveMovies_(AddEntry(*menu_, window, i18n::QTr("Menu", "Save Movies as GIF\u2026"))) {
    //: The menu's part of the views over the picture and the "Numbers" window.
    menu_->addSection(i18n::QTr("Menu", "Show"));
    for (QAction* view : views.Entries()) menu_->addAction(view);
    menu_->addAction(&showNumbers);
    // The keyboard's way to the menu: the Menu key and Shift+F10, as everywhere.
    window.setFocusPolicy(Qt::StrongFocus);
    QAction* open = forms::AddWindowAction(window, QStringLiteral("Menu"), {Qt::Key_Menu, Qt::SHIFT | Qt::Key_F10});
    // Opened from the keyboard, the menu stands on its first entry, which a reader speaks
    // with the menu's name at once: once the window has taken the activation that opening a
    // popup brings, which a reader would take for a return to the window.
    connect(open, &QAction::triggered, this, [this] {
        menu_->popup(window_.mapToGlobal(window_.rect().center()));
        QTimer::singleShot(kSettling, menu_, [this] {
            if (menu_->isVisible() && !menu_->activeAction()) menu_->setActiveAction(FirstEntry(*menu_));
        });
    });
    ChooseFile = AskWithDialog;
    ShowError = [this](const QString& message) {
        auto* box = i18n::InDirection(
            new QMessageBox(QMessageBox::Warning, QStringLiteral("geomovies"), message, QMessageBox::Ok, &window_));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    };

    connect(copy_, &QAction::triggered, this, &TDrawingMenu::Copy);
    connect(save_, &QAction::triggered, this, &TDrawingMenu::Save);
    connect(saveMovies_, &QAction::triggered, this, &TDrawingMenu::AskForMovies);
    connect(menu_, &QMenu::aboutToShow, this, &TDrawingMenu::UpdateEntries);
    window.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&window, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { menu_->popup(window_.mapToGlobal(at)); });
}

void TDrawingMenu::OfferMomentLinks(std::function<QString()> link) {
    copyLink_ = forms::AddWindowAction(window_, i18n::QTr("Menu", "Copy Link to This Moment"), {});
    menu_->insertAction(save_, copyLink_);
    connect(copyLink_, &QAction::triggered, this,
            [link = std::move(link)] { QGuiApplication::clipboard()->setText(link()); });
}

void TDrawingMenu::UpdateEntries() {
    const bool havePicture = window_.Image1->Bitmap() != nullptr;
    copy_->setEnabled(havePicture);
    save_->setEnabled(havePicture);
    saveMovies_->setEnabled(!recorder_.Recording());
}

// The picture as the window shows it, with the views; null before there is one.
std::optional<QImage> TDrawingMenu::ShownPicture() const {
    const picture::TBitmap* picture = window_.Image1->Bitmap();
    if (!picture) return std::nullopt;
    const picture::TLayer* layer = views_.Layer().LaidOver();
    if (!layer) return forms::AsImage(*picture).copy();
    return forms::AsImage(layer->Composed(*picture)).copy();
}

void TDrawingMenu::Copy() {
    if (const std::optional<QImage> shown = ShownPicture()) QGuiApplication::clipboard()->setImage(*shown);
}

void TDrawingMenu::Save() {
    // The picture as it was when asked for, though a movie may go on behind the dialog.
    const std::optional<QImage> picture = ShownPicture();
    if (!picture) return;
    const QImage shown = *picture;
    ChooseFile(window_, i18n::QTr("Menu", "Save Picture"), ProposedPath(QStringLiteral("geomovies.png")),
               i18n::QTr("Menu", "PNG pictures (*.png)"), [this, shown](const QString& path) {
                   const QString problem = exporting::SavePng(shown, path);
                   if (!problem.isEmpty()) ShowError(problem);
               });
}

void TDrawingMenu::AskForMovies() {
    if (recorder_.Recording()) return;
    ChooseFile(window_, i18n::QTr("Menu", "Save Movies as GIF"), ProposedPath(QStringLiteral("geomovies.gif")),
               i18n::QTr("Menu", "GIF animations (*.gif)"), [this](const QString& path) {
                   // The picture's size and the pace when the file was chosen.
                   recorder_.Record(path, QSize(Side(window_.Width()), Side(window_.Height())),
                                    panel_.TrackBar1->Position() * kMillisecondsPerSliderStep,
                                    QString::fromStdString(views::ViewWords(views_.Shown())),
                                    mapOptions_ ? mapOptions_() : QStringList());
               });
}

void TDrawingMenu::OfferYourMap(QAction& show, std::function<QStringList()> mapOptions) {
    menu_->addAction(&show);
    mapOptions_ = std::move(mapOptions);
}

}  // namespace additions::menu

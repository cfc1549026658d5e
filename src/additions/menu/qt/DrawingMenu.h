#pragma once
// The drawing window's context menu and its shortcuts: pause and step the movies, copy
// the picture, save it as PNG, record a fresh run of the movies as an animated GIF, and
// show the views over the picture and the numbers. The pictures and the GIF take the views
// that are shown. Nothing here changes what the window shows or holds a playing movie
// up: dialogs and message boxes never run a loop of their own, and the recorder records
// in a child process.
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "export/qt/MoviesRecorder.h"
#include "pause/qt/PauseActions.h"
#include "views/qt/ShownViews.h"

class QAction;
class QMenu;
class QWidget;
class TControl_Panel;
class TDraw2D;

namespace additions::menu {

class TDrawingMenu : public QObject {
public:
    // Installs the menu and the shortcuts on the window, which owns the menu from then on;
    // showNumbers is the "Numbers" window's entry.
    TDrawingMenu(TDraw2D& window, TControl_Panel& panel, QAction& showNumbers, exporting::TMoviesRecorder& recorder,
                 views::TShownViews& views);

    // Asks for a file to write and calls chosen with its path, later or never.
    using TFileChooser = std::function<void(QWidget& parent, const QString& title, const QString& proposed,
                                            const QString& filter, std::function<void(const QString&)> chosen)>;
    TFileChooser ChooseFile;
    std::function<void(const QString& message)> ShowError;

    QMenu& Menu() { return *menu_; }
    pause::TPauseActions& Pause() { return *pause_; }
    QAction& CopyPicture() { return *copy_; }
    QAction& SavePicture() { return *save_; }
    QAction& SaveMovies() { return *saveMovies_; }

    // "Copy Link to This Moment", after Copy Picture: link() is the address of the moment
    // shown. Without a call, the menu has no such entry.
    void OfferMomentLinks(std::function<QString()> link);
    QAction* CopyLink() { return copyLink_; }
    // "Your Map…" after "Show Numbers"; while it gives any, Save Movies as GIF… records with the
    // command line's options mapOptions() gives (the class's map instead of "Movies").
    void OfferYourMap(QAction& show, std::function<QStringList()> mapOptions);

private:
    std::optional<QImage> ShownPicture() const;
    void Copy();
    void Save();
    void AskForMovies();
    void UpdateEntries();

    TDraw2D& window_;
    TControl_Panel& panel_;
    exporting::TMoviesRecorder& recorder_;
    views::TShownViews& views_;
    std::function<QStringList()> mapOptions_;
    QMenu* menu_;
    pause::TPauseActions* pause_;
    QAction* copy_;
    QAction* save_;
    QAction* saveMovies_;
    QAction* copyLink_ = nullptr;
};

}  // namespace additions::menu

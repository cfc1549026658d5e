#pragma once
// The drawing window's context menu and its shortcuts: pause and step the movies, copy
// the picture, save it as PNG, record a fresh run of the movies as an animated GIF, and
// show the numbers. Nothing here changes what the window shows or holds a playing movie
// up: dialogs and message boxes never run a loop of their own, and the recording runs in
// a child process.
#include <QObject>
#include <QProcess>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QWidget;
class TDraw2D;
class TPauseActions;
class TNumbersWindow;
class TProgramAccessibility;

class TDrawingMenu : public QObject {
public:
    // Installs the menu and the shortcuts on the window, which owns the menu from then on.
    explicit TDrawingMenu(TDraw2D& window);
    ~TDrawingMenu() override;

    // Asks for a file to write and calls chosen with its path, later or never.
    using TFileChooser = std::function<void(QWidget& parent, const QString& title, const QString& proposed,
                                            const QString& filter, std::function<void(const QString&)> chosen)>;
    TFileChooser ChooseFile;
    std::function<void(const QString& message)> ShowError;
    // The program that records: this very program, with its --movies.
    QString RecorderProgram;

    QMenu& Menu() { return *menu_; }
    TPauseActions& Pause() { return *pause_; }
    TNumbersWindow& Numbers() { return *numbers_; }
    TProgramAccessibility& Accessibility() { return *access_; }
    QAction& CopyPicture() { return *copy_; }
    QAction& SavePicture() { return *save_; }
    QAction& SaveMovies() { return *saveMovies_; }
    bool Recording() const { return recorder_.state() != QProcess::NotRunning; }

private:
    void Copy();
    void Save();
    void AskForMovies();
    void Record(const QString& path);
    void Recorded(bool started);
    void UpdateEntries();

    TDraw2D& window_;
    QMenu* menu_;
    TPauseActions* pause_;
    QAction* copy_;
    QAction* save_;
    QAction* saveMovies_;
    TNumbersWindow* numbers_;
    TProgramAccessibility* access_;
    QProcess recorder_;
    QString recordingPath_;
    std::function<void()> progressDone_;
};

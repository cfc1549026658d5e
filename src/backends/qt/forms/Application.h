#pragma once
// The application object on Qt: the forms, the main window and Dispatch (ApplicationCore),
// with the message loop of the program's one GUI thread, and errors in a message box.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "forms/ApplicationCore.h"

class QApplication;
class QIcon;

namespace forms {

class TForm;

class TApplication : public TApplicationCore<TForm> {
public:
    TApplication();
    ~TApplication() override;

    // Creates the Qt application unless one exists already (tests make their own).
    void Initialize(int& argc, char** argv);

    // Frees the forms and the Qt application this object made: what the end of Run does,
    // for a program that never runs the loop.
    void Shutdown();
    // Dispatches every message already waiting; never waits.
    void ProcessMessages();
    void HandleMessage() override;

    // Moves every form's designed place by offset, for the forms made from now on: a
    // zoomed group of windows that would leave the screen.
    void SetDesignOffset(QPoint offset) { designOffset_ = offset; }
    QPoint DesignOffset() const { return designOffset_; }

    // The icon every window gets once it has shown; none: the desktop's default.
    using TIconMaker = QIcon (*)();
    void SetWindowIcon(TIconMaker icon) { windowIcon_ = icon; }
    TIconMaker WindowIcon() const { return windowIcon_; }

private:
    // In a message box.
    void ShowError(const std::exception& error) override;
    // The end of Run frees the forms, as Shutdown does.
    void LoopEnded() override { Shutdown(); }

    QPoint designOffset_;
    TIconMaker windowIcon_ = nullptr;
    std::unique_ptr<QApplication> ownQtApplication_;
    std::unique_ptr<QObject> quitWatcher_;
};

extern TApplication Application;

// Ends the process at once with the given status, from wherever it is called.
[[noreturn]] void Halt(int exitCode = 0);

}  // namespace forms

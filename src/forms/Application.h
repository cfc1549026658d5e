#pragma once
// The application object: it owns the forms, knows the main window, and runs the message
// loop of the program's one GUI thread. Every event handler runs through Dispatch, so an
// error in a handler ends that handler and is shown, and the program goes on.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QApplication;
class QIcon;

namespace forms {

class TForm;

class TApplication {
public:
    TApplication();
    ~TApplication();

    // Creates the Qt application unless one exists already (tests make their own).
    void Initialize(int& argc, char** argv);

    // Creates a form of class F into ref: the reference is stored before the form's own
    // creation runs, and the first form whose creation completes becomes the main window.
    template <class F>
    void CreateForm(F*& ref) {
        F* form = new F();
        ref = form;
        Adopt(form, [&ref] { ref = nullptr; });
        form->Create();
        if (!mainForm_) mainForm_ = form;
    }

    // The main loop: dispatch messages, sleeping while there are none, until terminated;
    // then the forms are freed.
    void Run();
    // Frees the forms and the Qt application this object made: what the end of Run does,
    // for a program that never runs the loop.
    void Shutdown();
    // Dispatches every message already waiting; never waits.
    void ProcessMessages();
    // Dispatches the next messages, waiting until at least one arrives.
    void HandleMessage();

    // Moves every form's designed place by offset, for the forms made from now on: a
    // zoomed group of windows that would leave the screen.
    void SetDesignOffset(QPoint offset) { designOffset_ = offset; }
    QPoint DesignOffset() const { return designOffset_; }

    // The icon every window gets once it has shown; none: the desktop's default.
    using TIconMaker = QIcon (*)();
    void SetWindowIcon(TIconMaker icon) { windowIcon_ = icon; }
    TIconMaker WindowIcon() const { return windowIcon_; }

    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }
    TForm* MainForm() const { return mainForm_; }

    template <class Handler>
    void Dispatch(Handler&& handler) noexcept {
        try {
            handler();
        } catch (const std::exception& error) {
            ShowException(error);
        } catch (...) {
            ShowException(std::runtime_error("Unknown error"));
        }
    }
    void ShowException(const std::exception& error) noexcept;
    // Replaces the message box, for instance to collect errors in a test.
    std::function<void(const std::exception&)> OnException;

    // Frees every form, newest first, and clears their references; afterwards the
    // application is as before its first form.
    void FreeForms();

    // Called by a form's close box.
    void FormCloseRequested(TForm& form, bool& hideIt);

private:
    void Adopt(TForm* form, std::function<void()> clearReference);

    struct OwnedForm {
        TForm* form;
        std::function<void()> clearReference;
    };
    std::vector<OwnedForm> forms_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    QPoint designOffset_;
    TIconMaker windowIcon_ = nullptr;
    std::unique_ptr<QApplication> ownQtApplication_;
    std::unique_ptr<QObject> quitWatcher_;
};

extern TApplication Application;

// Ends the process at once with the given status, from wherever it is called.
[[noreturn]] void Halt(int exitCode = 0);

}  // namespace forms

#pragma once
// The application object in the browser: it owns the forms, knows the main window, and runs
// the program's message loop, which takes the events the page queued. Every event handler
// runs through Dispatch, so an error in a handler ends that handler and is shown on the
// page, and the program goes on.
#include <exception>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

namespace forms {

class TForm;
class TObject;

class TApplication {
public:
    template <class F>
    void CreateForm(F*& ref) {
        F* form = new F();
        ref = form;
        Adopt(form, [&ref] { ref = nullptr; });
        form->Create();
        if (!mainForm_) mainForm_ = form;
    }

    // The main loop: dispatch events, waiting while there are none, until terminated; then
    // the forms are freed and the page is told that the program has ended.
    void Run();
    // Puts the pictures' changes on the page, lets the browser run, then dispatches every
    // event it queued; never waits for one.
    void ProcessMessages();
    // The same, but waits until at least one event has been queued.
    void HandleMessage();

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

    void FreeForms();
    void FormCloseRequested(TForm& form, bool& hideIt);

    // Where the page's events go: elements that handle them enter while they live.
    using TEventHandler = std::function<void(int value)>;
    void Listen(int handle, TEventHandler handler) { listeners_[handle] = std::move(handler); }
    void StopListening(int handle) { listeners_.erase(handle); }
    // Something whose picture goes to the page just before the program lets the browser run.
    using TPresenter = std::function<void()>;
    void AddPresenter(const void* owner, TPresenter present) { presenters_[owner] = std::move(present); }
    void RemovePresenter(const void* owner) { presenters_.erase(owner); }
    void Present();

private:
    void Adopt(TForm* form, std::function<void()> clearReference);
    void DispatchQueued();

    struct OwnedForm {
        TForm* form;
        std::function<void()> clearReference;
    };
    std::vector<OwnedForm> forms_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    std::map<int, TEventHandler> listeners_;
    std::map<const void*, TPresenter> presenters_;
};

extern TApplication Application;

// Ends the program at once, from wherever it is called: the windows go and the page says so.
[[noreturn]] void Halt(int exitCode = 0);

}  // namespace forms

#pragma once
// The application object in the browser: the forms, the main window and Dispatch
// (ApplicationCore), with the program's message loop, which takes the events the page
// queued, and errors shown in a message on the page.
#include <exception>
#include <functional>
#include <map>

#include "Page.h"
#include "forms/ApplicationCore.h"

namespace forms {

class TForm;

class TApplication : public TApplicationCore<TForm> {
public:
    // Puts the pictures' changes on the page, lets the browser run, then dispatches every
    // event it queued; never waits for one.
    void ProcessMessages();
    // The same, but waits until at least one event has been queued.
    void HandleMessage() override;

    // Where the page's events go: elements that handle them enter while they live.
    using TEventHandler = std::function<void(page::TEventKind kind, int value)>;
    void Listen(int handle, TEventHandler handler) { listeners_[handle] = std::move(handler); }
    void StopListening(int handle) { listeners_.erase(handle); }
    // Something whose picture goes to the page just before the program lets the browser run.
    using TPresenter = std::function<void()>;
    void AddPresenter(const void* owner, TPresenter present) { presenters_[owner] = std::move(present); }
    void RemovePresenter(const void* owner) { presenters_.erase(owner); }
    void Present();

private:
    // In a message on the page.
    void ShowError(const std::exception& error) override;
    // The forms are freed and the page is told that the program has ended.
    void LoopEnded() override;
    void DispatchQueued();

    std::map<int, TEventHandler> listeners_;
    std::map<const void*, TPresenter> presenters_;
};

extern TApplication Application;

// Ends the program at once, from wherever it is called: the windows go and the page says so.
[[noreturn]] void Halt(int exitCode = 0);

}  // namespace forms

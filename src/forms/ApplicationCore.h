#pragma once
// What the application object is on every backend: it owns the forms, knows the main
// window, runs the main loop, runs every event handler through Dispatch (an error ends
// that handler and is shown, and the program goes on), and decides what a close box does.
// The backend adds how a message is handled, how an error is shown and what the end of
// the loop tears down.
#include <cstdio>
#include <exception>
#include <functional>
#include <stdexcept>
#include <vector>

namespace forms {

template <class Form>
class TApplicationCore {
public:
    // Creates a form of class F into ref: the reference is stored before the form's own
    // creation runs, and the first form whose creation completes becomes the main window.
    template <class F>
    void CreateForm(F*& ref) {
        F* form = new F();
        ref = form;
        forms_.push_back({form, [&ref] { ref = nullptr; }});
        form->Create();
        if (!mainForm_) mainForm_ = form;
    }

    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }
    Form* MainForm() const { return mainForm_; }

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

    // The main loop: dispatch messages, waiting while there are none, until terminated;
    // then the backend ends the program's windows.
    void Run() {
        if (mainForm_ && !mainForm_->Visible()) mainForm_->SetVisible(true);
        while (!terminated_) HandleMessage();
        LoopEnded();
    }
    // Dispatches the next messages, waiting until at least one arrives.
    virtual void HandleMessage() = 0;

    // The backend's way, or OnException where one is set; where even that fails, the
    // error goes to the standard error stream.
    void ShowException(const std::exception& error) noexcept {
        try {
            if (OnException) OnException(error);
            else ShowError(error);
        } catch (...) {
            std::fprintf(stderr, "geomovies: %s\n", error.what());
        }
    }
    // Replaces the backend's way of showing an error, for instance to collect them.
    std::function<void(const std::exception&)> OnException;

    // Frees every form, newest first, and clears their references; afterwards the
    // application is as before its first form.
    void FreeForms() {
        while (!forms_.empty()) {
            OwnedForm owned = std::move(forms_.back());
            forms_.pop_back();
            delete owned.form;
            owned.clearReference();
        }
        mainForm_ = nullptr;
        terminated_ = false;
    }

    // A form's close box: the main window ends the program once control is back in the
    // main loop, and stays up until then; any other form is only hidden.
    void FormCloseRequested(Form& form, bool& hideIt) {
        if (&form == mainForm_) {
            Terminate();
            hideIt = false;
        } else {
            hideIt = true;
        }
    }

protected:
    TApplicationCore() = default;
    virtual ~TApplicationCore() = default;
    virtual void ShowError(const std::exception& error) = 0;
    virtual void LoopEnded() = 0;
    bool HasForms() const { return !forms_.empty(); }

private:
    struct OwnedForm {
        Form* form;
        std::function<void()> clearReference;
    };
    std::vector<OwnedForm> forms_;
    Form* mainForm_ = nullptr;
    bool terminated_ = false;
};

}  // namespace forms

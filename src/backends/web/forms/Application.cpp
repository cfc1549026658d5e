#include "Application.h"

#include <cstdio>
#include <cstdlib>

#include "Page.h"
#include "Form.h"

namespace forms {

TApplication Application;

void TApplication::LoopEnded() {
    FreeForms();
    page::ProgramEnded();
}

void TApplication::Present() {
    for (auto& [owner, present] : presenters_) present();
}

void TApplication::ProcessMessages() {
    Present();
    page::Yield();
    DispatchQueued();
}

void TApplication::HandleMessage() {
    Present();
    page::WaitForEvent();
    DispatchQueued();
}

// Every event queued so far, in order; a handler may itself take events (a nested wait),
// and those are then gone from the queue.
void TApplication::DispatchQueued() {
    for (page::TEvent e = page::TakeEvent(); e.kind != page::TEventKind::None; e = page::TakeEvent()) {
        const auto listener = listeners_.find(e.handle);
        if (listener == listeners_.end()) continue;
        // A copy: the handler may end the element that listens.
        const TEventHandler handler = listener->second;
        Dispatch([&] { handler(e.kind, e.value); });
    }
}

void TApplication::ShowError(const std::exception& error) { page::ShowError(error.what()); }

void Halt(int exitCode) {
    std::fflush(nullptr);
    page::ProgramEnded();
    page::Exit(exitCode);
}

}  // namespace forms

// The page of a program that runs with nobody watching, as the recorder in its worker does:
// its elements exist only as handles, and no time passes. A timer started at once ticks at
// every pass of the message loop; one that needs real time never does, since no time
// passes. The program's loop, its waits and its handlers run as they do on the page.
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <stdexcept>

#include "forms/Page.h"

namespace forms::page {

namespace {

// The one headless page of a worker's program.
struct THeadlessPage {
    int lastHandle = 0;
    std::map<int, bool> atOnceTimers;  // handle: whether a tick of it is queued
    std::deque<TEvent> queue;

    void QueueTicks() {
        for (auto& [timer, queued] : atOnceTimers) {
            if (queued) continue;
            queue.push_back({TEventKind::Tick, timer, 0});
            queued = true;
        }
    }
};

THeadlessPage& Headless() {
    static THeadlessPage page;
    return page;
}

}  // namespace

int Make(TKind, int, int, int, int, int, const std::string&) { return ++Headless().lastHandle; }
void SetText(int, const std::string&) {}
std::string TextOf(int) { return {}; }
void SetValue(int, int) {}
void SetEnabled(int, bool) {}
void SetPlaceholder(int, const std::string&) {}
void SetVisible(int, bool) {}
void SetBounds(int, int, int, int, int) {}
void SetFont(int, int) {}
void SetTextRoom(int, int, int) {}
void SetSlider(int, int, int, int, int) {}
void SetSliderPosition(int, int) {}
void Remove(int) {}
void SetAccessibleName(int, const std::string&) {}
void SetValueText(int, const std::string&) {}
void SetDescription(int, const std::string&) {}
void Announce(const std::string&) {}
void PutImage(int, const std::uint8_t*, int, int, int, int, int, int) {}

void StartTimer(int timer, int milliseconds) {
    if (milliseconds == 0) Headless().atOnceTimers.try_emplace(timer, false);
    else Headless().atOnceTimers.erase(timer);
}
void StopTimer(int timer) { Headless().atOnceTimers.erase(timer); }
int NewTimerHandle() { return ++Headless().lastHandle; }

TEvent TakeEvent() {
    auto& page = Headless();
    if (page.queue.empty()) return {};
    const TEvent e = page.queue.front();
    page.queue.pop_front();
    if (e.kind == TEventKind::Tick) {
        const auto timer = page.atOnceTimers.find(e.handle);
        if (timer != page.atOnceTimers.end()) timer->second = false;
    }
    return e;
}

void Yield() { Headless().QueueTicks(); }

void WaitForEvent() {
    auto& page = Headless();
    page.QueueTicks();
    // Nothing could ever come: waiting would hang the worker for good.
    if (page.queue.empty()) throw std::runtime_error("the program waits for something that never comes");
}

void ShowError(const std::string& message) { std::fprintf(stderr, "geomovies: %s\n", message.c_str()); }
void ShowNotice(const std::string&) {}
void CopyLink(const std::string&) {}
void StartAgainAt(const std::string&) {}
void SetMovieState(bool, bool) {}
void SetShownViews(int) {}
void SetYourMap(const std::string&, const std::string&) {}
void SetSound(bool, int) {}
void PlaySound(const std::int16_t*, int) {}
void ProgramEnded() {}
void Exit(int status) { std::_Exit(status); }
bool TestHookWanted() { return false; }
void TestHookWaitEnded() {}

}  // namespace forms::page

/*
 * Carries the program's requests to a JavaScript object on the page and brings the page's queued
 * events back. The functions the program calls turn strings, enums and flags into plain numbers
 * and pointers; the EM_JS stubs read these out of the module's memory and call a method of
 * Module.page, which must therefore be set before the first call. Yield and WaitForEvent are where
 * the program pauses for the browser, and both note the time they come back, from which Yield
 * decides whether another pause is due. The events queued during a pause are then fetched one by
 * one with TakeEvent.
 */
#include "forms/Page.h"

#include <emscripten.h>

#include <cstdlib>
#include <vector>

// Every call goes to the page object the start-up script hands the module (Module.page).
EM_JS(int, geo_make, (int kind, int parent, int left, int top, int width, int height, const char* text),
      { return Module.page.make(kind, parent, left, top, width, height, UTF8ToString(text)); });
// UTF8ToString builds a JavaScript string of its own, so the pointer has to be good only during
// the call. That is why the functions below can pass c_str() of whatever string they were given.
EM_JS(void, geo_set_text, (int handle, const char* text), { Module.page.setText(handle, UTF8ToString(text)); });
// An entry's text in two steps, its length in UTF-8 and then its bytes, in one turn of the
// program: the page cannot change it in between.
EM_JS(int, geo_text_length, (int handle), { return lengthBytesUTF8(Module.page.textOf(handle)); });
// Here size counts the closing zero: stringToUTF8 writes at most size bytes with the zero among
// them, and would cut the text short if given the bare length.
EM_JS(void, geo_text_copy, (int handle, char* into, int size),
      { stringToUTF8(Module.page.textOf(handle), into, size); });
EM_JS(void, geo_set_value, (int handle, int value), { Module.page.setValue(handle, value); });
// A C bool arrives in JavaScript as the number 0 or 1; the double negation makes it a real
// boolean.
EM_JS(void, geo_set_enabled, (int handle, int enabled), { Module.page.setEnabled(handle, !!enabled); });
EM_JS(void, geo_set_placeholder, (int handle, const char* text),
      { Module.page.setPlaceholder(handle, UTF8ToString(text)); });
EM_JS(void, geo_set_visible, (int handle, int visible), { Module.page.setVisible(handle, !!visible); });
EM_JS(void, geo_set_bounds, (int handle, int left, int top, int width, int height),
      { Module.page.setBounds(handle, left, top, width, height); });
EM_JS(void, geo_set_font, (int handle, int height), { Module.page.setFont(handle, height); });
EM_JS(void, geo_set_text_room, (int handle, int columns, int lines),
      { Module.page.setTextRoom(handle, columns, lines); });
EM_JS(void, geo_set_slider, (int handle, int min, int max, int position, int pageSize),
      { Module.page.setSlider(handle, min, max, position, pageSize); });
EM_JS(void, geo_set_slider_position, (int handle, int position), { Module.page.setSliderPosition(handle, position); });
EM_JS(void, geo_remove, (int handle), { Module.page.remove(handle); });
EM_JS(void, geo_set_accessible_name, (int handle, const char* name),
      { Module.page.setAccessibleName(handle, UTF8ToString(name)); });
EM_JS(void, geo_set_description, (int handle, const char* text),
      { Module.page.setDescription(handle, UTF8ToString(text)); });
EM_JS(void, geo_announce, (const char* text), { Module.page.announce(UTF8ToString(text)); });
EM_JS(void, geo_set_value_text, (int handle, const char* text),
      { Module.page.setValueText(handle, UTF8ToString(text)); });
// subarray is a view into the module's memory, not a copy, so the page has to use the pixels
// before it returns: the program overwrites them later, and a growing memory detaches the view.
// The view spans the whole picture, 320 x 200 being 256000 bytes, and x, y, w and h pick the part
// to draw.
EM_JS(void, geo_put_image, (int handle, const unsigned char* rgba, int pw, int ph, int x, int y, int w, int h),
      { Module.page.putImage(handle, HEAPU8.subarray(rgba, rgba + pw * ph * 4), pw, ph, x, y, w, h); });
EM_JS(void, geo_start_timer, (int timer, int ms), { Module.page.startTimer(timer, ms); });
EM_JS(void, geo_stop_timer, (int timer), { Module.page.stopTimer(timer); });
EM_JS(int, geo_new_timer, (), { return Module.page.newTimer(); });
// The pointers are byte addresses while HEAP32 is indexed in 32-bit words, hence the shift by 2:
// address 1024 is word 256. With an empty queue the result is 0, the number of TEventKind::None,
// and neither target is written.
EM_JS(int, geo_take_event, (int* handle, int* value), {
    const e = Module.page.takeEvent();
    if (!e) return 0;
    HEAP32[handle >> 2] = e.handle;
    HEAP32[value >> 2] = e.value;
    return e.kind;
});
// In page/library.js: it pauses the program through Asyncify.
extern "C" void geo_wait_for_event();
EM_JS(void, geo_show_error, (const char* message), { Module.page.showError(UTF8ToString(message)); });
EM_JS(void, geo_program_ended, (), { Module.page.programEnded(); });
EM_JS(void, geo_show_notice, (const char* text), { Module.page.showNotice(UTF8ToString(text)); });
EM_JS(void, geo_copy_link, (const char* fragment), { Module.page.copyLink(UTF8ToString(fragment)); });
EM_JS(void, geo_start_again_at, (const char* fragment), { Module.page.startAgainAt(UTF8ToString(fragment)); });
EM_JS(void, geo_set_movie_state, (int playing, int paused), { Module.page.setMovieState(!!playing, !!paused); });
EM_JS(void, geo_set_shown_views, (int bits), { Module.page.setShownViews(bits); });
EM_JS(void, geo_set_your_map, (const char* map, const char* path),
      { Module.page.setYourMap(UTF8ToString(map), UTF8ToString(path)); });
EM_JS(void, geo_set_sound, (int on, int corner), { Module.page.setSound(!!on, corner); });
// slice copies, unlike the view in geo_put_image, so the page may keep the samples after the
// caller reuses its buffer. The count is of 16-bit values, left and right counted separately: 100
// stereo pairs are 200. The shift by 1 turns the byte address into an index of such values.
EM_JS(void, geo_play_sound, (const std::int16_t* samples, int count),
      { Module.page.playSound(HEAP16.slice(samples >> 1, (samples >> 1) + count)); });
EM_JS(int, geo_test_hook_wanted, (), { return Module.page.testHookWanted() ? 1 : 0; });
EM_JS(void, geo_test_hook_wait_ended, (), { Module.page.testHookWaitEnded(); });

namespace forms::page {

int Make(TKind kind, int parent, int left, int top, int width, int height, const std::string& text) {
    // The kind crosses as its bare number, so the order of TKind is part of the agreement with the
    // page's script: a kind inserted in the middle renumbers those after it.
    return geo_make(static_cast<int>(kind), parent, left, top, width, height, text.c_str());
}
void SetText(int handle, const std::string& text) { geo_set_text(handle, text.c_str()); }
std::string TextOf(int handle) {
    // One byte more than the text, for the closing zero: "é" is 2 bytes in UTF-8 and takes 3 here.
    // An empty entry still gets one byte, so data() points at a valid empty string.
    std::vector<char> text(geo_text_length(handle) + 1);
    geo_text_copy(handle, text.data(), static_cast<int>(text.size()));
    return text.data();
}
void SetValue(int handle, int value) { geo_set_value(handle, value); }
void SetEnabled(int handle, bool enabled) { geo_set_enabled(handle, enabled); }
void SetPlaceholder(int handle, const std::string& text) { geo_set_placeholder(handle, text.c_str()); }
void SetVisible(int handle, bool visible) { geo_set_visible(handle, visible); }
void SetBounds(int handle, int left, int top, int width, int height) {
    geo_set_bounds(handle, left, top, width, height);
}
void SetFont(int handle, int pixelHeight) { geo_set_font(handle, pixelHeight); }
void SetTextRoom(int handle, int columns, int lines) { geo_set_text_room(handle, columns, lines); }
void SetSlider(int handle, int min, int max, int position, int pageSize) {
    geo_set_slider(handle, min, max, position, pageSize);
}
void SetSliderPosition(int handle, int position) { geo_set_slider_position(handle, position); }
void Remove(int handle) { geo_remove(handle); }
void SetAccessibleName(int handle, const std::string& name) { geo_set_accessible_name(handle, name.c_str()); }
void SetValueText(int handle, const std::string& text) { geo_set_value_text(handle, text.c_str()); }
void SetDescription(int handle, const std::string& text) { geo_set_description(handle, text.c_str()); }
void Announce(const std::string& text) { geo_announce(text.c_str()); }
void PutImage(int handle, const std::uint8_t* rgba, int pictureWidth, int pictureHeight, int left, int top, int width,
              int height) {
    geo_put_image(handle, rgba, pictureWidth, pictureHeight, left, top, width, height);
}
void StartTimer(int timer, int milliseconds) { geo_start_timer(timer, milliseconds); }
void StopTimer(int timer) { geo_stop_timer(timer); }
int NewTimerHandle() { return geo_new_timer(); }

TEvent TakeEvent() {
    TEvent e;
    // The stub fills in handle and value through the pointers and returns the kind. When nothing
    // is queued, e keeps its defaults of 0, and the kind None ends the loop in DispatchQueued.
    e.kind = static_cast<TEventKind>(geo_take_event(&e.handle, &e.value));
    return e;
}

namespace {

// When the program last came back from the browser. The browser queues an event only while
// it runs, so right after the program came back it has nothing new to tell: a movie's
// frame, drawn in some microseconds after the tick that woke the program, would otherwise
// pay a whole pause and resumption of the program, and a task of the browser's, for nothing.
double backFromTheBrowserAt = 0;
// Longer than that, and the browser gets its turn: it paints and takes the user's input.
constexpr double kLongestHoldMs = 8;

// Must follow every return from the browser, since Yield measures its hold from this stamp.
void CameBackFromTheBrowser() { backFromTheBrowserAt = emscripten_get_now(); }

}  // namespace

void Yield() {
    // Back at 1000 ms, a call at 1005 returns at once and one at 1008 pauses. The early return
    // leaves the stamp alone, so a program that keeps calling Yield still gives the browser its
    // turn once the 8 ms are over.
    if (emscripten_get_now() - backFromTheBrowserAt < kLongestHoldMs) return;
    // A sleep of 0 still hands control to the browser: Asyncify saves the program's stack, and the
    // program goes on from here in a later task.
    emscripten_sleep(0);
    CameBackFromTheBrowser();
}
void WaitForEvent() {
    // No hold is tested here, as the caller needs an event and not just a turn for the browser.
    // The stamp taken afterwards is what lets a Yield soon after the wake-up return at once.
    geo_wait_for_event();
    CameBackFromTheBrowser();
}
void ShowError(const std::string& message) { geo_show_error(message.c_str()); }
void ProgramEnded() { geo_program_ended(); }
void ShowNotice(const std::string& text) { geo_show_notice(text.c_str()); }
void CopyLink(const std::string& fragment) { geo_copy_link(fragment.c_str()); }
void StartAgainAt(const std::string& fragment) { geo_start_again_at(fragment.c_str()); }
void Exit(int status) {
    // Unwinds the whole program, nested waits included.
    emscripten_force_exit(status);
    // Exit is declared [[noreturn]], and running off its end would be undefined behaviour; this
    // call closes that path.
    std::abort();
}
void SetMovieState(bool playing, bool paused) { geo_set_movie_state(playing, paused); }
void SetShownViews(int bits) { geo_set_shown_views(bits); }
void SetYourMap(const std::string& map, const std::string& path) { geo_set_your_map(map.c_str(), path.c_str()); }
void SetSound(bool on, int corner) { geo_set_sound(on, corner); }
void PlaySound(const std::int16_t* samples, int count) { geo_play_sound(samples, count); }
bool TestHookWanted() { return geo_test_hook_wanted() != 0; }
void TestHookWaitEnded() { geo_test_hook_wait_ended(); }

}  // namespace forms::page

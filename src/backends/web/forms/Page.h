#pragma once
// What the program asks of the page it runs in: the page holds the windows, controls and
// canvases as HTML elements, named by handles it gives out, and queues every click, slider
// move, close box and timer tick until the program's own loop takes them. No handler of the
// program runs from a browser callback.
#include <cstdint>
#include <string>

namespace forms::page {

// Text: lines of fixed-pitch text, read as they stand. The kinds after it are the controls of
// a window the page lays out itself (made with no size, below):
//   Entry: a line of text the user types, its text the entry's;
//   Choice: a list to choose one from, its text the entries, one a line;
//   Radio: a radio button with its label; the radio buttons of one parent are one group;
//   Row: elements side by side;
//   Paragraph: text that wraps to the window's width, with its line breaks kept;
//   Output: the same, for what the window works out from what was typed: a screen reader
//     speaks its changes politely, and the user can go to it with Tab;
//   Alert: the same, for a refusal of what was typed: a screen reader speaks it at once.
enum class TKind {
    Window = 1,
    Button,
    StaticText,
    Slider,
    Panel,
    Canvas,
    Text,
    Entry,
    Choice,
    Radio,
    Row,
    Paragraph,
    Output,
    Alert
};
// Input: an entry's text was edited (value 0: the program reads it with TextOf), a choice
// made (value: its index) or a radio button chosen (value 1).
enum class TEventKind { None = 0, Click, Slider, Close, Tick, Key, Input };
// The keys the page passes on to a window: those the program gives a meaning. View1 to
// View4 are the keys 1 to 4, ViewE the key E. An entry or a choice keeps every key for itself.
// KeepMoment: the page's language changes, and the page asks for the moment shown, to start
// again at it (StartAgainAt). Sound is the key S; FollowA to FollowC come from the picture's
// menu alone.
enum class TKey {
    Space = 1,
    P,
    Right,
    N,
    M,
    View1,
    View2,
    View3,
    View4,
    CopyLink,
    Y,
    KeepMoment,
    ViewE,
    Sound,
    FollowA,
    FollowB,
    FollowC
};

struct TEvent {
    TEventKind kind = TEventKind::None;
    int handle = 0;
    int value = 0;
};

// An element of the given kind in the parent (0: the page), at left, top in the parent's
// client area with the given size; its handle. An element made with no size (0 x 0) stands
// where the page lays it out, after the one made before it in the same parent.
int Make(TKind kind, int parent, int left, int top, int width, int height, const std::string& text);
// An element's text: a window's caption, a control's label, an entry's text, a choice's
// entries. Only ever as text: nothing in it is read as the page's markup.
void SetText(int handle, const std::string& text);
// An entry's text as it stands now, as the user typed it.
std::string TextOf(int handle);
// A choice's chosen index, a radio button's being chosen (1) or not (0).
void SetValue(int handle, int value);
// Whether a control can be used now; one that cannot is greyed out and skipped by Tab.
void SetEnabled(int handle, bool enabled);
// What an empty entry shows, greyed, of what it takes ("k = 2"); empty: nothing.
void SetPlaceholder(int handle, const std::string& text);
void SetVisible(int handle, bool visible);
void SetBounds(int handle, int left, int top, int width, int height);
void SetFont(int handle, int pixelHeight);
// The most a Text holds, in characters of its fixed pitch and in lines: it keeps that much
// room from the start, so that its window stands where its widest lines fit.
void SetTextRoom(int handle, int columns, int lines);
void SetSlider(int handle, int min, int max, int position, int pageSize);
void SetSliderPosition(int handle, int position);
void Remove(int handle);
// What assistive technology is told of an element: its name, and a value in words.
void SetAccessibleName(int handle, const std::string& name);
void SetValueText(int handle, const std::string& text);
// A longer description of an element, read with it.
void SetDescription(int handle, const std::string& text);
// A line that a screen reader speaks once, politely, wherever its focus is.
void Announce(const std::string& text);

// Copies the rectangle of an RGBA picture of the given width onto the canvas.
void PutImage(int handle, const std::uint8_t* rgba, int pictureWidth, int pictureHeight, int left, int top, int width,
              int height);

// A periodic browser timer whose expiries are queued as ticks, at most one pending.
void StartTimer(int timer, int milliseconds);
void StopTimer(int timer);
int NewTimerHandle();

// The next queued event, or one of kind None.
TEvent TakeEvent();
// Lets the browser run, then returns; the events it queued meanwhile wait to be taken. Right
// after the program came back from the browser (under 8 ms ago) it returns at once: the
// browser queues nothing while the program runs.
void Yield();
// Lets the browser run until at least one event is queued.
void WaitForEvent();

void ShowError(const std::string& message);
// A short line of text on the page, with a button that takes it away: not an error.
void ShowNotice(const std::string& text);
// The page's own address with this fragment, onto the clipboard.
void CopyLink(const std::string& fragment);
// Starts the page again, in the language just chosen, at the moment this fragment names.
void StartAgainAt(const std::string& fragment);
// Whether a movie plays and whether it is paused: what the picture's menu offers.
void SetMovieState(bool playing, bool paused);
// Which views are shown, a bit for each in their table's order: what the picture's menu
// checks and what its recording of the movies shows.
void SetShownViews(int bits);
// While the "Your Map" window shows, the class's map as the link writes it ("1,2,0,1",
// "rotation:30") and its path ("straight", "turning"); an empty map while it is hidden. What
// the picture's menu checks, and what its recording plays instead of the movies.
void SetYourMap(const std::string& map, const std::string& path);
// "Sound": whether it is on and the corner it follows (0 to 2), for the menu's entries; and
// samples to play, 16-bit stereo interleaved, after those played before.
void SetSound(bool on, int corner);
void PlaySound(const std::int16_t* samples, int count);
void ProgramEnded();
// Ends the program at once with that status: nothing after this runs.
[[noreturn]] void Exit(int status);
// When the page runs its tests: at the end of every wait it reads the picture (the canvas
// is up to date) as that wait's.
bool TestHookWanted();
void TestHookWaitEnded();

}  // namespace forms::page

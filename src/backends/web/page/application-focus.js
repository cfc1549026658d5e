// A screen reader reads a page as a document ("browse mode"), where it takes letters for
// commands of its own (P for the next paragraph, 1 for the next heading), unless the focus
// is in an application, where it passes every key on ("focus mode"). Orca enters that mode
// only when an application itself takes the focus; from a button inside one it keeps the
// mode it had, so a student who starts on "Triangle" and presses P would move Orca to the
// next paragraph instead of pausing the movie. So the window takes the focus for a moment
// whenever the focus comes into it from outside the program's applications: from the
// "Numbers" window or the page's own controls, and from another program as the browser's
// window becomes active again. The browser tells a reader of a focus only at its next
// frame, and a reader that meanwhile hears of a newer one passes the older by, so the moment
// must outlast both. At the start a reader is busy reading the page aloud, and would pass
// the window by: there the moment comes with the first click or move of the focus inside a
// window, when the reader listens.

const kHeldMilliseconds = 250;

const applicationOf = (element) => element?.closest?.('[role=application]') ?? null;

export class ApplicationFocus {
  constructor() {
    this.held = null;
    this.started = false;
    this.pending = false;
    document.addEventListener('focusin', (event) => this.entered(event));
    document.addEventListener('click', (event) => this.acted(event.target));
  }

  entered(event) {
    const control = event.target, application = applicationOf(control);
    if (!application || control === application || this.held?.application === application) return;
    if (applicationOf(event.relatedTarget)) {
      this.acted(control);
      return;
    }
    if (this.started) this.hold(application, control);
    else this.pending = true;
    this.started = true;
  }
  // The first click or move of the focus inside a window since the start.
  acted(control) {
    const application = applicationOf(control);
    if (!this.pending || !application || control === application) return;
    this.pending = false;
    this.hold(application, control);
  }
  // Twice: a reader whose place was in another document or application the moment before
  // takes the first as a move of its place only.
  hold(application, control, times = 2) {
    this.release();
    application.tabIndex = -1;
    application.focus({ preventScroll: true });
    // Again only where the focus stayed on the control meanwhile.
    const again = () => {
      if (document.activeElement === control) this.hold(application, control, times - 1);
    };
    const next = () => {
      this.release();
      if (times > 1) setTimeout(again, kHeldMilliseconds);
    };
    this.held = { application, control, timer: setTimeout(next, kHeldMilliseconds) };
  }
  // The focus goes on to the control it was going to, unless it went elsewhere meanwhile.
  release() {
    const held = this.held;
    if (!held) return null;
    this.held = null;
    clearTimeout(held.timer);
    if (document.activeElement === held.application && held.control.isConnected) held.control.focus({ preventScroll: true });
    held.application.removeAttribute('tabindex');
    return held.control;
  }
  // The element a key is meant for: while a window holds the focus, the control that is to
  // have it, which has it from this key on.
  keyTarget(event) { return this.held && event.target === this.held.application ? this.release() : event.target; }
}

// A screen reader reads a page as a document ("browse mode"), where it takes letters for
// commands of its own (P for the next paragraph, 1 for the next heading), unless the focus
// is in an application, where it passes every key on ("focus mode"). Orca enters that mode
// only when an application itself takes the focus; from a button inside one it keeps the
// mode it had, so a student who starts on "Triangle" and presses P would move Orca to the
// next paragraph instead of pausing the movie. So the window takes the focus for a moment
// whenever the focus comes into it from outside the program's applications (from the
// "Numbers" window, the page's own controls or the browser), and the page holds it as an
// application while the program starts. The browser tells a reader of a focus only at its
// next frame, so the moment must outlast one.

const kHeldMilliseconds = 100;

const applicationOf = (element) => element?.closest?.('[role=application]') ?? null;

export class ApplicationFocus {
  constructor(desktop) {
    this.held = null;
    this.starting = desktop;
    desktop.setAttribute('role', 'application');
    desktop.tabIndex = -1;
    desktop.focus({ preventScroll: true });
    document.addEventListener('focusin', (event) => this.entered(event));
  }

  // Whether the page still holds the focus for the program's first control.
  isStarting() { return this.starting !== null && document.activeElement === this.starting; }
  // The program's first control has the focus: the page is a document again.
  started() {
    if (!this.starting) return;
    this.starting.removeAttribute('role');
    this.starting.removeAttribute('tabindex');
    this.starting = null;
  }

  entered(event) {
    const control = event.target, application = applicationOf(control);
    if (!application || control === application || this.held?.application === application) return;
    if (applicationOf(event.relatedTarget)) return;
    this.hold(application, control);
  }
  hold(application, control) {
    this.release();
    application.tabIndex = -1;
    application.focus({ preventScroll: true });
    this.held = { application, control, timer: setTimeout(() => this.release(), kHeldMilliseconds) };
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

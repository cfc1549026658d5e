// What the page queues for the program: every click, slider move, close box, key and timer
// tick waits here until the program's own loop takes it.

export const EventKind = { Click: 1, Slider: 2, Close: 3, Tick: 4, Key: 5, Input: 6 };
export const Key = { Space: 1, P: 2, Right: 3, N: 4, M: 5, View1: 6, View2: 7, View3: 8, View4: 9, CopyLink: 10, Y: 11,
                     KeepMoment: 12, ViewE: 13, Sound: 14, FollowA: 15, FollowB: 16, FollowC: 17 };

// The keys the program gives a meaning, for a key event in a window; buttons keep Space, the
// slider and the radio buttons their arrows, and an entry or a choice every key, since what
// is typed there is the user's. 0: none of the program's.
export function programKey(event, target = event.target) {
  if (event.ctrlKey || event.altKey || event.metaKey) return 0;
  if (target.matches('input.entry, select')) return 0;
  const onButton = target.matches('button'), onSlider = target.matches('input');
  const keys = { ' ': onButton || onSlider ? 0 : Key.Space, p: Key.P, P: Key.P,
                 ArrowRight: onSlider ? 0 : Key.Right, n: Key.N, N: Key.N, m: Key.M, M: Key.M,
                 1: Key.View1, 2: Key.View2, 3: Key.View3, 4: Key.View4, y: Key.Y, Y: Key.Y,
                 e: Key.ViewE, E: Key.ViewE, s: Key.Sound, S: Key.Sound };
  return keys[event.key] ?? 0;
}

export class EventQueue {
  constructor() {
    this.events = [];
    this.wake = null;
  }
  push(kind, handle, value = 0) {
    this.events.push({ kind, handle, value });
    const wake = this.wake;
    this.wake = null;
    wake?.();
  }
  take() { return this.events.shift(); }
  // Calls wake once an event is queued: at once if one is.
  whenQueued(wake) {
    if (this.events.length > 0) wake();
    else this.wake = wake;
  }
  clear() { this.events = []; }
}

// Periodic browser timers whose expiries go to the queue as ticks, at most one pending each.
export class Timers {
  constructor(queue) {
    this.queue = queue;
    this.timers = new Map();
    this.onStart = null;   // told of every start, with its interval
  }
  add(handle) { this.timers.set(handle, { id: 0, pending: false }); }
  has(handle) { return this.timers.has(handle); }
  start(handle, milliseconds) {
    this.onStart?.(milliseconds);
    this.stop(handle);
    const timer = this.timers.get(handle);
    timer.id = setInterval(() => {
      if (timer.pending) return;
      timer.pending = true;
      this.queue.push(EventKind.Tick, handle);
    }, milliseconds);
  }
  stop(handle) {
    const timer = this.timers.get(handle);
    if (timer?.id) clearInterval(timer.id);
    if (timer) timer.id = 0;
  }
  // A tick taken from the queue: the next may be queued.
  taken(event) {
    if (event?.kind === EventKind.Tick) {
      const timer = this.timers.get(event.handle);
      if (timer) timer.pending = false;
    }
  }
  stopAll() {
    for (const timer of this.timers.values()) clearInterval(timer.id);
    this.timers.clear();
  }
}

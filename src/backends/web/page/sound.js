// "Sound" on the page: the program's samples (16-bit stereo at 44.1 kHz, each frame's slot as
// it is drawn) played one after the other through Web Audio, each buffer starting where the
// one before ends, so that the tones join as the program made them. A browser plays nothing
// before a user's gesture: the player's context is made in the key's or the menu entry's own
// handler, and nothing is queued before it.

const kSampleRate = 44100;
// Silence ahead of a tone that starts after silence, so that a frame a little late on its
// pace finds the buffer before it still playing.
const kLeadSeconds = 0.02;

export class SoundPlayer {
  constructor() {
    this.context = null;
    this.next = 0;
    this.onQueued = null;   // told of every buffer queued, with its samples (the tests)
  }

  // In a gesture's handler: the browser lets a context made or resumed there play.
  allow() {
    if (!this.context) {
      const Context = window.AudioContext ?? window.webkitAudioContext;
      if (!Context) return;
      this.context = new Context({ sampleRate: kSampleRate });
    }
    if (this.context.state === 'suspended') this.context.resume().catch(() => {});
  }

  play(samples) {
    const context = this.context;
    if (!context) return;
    const frames = samples.length / 2;
    const buffer = context.createBuffer(2, frames, kSampleRate);
    const left = buffer.getChannelData(0), right = buffer.getChannelData(1);
    for (let i = 0; i < frames; ++i) {
      left[i] = samples[2 * i] / 32768;
      right[i] = samples[2 * i + 1] / 32768;
    }
    const source = context.createBufferSource();
    source.buffer = buffer;
    source.connect(context.destination);
    const at = Math.max(this.next, context.currentTime + kLeadSeconds);
    source.start(at);
    this.next = at + frames / kSampleRate;
    this.onQueued?.(samples);
  }
}

// Save Movies as GIF…: the movies recorded at the slider's pace by a second program, the
// page's own, in a worker (recorder-worker.js), so that neither the page nor a movie that
// plays on it waits for the recording. Only a recording that takes longer than a moment
// shows its progress.

import { filled, inDirection, translate } from './language.js';

const kProgressAfterMs = 400;

// Resolves with the GIF's bytes.
function recordInWorker(sliderPosition, views, yourMap, onProgress, sound = false, corner = 0) {
  const worker = new Worker(new URL('./recorder-worker.js', import.meta.url), { type: 'module' });
  return new Promise((resolve, reject) => {
    worker.onmessage = ({ data }) => {
      if (data.waits !== undefined) {
        onProgress(data.waits, data.total);
        return;
      }
      worker.terminate();
      if (data.error) reject(new Error(filled(translate("Messages", "the movies could not be recorded: %1"), data.error)));
      else resolve(data.gif);
    };
    worker.onerror = (event) => {
      event.preventDefault();
      worker.terminate();
      reject(new Error(translate("Messages", "the movies could not be recorded: the recorder did not start")));
    };
    worker.postMessage({ sliderPosition, views, map: yourMap?.map ?? "", path: yourMap?.path ?? "", sound, corner });
  });
}

// "Recording the movies…" with a bar, as a status that a screen reader reads out.
function progressBox() {
  const box = inDirection(document.createElement('div'));
  box.className = 'recording';
  box.setAttribute('role', 'status');
  const text = document.createElement('span');
  text.textContent = translate("Messages", "Recording the movies…");
  const bar = document.createElement('progress');
  //: The recording's progress bar, as a screen reader names it
  bar.setAttribute('aria-label', translate("Page", "Recording"));
  box.append(text, bar);
  return { box, bar };
}

export class MoviesRecorder {
  constructor() {
    this.busy = false;
  }

  // The GIF as a Blob, recorded at the pace of that slider position with those views (a bit
  // each, in the program's order), of "Triangle" and the movies, or of "Triangle" and the
  // class's map where yourMap gives it ({ map, path } as the link writes them); null while
  // another recording runs.
  async record(sliderPosition, views = 0, yourMap = null) {
    if (this.busy) return null;
    this.busy = true;
    const { box, bar } = progressBox();
    const showing = setTimeout(() => document.body.append(box), kProgressAfterMs);
    try {
      const gif = await recordInWorker(sliderPosition, views, yourMap, (waits, total) => {
        bar.max = total;
        bar.value = waits;
      });
      return new Blob([gif], { type: 'image/gif' });
    } finally {
      clearTimeout(showing);
      box.remove();
      this.busy = false;
    }
  }

  // "Save Sound": the run's sound at that pace as a WAV Blob, following that corner (0 for A,
  // 1 for B, 2 for C), as the desktop's --sound writes it with --sound-corner; null while
  // another recording runs.
  async recordSound(sliderPosition, yourMap = null, corner = 0) {
    if (this.busy) return null;
    this.busy = true;
    try {
      const wav = await recordInWorker(sliderPosition, 0, yourMap, () => {}, true, corner);
      return new Blob([wav], { type: 'audio/wav' });
    } finally {
      this.busy = false;
    }
  }
}

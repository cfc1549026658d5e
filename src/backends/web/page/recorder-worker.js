// The recorder's worker: one recording of the movies, or of the class's map, by a program of
// its own, started afresh for it, so that it begins from the windows as they stand at
// start-up. It tells how far the run has come at every wait, then hands over the GIF's
// bytes, or with sound asked for the WAV's of what "Sound" makes of the run, or what went
// wrong.
import createGeoRecorder from './geomovies-recorder.js';

onmessage = async ({ data: { sliderPosition, views, map, path, sound } }) => {
  try {
    const program = await createGeoRecorder({
      onProgress: (waits, total) => postMessage({ waits, total }),
      printErr: () => {},
    });
    // The map and its path go in as text, read by the program's own readers.
    const length = sound
      ? program.ccall('geo_record_sound', 'number', ['number', 'string', 'string'], [sliderPosition, map ?? "", path ?? ""])
      : program.ccall('geo_record_movies', 'number', ['number', 'number', 'string', 'string'],
                      [sliderPosition, views ?? 0, map ?? "", path ?? ""]);
    if (length < 0) throw new Error(program.UTF8ToString(program._geo_recording_error()));
    const from = program._geo_recording_bytes();
    const gif = program.HEAPU8.slice(from, from + length);
    postMessage({ gif }, [gif.buffer]);
  } catch (error) {
    postMessage({ error: `${error?.message ?? error}` });
  }
};

// The recorder's worker: one recording of the movies, or of the class's map, by a program of
// its own, started afresh for it, so that it begins from the windows as they stand at
// start-up. It tells how far the run has come at every wait, then hands over the GIF's
// bytes, or with sound asked for the WAV's of what "Sound" makes of the run for the corner
// asked for, or what went wrong. Asked for a worksheet, it hands over its moments' texts and pictures instead.
import createGeoRecorder from './geomovies-recorder.js';

const kMomentFields = 11;
const kCommonFields = 9;

// The sheet as the print view lays it out: every text as the program's own readers and
// catalogues made it, every picture as the canvas takes it.
function sheetOf(program, count) {
  const text = (pointer) => program.UTF8ToString(pointer);
  const common = Array.from({ length: kCommonFields }, (_, f) => text(program._geo_sheet_common(f)));
  const moments = Array.from({ length: count }, (_, i) => {
    const width = program._geo_sheet_width(i), height = program._geo_sheet_height(i);
    const from = program._geo_sheet_pixels(i);
    return {
      texts: Array.from({ length: kMomentFields }, (_, f) => text(program._geo_sheet_text(i, f))),
      width, height, unitX: program._geo_sheet_unit(i, 0), unitY: program._geo_sheet_unit(i, 1),
      pixels: program.HEAPU8.slice(from, from + 4 * width * height),
    };
  });
  return { common, moments };
}

onmessage = async ({ data: { sliderPosition, views, map, path, sheet, sound, corner } }) => {
  try {
    const program = await createGeoRecorder({
      onProgress: (waits, total) => postMessage({ waits, total }),
      printErr: () => {},
    });
    if (sheet) {
      // The link's fields go in as text, read by the program's own readers.
      const count = program.ccall('geo_make_sheet', 'number', ['string', 'string', 'string', 'string', 'string'],
                                  [sheet.moments, sheet.show ?? "", map ?? "", path ?? "", sheet.language]);
      if (count < 0) throw new Error(program.UTF8ToString(program._geo_sheet_error()));
      const made = sheetOf(program, count);
      postMessage({ sheet: made }, made.moments.map((m) => m.pixels.buffer));
      return;
    }
    // The map and its path go in as text, read by the program's own readers.
    const length = sound
      ? program.ccall('geo_record_sound', 'number', ['number', 'string', 'string', 'number'],
                      [sliderPosition, map ?? "", path ?? "", corner ?? 0])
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

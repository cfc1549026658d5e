// The movies recorded as a GIF in the browser, or their sound as a WAV ("Save Sound"), by a second program of its own in a worker,
// so that the page's program, and a movie it plays, go on undisturbed: the same windows,
// run headless at the given pace with no real waiting, through the desktop's recorder and
// GIF writer. While "Your Map" shows on the page, the class's map is recorded instead of
// the movies, as the desktop's --map records it. The worker's script calls these, once per
// program.
#include <emscripten.h>

#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "program/ControlPanel.h"
#include "export/GifWriter.h"
#include "export/HeadlessRun.h"
#include "export/RecordMovies.h"
#include "forms/Application.h"
#include "sound/SoundRecording.h"
#include "sound/WavFile.h"
#include "yourmap/MapField.h"

EM_JS(void, geo_recording_progress, (int waits, int total), {
    if (Module.onProgress) Module.onProgress(waits, total);
});

namespace {

struct TOutcome {
    std::vector<std::uint8_t> gif;
    std::string error;
};

TOutcome& Outcome() {
    static TOutcome outcome;
    return outcome;
}

// The class's map as the page hands it over, written as the link writes it: a ready-made
// one ("rotation:30") or the four entries ("1,2,0,1"), as the desktop's --map reads it.
struct TRecordedMap {
    additions::yourmap::TMap map;
    additions::yourmap::TPath path = additions::yourmap::TPath::Straight;
};

std::optional<TRecordedMap> ReadRecordedMap(std::string_view map, std::string_view path) {
    if (map.empty()) return std::nullopt;
    TRecordedMap read;
    const additions::yourmap::TMapFieldRead field = additions::yourmap::ReadMapField(map);
    if (!field.map) throw std::invalid_argument("the map '" + std::string(map) + "' cannot be read");
    read.map = field.map->map;
    if (!path.empty()) {
        const std::optional<additions::yourmap::TPath> along = additions::yourmap::ParsePath(path);
        if (!along) throw std::invalid_argument("the path '" + std::string(path) + "' cannot be read");
        read.path = *along;
    }
    return read;
}

// The GIF's bytes at that slider position's pace with those views, of the movies or of the
// class's map, or an empty file and why.
TOutcome Record(int sliderPosition, additions::views::TViewSet views, std::string_view map, std::string_view path) {
    const int frameTimeMs = sliderPosition * kMillisecondsPerSliderStep;
    TOutcome outcome;
    forms::Application.OnException = [&](const std::exception& e) {
        if (outcome.error.empty()) outcome.error = e.what();
    };
    try {
        const std::optional<TRecordedMap> recorded = ReadRecordedMap(map, path);
        forms::Application.CreateForm(Control_Panel);
        additions::exporting::THeadlessRun run(std::nullopt, frameTimeMs, views);
        if (recorded) run.PlayMapInstead(recorded->map, recorded->path);
        const int total = recorded ? additions::yourmap::kMapFrames : additions::exporting::kWaitsInARun;
        const additions::exporting::TMovieRecording recording = additions::exporting::RecordMovies(
            run, frameTimeMs, [total](int waits) { geo_recording_progress(waits, total); });
        if (outcome.error.empty()) outcome.gif = additions::exporting::GifBytes(recording, outcome.error);
    } catch (const std::exception& e) {
        outcome.error = e.what();
    }
    forms::Application.OnException = nullptr;
    if (!outcome.error.empty()) outcome.gif.clear();
    return outcome;
}

// The run's sound at that pace, "Sound" on as the desktop's --sound makes it, as a WAV file's
// bytes, or an empty file and why.
TOutcome RecordSound(int sliderPosition, std::string_view map, std::string_view path) {
    const int frameTimeMs = sliderPosition * kMillisecondsPerSliderStep;
    TOutcome outcome;
    forms::Application.OnException = [&](const std::exception& e) {
        if (outcome.error.empty()) outcome.error = e.what();
    };
    try {
        const std::optional<TRecordedMap> recorded = ReadRecordedMap(map, path);
        forms::Application.CreateForm(Control_Panel);
        additions::exporting::THeadlessRun run(std::nullopt, frameTimeMs);
        if (recorded) run.PlayMapInstead(recorded->map, recorded->path);
        const additions::sound::TSoundRecording sound(frameTimeMs);
        run.Triangle();
        run.Movies([] {});
        const std::string wav = additions::sound::WavBytes(sound.Samples());
        outcome.gif.assign(wav.begin(), wav.end());
    } catch (const std::exception& e) {
        outcome.error = e.what();
    }
    forms::Application.OnException = nullptr;
    if (!outcome.error.empty()) outcome.gif.clear();
    return outcome;
}

}  // namespace

extern "C" {

// The WAV's length, its bytes at geo_recording_bytes(); or -1, as geo_record_movies.
EMSCRIPTEN_KEEPALIVE int geo_record_sound(int sliderPosition, const char* map, const char* path) {
    Outcome() = RecordSound(sliderPosition, map, path);
    return Outcome().error.empty() ? static_cast<int>(Outcome().gif.size()) : -1;
}

// The GIF's length, its bytes at geo_recording_bytes(); or -1, with the reason in
// geo_recording_error(). The views are a bit each, in their table's order; an empty map
// records the movies.
EMSCRIPTEN_KEEPALIVE int geo_record_movies(int sliderPosition, int viewBits, const char* map, const char* path) {
    Outcome() = Record(sliderPosition, additions::views::TViewSet::FromBits(viewBits), map, path);
    return Outcome().error.empty() ? static_cast<int>(Outcome().gif.size()) : -1;
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* geo_recording_bytes() { return Outcome().gif.data(); }

EMSCRIPTEN_KEEPALIVE const char* geo_recording_error() { return Outcome().error.c_str(); }
}

// The movies recorded as a GIF in the browser, by a second program of its own in a worker,
// so that the page's program, and a movie it plays, go on undisturbed: the same windows,
// run headless at the given pace with no real waiting, through the desktop's recorder and
// GIF writer. The worker's script calls these, once per program.
#include <emscripten.h>

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "program/ControlPanel.h"
#include "export/GifWriter.h"
#include "export/HeadlessRun.h"
#include "export/RecordMovies.h"
#include "forms/Application.h"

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

// The GIF's bytes at that slider position's pace with those views, or an empty file and why.
TOutcome Record(int sliderPosition, additions::views::TViewSet views) {
    const int frameTimeMs = sliderPosition * kMillisecondsPerSliderStep;
    TOutcome outcome;
    forms::Application.OnException = [&](const std::exception& e) {
        if (outcome.error.empty()) outcome.error = e.what();
    };
    try {
        forms::Application.CreateForm(Control_Panel);
        additions::exporting::THeadlessRun run(std::nullopt, frameTimeMs, views);
        const additions::exporting::TMovieRecording recording = additions::exporting::RecordMovies(
            run, frameTimeMs, [](int waits) { geo_recording_progress(waits, additions::exporting::kWaitsInARun); });
        if (outcome.error.empty()) outcome.gif = additions::exporting::GifBytes(recording, outcome.error);
    } catch (const std::exception& e) {
        outcome.error = e.what();
    }
    forms::Application.OnException = nullptr;
    if (!outcome.error.empty()) outcome.gif.clear();
    return outcome;
}

}  // namespace

extern "C" {

// The GIF's length, its bytes at geo_recording_bytes(); or -1, with the reason in
// geo_recording_error(). The views are a bit each, in their table's order.
EMSCRIPTEN_KEEPALIVE int geo_record_movies(int sliderPosition, int viewBits) {
    Outcome() = Record(sliderPosition, additions::views::TViewSet::FromBits(viewBits));
    return Outcome().error.empty() ? static_cast<int>(Outcome().gif.size()) : -1;
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* geo_recording_bytes() { return Outcome().gif.data(); }

EMSCRIPTEN_KEEPALIVE const char* geo_recording_error() { return Outcome().error.c_str(); }
}

// The movies recorded as a GIF in the browser, by a second program of its own in a worker,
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

// The class's maps as the page hands them over, each written as the link writes it: a
// ready-made one ("rotation:30") or the four entries ("1,2,0,1"), as the desktop's --map reads
// it; maps in a row and their paths separated by semicolons, a path for each map.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        const std::size_t semicolon = text.find(';', at);
        parts.push_back(text.substr(at, semicolon == std::string_view::npos ? semicolon : semicolon - at));
        if (semicolon == std::string_view::npos) return parts;
        at = semicolon + 1;
    }
}

std::optional<additions::yourmap::TChain> ReadRecordedMaps(std::string_view maps, std::string_view paths) {
    if (maps.empty()) return std::nullopt;
    const std::vector<std::string_view> each = Split(maps), ways = paths.empty() ? each : Split(paths);
    if (each.size() > additions::yourmap::kLongestChain || ways.size() != each.size())
        throw std::invalid_argument("the maps '" + std::string(maps) + "' cannot be read");
    additions::yourmap::TChain chain;
    for (std::size_t i = 0; i < each.size(); ++i) {
        const additions::yourmap::TMapFieldRead field = additions::yourmap::ReadMapField(each[i]);
        if (!field.map) throw std::invalid_argument("the map '" + std::string(each[i]) + "' cannot be read");
        additions::yourmap::TPath path = additions::yourmap::TPath::Straight;
        if (!paths.empty()) {
            const std::optional<additions::yourmap::TPath> along = additions::yourmap::ParsePath(ways[i]);
            if (!along) throw std::invalid_argument("the path '" + std::string(ways[i]) + "' cannot be read");
            path = *along;
        }
        chain.push_back({*field.map, path});
    }
    return chain;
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
        const std::optional<additions::yourmap::TChain> recorded = ReadRecordedMaps(map, path);
        forms::Application.CreateForm(Control_Panel);
        additions::exporting::THeadlessRun run(std::nullopt, frameTimeMs, views);
        if (recorded && recorded->size() == 1) run.PlayMapInstead(recorded->front().map, recorded->front().path);
        else if (recorded) run.PlayChainInstead(*recorded);
        const int total = recorded ? additions::yourmap::kMapFrames * static_cast<int>(recorded->size())
                                   : additions::exporting::kWaitsInARun;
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

}  // namespace

extern "C" {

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

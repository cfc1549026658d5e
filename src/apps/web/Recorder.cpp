// The movies recorded as a GIF in the browser, or their sound as a WAV ("Save Sound"), and a
// worksheet's moments for the page's print view, by a second program of its own in a worker,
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
#include "i18n/Languages.h"
#include "worksheet/MomentList.h"
#include "worksheet/SheetRun.h"
#include "worksheet/Worksheet.h"
#include "sound/SoundRecording.h"
#include "sound/WavFile.h"
#include "moment/MomentLink.h"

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

// The class's maps as the page hands them over, read as the link reads its "map" and "path"
// fields: maps in a row and their paths separated by semicolons, each map a ready-made one
// ("rotation:30") or the four entries ("1,2,0,1").
std::optional<additions::yourmap::TChain> ReadRecordedMaps(std::string_view maps, std::string_view paths) {
    if (maps.empty()) return std::nullopt;
    additions::moment::TMomentLink link;
    if (!additions::moment::ReadMaps(maps, link))
        throw std::invalid_argument("the maps '" + std::string(maps) + "' cannot be read");
    if (!paths.empty() && !additions::moment::ReadPaths(paths, link))
        throw std::invalid_argument("the path '" + std::string(paths) + "' cannot be read");
    return additions::moment::ChainOf(link);
}

// The class's map, or its maps in a row, played by the run instead of the movies.
void PlayRecordedMaps(additions::exporting::THeadlessRun& run, const additions::yourmap::TChain& chain) {
    if (chain.size() == 1) run.PlayMapInstead(chain.front().map, chain.front().path);
    else run.PlayChainInstead(chain);
}

// Runs work with the program's handlers reporting into error, as a run's own failures do:
// the first error is kept, and the handlers are left as they were found.
template <typename TWork>
void RecordedInto(std::string& error, TWork&& work) {
    forms::Application.OnException = [&](const std::exception& e) {
        if (error.empty()) error = e.what();
    };
    try {
        work();
    } catch (const std::exception& e) {
        error = e.what();
    }
    forms::Application.OnException = nullptr;
}

// The GIF's bytes at that slider position's pace with those views, of the movies or of the
// class's map, or an empty file and why.
TOutcome Record(int sliderPosition, additions::views::TViewSet views, std::string_view map, std::string_view path) {
    const int frameTimeMs = sliderPosition * kMillisecondsPerSliderStep;
    TOutcome outcome;
    RecordedInto(outcome.error, [&] {
        const std::optional<additions::yourmap::TChain> recorded = ReadRecordedMaps(map, path);
        forms::Application.CreateForm(Control_Panel);
        additions::exporting::THeadlessRun run(std::nullopt, frameTimeMs, views);
        if (recorded) PlayRecordedMaps(run, *recorded);
        const int total = recorded ? additions::yourmap::kMapFrames * static_cast<int>(recorded->size())
                                   : additions::exporting::kWaitsInARun;
        const additions::exporting::TMovieRecording recording = additions::exporting::RecordMovies(
            run, frameTimeMs, [total](int waits) { geo_recording_progress(waits, total); });
        if (outcome.error.empty()) outcome.gif = additions::exporting::GifBytes(recording, outcome.error);
    });
    if (!outcome.error.empty()) outcome.gif.clear();
    return outcome;
}

// A worksheet's moments for the page's print view: their texts in the language asked for,
// and their pictures as the canvas takes them, red, green, blue and opaque.
struct TSheetOutcome {
    additions::worksheet::TSheetTexts texts;
    std::vector<additions::worksheet::TSheetMoment> moments;
    std::vector<std::vector<std::uint8_t>> pictures;
    std::vector<std::pair<int, int>> sizes;
    std::vector<std::pair<double, double>> units;
    std::string error;
};

TSheetOutcome& Sheet() {
    static TSheetOutcome sheet;
    return sheet;
}

std::vector<std::uint8_t> Rgba(const picture::TBitmap& bitmap) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(4) * bitmap.Width() * bitmap.Height());
    for (int y = 0; y < bitmap.Height(); ++y) {
        const std::uint8_t* row = bitmap.ScanLine(y);
        for (int x = 0; x < bitmap.Width(); ++x)
            rgba.insert(rgba.end(), {row[3 * x + 2], row[3 * x + 1], row[3 * x], 255});
    }
    return rgba;
}

// The moments of the list, each from the windows as they stand at start-up: the movies' in
// one run, the class's map's in another.
TSheetOutcome MakeSheet(std::string_view list, additions::views::TViewSet views, std::string_view map,
                        std::string_view path) {
    using namespace additions::worksheet;
    TSheetOutcome sheet;
    RecordedInto(sheet.error, [&] {
        const TMomentListRead read = ParseMomentList(list);
        if (read.problem != TListProblem::None) throw std::invalid_argument("the moments cannot be read");
        const std::optional<additions::yourmap::TChain> recorded = ReadRecordedMaps(map, path);
        TTakenMoments taken(read.moments.size());
        for (const bool ofTheMap : {false, true}) {
            if (!AnyOf(read.moments, ofTheMap)) continue;
            if (ofTheMap && !recorded) throw std::invalid_argument("a moment of the class's map needs the map");
            forms::Application.CreateForm(Control_Panel);
            {
                additions::exporting::THeadlessRun run(std::nullopt, kMillisecondsPerSliderStep, views);
                if (ofTheMap) PlayRecordedMaps(run, *recorded);
                TakeMoments(run, read.moments, taken);
            }
            forms::Application.FreeForms();
        }
        sheet.texts = SheetTexts();
        for (const std::optional<TTakenMoment>& t : taken) {
            if (!t) throw std::runtime_error("the movies never reached a moment of the list");
            sheet.moments.push_back(SheetMoment(t->frame, t->base));
            sheet.pictures.push_back(Rgba(t->picture));
            sheet.sizes.emplace_back(t->picture.Width(), t->picture.Height());
            sheet.units.emplace_back(t->unitX, t->unitY);
        }
    });
    return sheet;
}

const std::string& SheetText(const additions::worksheet::TSheetMoment& m, int field) {
    static const std::string none;
    switch (field) {
    case 0: return m.title;
    case 1: return m.startsFrom;
    case 2:
    case 3:
    case 4:
    case 5: return m.matrix[(field - 2) / 2][(field - 2) % 2];
    case 6:
    case 7:
    case 8: return m.images[field - 6];
    case 9: return m.determinant;
    case 10: return m.turnedOver;
    default: return none;
    }
}

const std::string& CommonText(const additions::worksheet::TSheetTexts& t, int field) {
    static const std::string none;
    switch (field) {
    case 0: return t.title;
    case 1: return t.name;
    case 2: return t.matrix;
    case 3:
    case 4:
    case 5: return t.whereGoes[field - 3];
    case 6: return t.determinantAsked;
    case 7: return t.turnedOverAsked;
    case 8: return t.answers;
    default: return none;
    }
}

// The run's sound at that pace, "Sound" on following that corner (0 A, 1 B, 2 C) as the
// desktop's --sound makes it with --sound-corner, as a WAV file's bytes, or an empty file and
// why.
TOutcome RecordSound(int sliderPosition, std::string_view map, std::string_view path, int corner) {
    const int frameTimeMs = sliderPosition * kMillisecondsPerSliderStep;
    TOutcome outcome;
    if (corner < 0 || corner >= static_cast<int>(additions::sound::kCornerNames.size())) {
        outcome.error = "the corner cannot be read";
        return outcome;
    }
    RecordedInto(outcome.error, [&] {
        const std::optional<additions::yourmap::TChain> recorded = ReadRecordedMaps(map, path);
        forms::Application.CreateForm(Control_Panel);
        additions::exporting::THeadlessRun run(std::nullopt, frameTimeMs);
        if (recorded) PlayRecordedMaps(run, *recorded);
        const additions::sound::TSoundRecording sound(frameTimeMs, static_cast<additions::sound::TCorner>(corner));
        run.Triangle();
        run.Movies([] {});
        const std::string wav = additions::sound::WavBytes(sound.Samples());
        outcome.gif.assign(wav.begin(), wav.end());
    });
    if (!outcome.error.empty()) outcome.gif.clear();
    return outcome;
}

}  // namespace

extern "C" {

// A worksheet of the moments in the language of that code, with the views named as the
// link names them: the number of moments, or -1 with the reason in geo_sheet_error(). The
// map and path as geo_record_movies takes them.
EMSCRIPTEN_KEEPALIVE int geo_make_sheet(const char* moments, const char* show, const char* map, const char* path,
                                        const char* language) {
    if (const additions::i18n::TLanguage* l = additions::i18n::FindLanguage(language)) additions::i18n::Use(*l);
    const std::optional<additions::views::TViewSet> views =
        *show ? additions::views::ParseViews(show) : std::optional(additions::views::TViewSet());
    if (!views) {
        Sheet() = {};
        Sheet().error = "the views cannot be read";
        return -1;
    }
    Sheet() = MakeSheet(moments, *views, map, path);
    return Sheet().error.empty() ? static_cast<int>(Sheet().moments.size()) : -1;
}

EMSCRIPTEN_KEEPALIVE const char* geo_sheet_error() { return Sheet().error.c_str(); }

// A moment's text: 0 its title, 1 the triangle its map takes, 2 to 5 the matrix's a, b, c, d
// as the textbook writes them, 6 to 8 where A, B and C go, 9 the determinant, 10 whether the
// triangle is turned over.
EMSCRIPTEN_KEEPALIVE const char* geo_sheet_text(int moment, int field) {
    return SheetText(Sheet().moments.at(moment), field).c_str();
}

// The sheet's own texts: 0 its title, 1 "Name:", 2 "Matrix:", 3 to 5 where A, B, C go, 6 and
// 7 the determinant's questions, 8 the answers' heading.
EMSCRIPTEN_KEEPALIVE const char* geo_sheet_common(int field) { return CommonText(Sheet().texts, field).c_str(); }

EMSCRIPTEN_KEEPALIVE const std::uint8_t* geo_sheet_pixels(int moment) { return Sheet().pictures.at(moment).data(); }
EMSCRIPTEN_KEEPALIVE int geo_sheet_width(int moment) { return Sheet().sizes.at(moment).first; }
EMSCRIPTEN_KEEPALIVE int geo_sheet_height(int moment) { return Sheet().sizes.at(moment).second; }
// Pixels a unit of the axes, across (0) or up (1), for a picture to true scale.
EMSCRIPTEN_KEEPALIVE double geo_sheet_unit(int moment, int up) {
    return up ? Sheet().units.at(moment).second : Sheet().units.at(moment).first;
}

// The WAV's length, its bytes at geo_recording_bytes(); or -1, as geo_record_movies. The
// corner as RecordSound takes it.
EMSCRIPTEN_KEEPALIVE int geo_record_sound(int sliderPosition, const char* map, const char* path, int corner) {
    Outcome() = RecordSound(sliderPosition, map, path, corner);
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

/*
 * Carries out one export and turns its outcome into an exit status. RunExport prepares the forms
 * offscreen, sets up a THeadlessRun, and lets the action choose a recording function, which plays
 * the scenes and returns a closure that writes the file. Throughout, an empty string means success
 * and any other text is the problem. The sound is written last, and only when nothing failed
 * before it.
 */
#include "Export.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "program/ControlPanel.h"
#include "export/GifWriter.h"
#include "program/Graph2d_2005.h"
#include "export/HeadlessRun.h"
#include "export/RecordMovies.h"
#include "SaveFile.h"
#include "forms/Application.h"
#include "forms/Offscreen.h"
#include "numbers/NumbersTable.h"
#include "yourmap/MapRun.h"
#include "forms/BitmapImage.h"
#include "sound/SoundRecording.h"
#include "sound/WavFile.h"

namespace additions::exporting {

namespace {

// Each export first records, then writes what it recorded; the write is skipped when the
// scenes raised an error on the way.
using TWrite = std::function<QString()>;

TWrite WritePng(const picture::TBitmap& picture, const QString& path) {
    // The deep copy gives the closure pixels of its own, since Picture() refers to a bitmap that
    // later drawing changes.
    return [image = forms::AsImage(picture).copy(), path] { return SavePng(image, path); };
}

// The picture after "Triangle", or as it stood at the wait of the frame asked for.
TWrite RecordTriangle(const cli::TCommand& command, THeadlessRun& run) {
    run.Triangle();
    if (!command.at) return WritePng(run.Picture(), command.output);
    std::optional<TWrite> write;
    // The run plays on to its end after the match. LastFrame() still names the same frame at the
    // wait between two movies, so the check on write keeps the first picture.
    run.Movies([&] {
        if (!write && run.LastFrame() && command.at->Is(*run.LastFrame()))
            write = WritePng(run.Picture(), command.output);
    });
    // Caught in RunExport, where it becomes the line on stderr.
    if (!write) throw std::runtime_error("the movies never reached the frame asked for");
    return *write;
}

// The GIF streamed into the file as giflib makes it; a short write fails it.
bool WriteGifTo(QIODevice& device, const TMovieRecording& recording, QString& error) {
    const TByteSink toDevice = [&device](const std::uint8_t* bytes, std::size_t length) {
        const auto size = static_cast<qint64>(length);
        // QIODevice::write returns the count it took, or -1 on an error; anything but the full
        // length stops giflib.
        return device.write(reinterpret_cast<const char*>(bytes), size) == size;
    };
    std::string why;
    const bool written = WriteGif(recording, toDevice, why);
    error = QString::fromStdString(why);
    return written;
}

TWrite RecordGif(const cli::TCommand& command, THeadlessRun& run) {
    // Shared, so that copying the closure does not copy all the frames.
    auto recording = std::make_shared<TMovieRecording>(RecordMovies(run, command.frameTimeMs));
    return [recording, path = command.output] {
        return WriteWholeFile(path,
                              [&](QIODevice& device, QString& error) { return WriteGifTo(device, *recording, error); });
    };
}

// A chain's rows name their map as --at does, "map:2", the frame counted within it.
std::string InChain(std::string row, const TMovieFrame& frame) {
    // The row must begin with the key of the map movie. The index counts from 0, so the second
    // map, index 1, gets ":2" between the key and the rest; rows of other movies and of a single
    // map stay as they are.
    if (!frame.mapRun || frame.mapRun->count == 1) return row;
    const std::string key = numbers::MovieKey(TMovie::Map);
    return key + ":" + std::to_string(frame.mapRun->index + 1) + row.substr(key.size());
}

TWrite RecordNumbers(const cli::TCommand& command, THeadlessRun& run) {
    auto table = std::make_shared<std::string>(numbers::CsvHeader());
    run.Triangle();
    // Set before Movies, which wraps this handler and calls it for each frame. The table is shared
    // with the closure below, so the rows outlive the run.
    Control_Panel->OnFrame = [table](const TMovieFrame& frame) {
        *table += InChain(numbers::CsvRow(frame, numbers::PixelsOf(frame, *Draw2D)), frame);
    };
    run.Movies([] {});
    Control_Panel->OnFrame = nullptr;
    return [table, path = command.output] { return WriteBytes(path, QByteArray::fromStdString(*table)); };
}

// "Triangle" and the movies at the pace asked for, for their sound alone.
TWrite RecordRun(const cli::TCommand&, THeadlessRun& run) {
    run.Triangle();
    run.Movies([] {});
    // There is no file of its own to write; the empty result lets RunExport go on to the sound.
    return [] { return QString(); };
}

using TRecord = TWrite (*)(const cli::TCommand&, THeadlessRun&);

// Any action not named here is recorded as numbers, so callers should pass export actions only.
TRecord RecordFor(cli::TAction action) {
    switch (action) {
    case cli::TAction::ExportTriangle: return RecordTriangle;
    case cli::TAction::ExportMovies: return RecordGif;
    case cli::TAction::ExportSound: return RecordRun;
    default: return RecordNumbers;
    }
}

// The run's sound, written after the rest, where --sound asks for it.
class TSoundExport {
public:
    // Has to be built before the scenes play, as RunExport does; Write then reads the samples
    // after the run.
    explicit TSoundExport(const cli::TCommand& command) : path_(command.sound) {
        if (!path_.isEmpty()) recording_.emplace(command.frameTimeMs, command.soundCorner);
    }
    QString Write() const {
        if (!recording_) return {};
        return WriteBytes(path_, QByteArray::fromStdString(sound::WavBytes(recording_->Samples())));
    }

private:
    QString path_;
    std::optional<sound::TSoundRecording> recording_;
};

int Fail(const QString& problem) {
    std::fprintf(stderr, "geomovies: %s\n", problem.toLocal8Bit().constData());
    return 1;
}

}  // namespace

int RunExport(const cli::TCommand& command, int& argc, char** argv) {
    // Qt chooses its platform when the application object is made, so this must come before
    // Initialize.
    forms::UseOffscreenPlatform();
    forms::Application.Initialize(argc, argv);
    QString problem;
    // Errors raised inside the scenes arrive here instead of as exceptions; the first is kept, and
    // it stops both writes below.
    forms::Application.OnException = [&](const std::exception& e) {
        if (problem.isEmpty()) problem = QString::fromLocal8Bit(e.what());
    };
    forms::Application.CreateForm(Control_Panel);
    try {
        std::optional<picture::TSize> size;
        if (command.windowSize) size = picture::TSize{command.windowSize->width(), command.windowSize->height()};
        // Lives inside the try block, so the run and its views are gone before Shutdown.
        THeadlessRun run(size, command.frameTimeMs, command.views);
        // A single --map also fills the chain with that one map, so only a longer chain is played
        // as one.
        if (command.chain.size() > 1) run.PlayChainInstead(command.chain);
        else if (command.map) run.PlayMapInstead(*command.map, command.path);
        const TSoundExport sound(command);
        const TWrite write = RecordFor(command.action)(command, run);
        if (problem.isEmpty()) problem = write();
        if (problem.isEmpty()) problem = sound.Write();
    } catch (const std::exception& e) {
        // Reached by what is thrown straight through, such as TooManyColours from a recording.
        problem = QString::fromLocal8Bit(e.what());
    }
    // The handler refers to the local problem, so it must not stay installed after this function
    // returns.
    forms::Application.OnException = nullptr;
    forms::Application.Shutdown();
    return problem.isEmpty() ? 0 : Fail(problem);
}

}  // namespace additions::exporting

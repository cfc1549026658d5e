#pragma once
// Memory the X server reads pixels from itself (the shared-memory extension, MIT-SHM 1.2,
// the memory passed to the server as a file): an image request then carries where the
// pixels lie instead of the pixels, so a frame costs the program no copy into the socket
// and the kernel no copy out of it. Only a server on this machine can take it; elsewhere
// there is none, and the pixels go in the requests as before.
//
// The server reads the memory when it carries out a request, which may be after the program
// has gone on, so the memory is in two halves that frames take in turn: a frame writes into
// the half the frame before last used, once the server is done with it, which a reply asked
// for one frame earlier tells (TRequestsDone: one reply a frame for all windows together,
// long there when it is needed, so nothing waits). A frame that comes after a rest stays in
// the half the last one used, which the server has long finished reading: the other half's
// pages are then never touched, and cost no memory, until frames come close together, as
// in a movie.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

struct xcb_connection_t;

namespace forms {

class TRequestsDone;

class TSharedPixels {
public:
    // Room for words 32-bit pixels in each half; null where the server cannot read this
    // program's memory.
    static std::unique_ptr<TSharedPixels> For(xcb_connection_t* connection, TRequestsDone& done, std::size_t words);
    ~TSharedPixels();
    TSharedPixels(const TSharedPixels&) = delete;
    TSharedPixels& operator=(const TSharedPixels&) = delete;

    // A frame begins: its pixels go into the other half, once the server is done with it;
    // after a rest, into the same half.
    void BeginFrame();
    // Room for count pixels in this frame's half, in words from the memory's start; none
    // where a half cannot hold them.
    std::optional<std::size_t> Room(std::size_t count);
    std::uint32_t* At(std::size_t offset) { return memory_ + offset; }
    // The segment the server knows the memory by, for its image requests.
    std::uint32_t Segment() const { return segment_; }
    // The image request numbered sequence reads this frame's half.
    void Reads(unsigned int sequence) { lastRead_[half_] = sequence; }
    // The frame's requests are sent: a reply is asked for that will tell when the server is
    // done with the other half, by the time the next frame wants it.
    void EndFrame();
    // Tells the server to forget the memory; only while the connection is open.
    void Detach();

private:
    TSharedPixels(xcb_connection_t* connection, TRequestsDone& done, std::uint32_t* memory, std::size_t words,
                  std::uint32_t segment);

    xcb_connection_t* connection_;
    TRequestsDone& done_;
    std::uint32_t* memory_;
    std::size_t words_;  // in each half
    std::uint32_t segment_;
    int half_ = 0;
    std::size_t used_ = 0;                                          // of this frame's half
    std::optional<unsigned int> lastRead_[2];                       // the last request that reads each half
    std::optional<std::chrono::steady_clock::time_point> lastEnd_;  // of the last frame
};

}  // namespace forms

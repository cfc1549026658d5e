#pragma once
// Memory the X server reads pixels from itself (the shared-memory extension, MIT-SHM 1.2,
// the memory passed to the server as a file): an image request then carries where the
// pixels lie instead of the pixels, so a frame costs the program no copy into the socket
// and the kernel no copy out of it. Only a server on this machine can take it; elsewhere
// there is none, and the pixels go in the requests as before.
//
// The server reads the memory when it carries out a request, which may be after the program
// has gone on: before it writes into the memory again, the program waits until the server
// has carried out what it was given, which it knows from the reply to a request sent after
// them (one small reply a frame, long arrived by the next frame).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

struct xcb_connection_t;

namespace forms {

class TSharedPixels {
public:
    // Room for words 32-bit pixels; null where the server cannot read this program's memory.
    static std::unique_ptr<TSharedPixels> For(xcb_connection_t* connection, std::size_t words);
    ~TSharedPixels();
    TSharedPixels(const TSharedPixels&) = delete;
    TSharedPixels& operator=(const TSharedPixels&) = delete;

    std::size_t Words() const { return words_; }
    // The memory, to be written only once WaitUntilRead has returned since the last Sent.
    std::uint32_t* At(std::size_t offset) { return memory_ + offset; }
    // The segment the server knows the memory by, for its image requests.
    std::uint32_t Segment() const { return segment_; }

    // After image requests that read the memory: asks for the reply that tells when they are done.
    void Sent();
    // Returns once the server has carried out every request sent before the last Sent.
    void WaitUntilRead();
    // Tells the server to forget the memory; only while the connection is open.
    void Detach();

private:
    TSharedPixels(xcb_connection_t* connection, std::uint32_t* memory, std::size_t words, std::uint32_t segment);

    xcb_connection_t* connection_;
    std::uint32_t* memory_;
    std::size_t words_;
    std::uint32_t segment_;
    std::optional<unsigned int> readBy_;  // the reply that tells the server has read the memory
};

}  // namespace forms

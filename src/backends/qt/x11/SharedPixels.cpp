#include "SharedPixels.h"

#include <cstdlib>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include "x11/RequestsDone.h"

namespace forms {

namespace {

// Longer than two frames at the movies' fastest pace (50 ms), so that a movie at "max" takes
// the halves in turn as ever; a frame this long after the last finds the server idle, and
// the one round trip that may tell so is over at once.
constexpr std::chrono::milliseconds kRest{120};

// A file goes only through a local socket: a server reached over the network (a forwarded
// display) never gets one, and trying would break the connection.
bool ConnectedLocally(xcb_connection_t* connection) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    return getsockname(xcb_get_file_descriptor(connection), reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
           address.ss_family == AF_UNIX;
}

// Version 1.2 of the extension takes the memory as a file.
bool ServerTakesMemoryFiles(xcb_connection_t* connection) {
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_shm_id);
    if (!extension || !extension->present) return false;
    xcb_shm_query_version_reply_t* version =
        xcb_shm_query_version_reply(connection, xcb_shm_query_version(connection), nullptr);
    const bool files =
        version && (version->major_version > 1 || (version->major_version == 1 && version->minor_version >= 2));
    std::free(version);
    return files;
}

}  // namespace

std::unique_ptr<TSharedPixels> TSharedPixels::For(xcb_connection_t* connection, TRequestsDone& done,
                                                  std::size_t words) {
    if (!connection || words == 0 || !ConnectedLocally(connection) || !ServerTakesMemoryFiles(connection))
        return nullptr;
    const std::size_t bytes = 2 * words * sizeof(std::uint32_t);
    const int file = memfd_create("geomovies-pixels", MFD_CLOEXEC);
    if (file < 0) return nullptr;
    void* memory = ftruncate(file, static_cast<off_t>(bytes)) == 0
                       ? mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0)
                       : MAP_FAILED;
    if (memory == MAP_FAILED) {
        close(file);
        return nullptr;
    }
    // The connection closes the file once it has passed it on; the server maps it read-only.
    const std::uint32_t segment = xcb_generate_id(connection);
    const xcb_void_cookie_t attached = xcb_shm_attach_fd_checked(connection, segment, file, 1);
    if (xcb_generic_error_t* error = xcb_request_check(connection, attached)) {
        std::free(error);
        munmap(memory, bytes);
        return nullptr;
    }
    return std::unique_ptr<TSharedPixels>(
        new TSharedPixels(connection, done, static_cast<std::uint32_t*>(memory), words, segment));
}

TSharedPixels::TSharedPixels(xcb_connection_t* connection, TRequestsDone& done, std::uint32_t* memory,
                             std::size_t words, std::uint32_t segment)
    : connection_(connection), done_(done), memory_(memory), words_(words), segment_(segment) {}

TSharedPixels::~TSharedPixels() { munmap(memory_, 2 * words_ * sizeof(std::uint32_t)); }

void TSharedPixels::Detach() { xcb_shm_detach(connection_, segment_); }

void TSharedPixels::BeginFrame() {
    const bool rested = lastEnd_ && std::chrono::steady_clock::now() - *lastEnd_ >= kRest;
    if (!rested) half_ = 1 - half_;
    used_ = 0;
    if (lastRead_[half_]) done_.WaitFor(*lastRead_[half_]);
    lastRead_[half_].reset();
}

// Should a frame's parts overlap so much that they outgrow the half, the server first
// carries out what the frame gave it so far.
std::optional<std::size_t> TSharedPixels::Room(std::size_t count) {
    if (count > words_) return std::nullopt;
    if (used_ + count > words_) {
        if (lastRead_[half_]) done_.WaitFor(*lastRead_[half_]);
        used_ = 0;
    }
    const std::size_t at = half_ * words_ + used_;
    used_ += count;
    return at;
}

void TSharedPixels::EndFrame() {
    lastEnd_ = std::chrono::steady_clock::now();
    if (lastRead_[1 - half_]) done_.AskAfter(*lastRead_[1 - half_]);
}

}  // namespace forms

// What the browser build's pictures are compared with: the desktop program run headless at
// "max", as its --movies export records it. Prints the hash of the picture at every wait,
// one a line, and saves the final picture as a PNG. With a wait and a button, that button
// is pressed inside that wait, as the page's tests press it.
// Usage: web_reference_waits FINAL.png [WAIT movies|triangle]
#include <QImage>
#include <QTimer>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "program/ControlPanel.h"
#include "export/HeadlessRun.h"
#include "forms/Application.h"
#include "forms/BitmapImage.h"
#include "forms/Offscreen.h"
#include "forms/Timer.h"

namespace {

// The page's hash: FNV-1a over the red, green and blue bytes, row by row.
std::uint32_t PictureHash(const forms::TBitmap& picture) {
    std::uint32_t h = 0x811c9dc5u;
    for (int y = 0; y < picture.Height(); ++y) {
        const std::uint8_t* row = picture.ScanLine(y);
        for (int x = 0; x < picture.Width(); ++x)
            for (int c : {2, 1, 0}) h = (h ^ row[3 * x + c]) * 0x01000193u;
    }
    return h;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: web_reference_waits FINAL.png [WAIT movies|triangle]\n");
        return 2;
    }
    const int pressAt = argc == 4 ? std::atoi(argv[2]) : -1;
    const std::string button = argc == 4 ? argv[3] : "";
    forms::UseOffscreenPlatform();
    forms::Application.Initialize(argc, argv);
    forms::Application.CreateForm(Control_Panel);
    exporting::THeadlessRun run(std::nullopt, kMillisecondsPerSliderStep);
    run.Triangle();
    int waits = 0;
    run.Movies([&] {
        std::printf("%08x\n", PictureHash(run.Picture()));
        if (++waits != pressAt) return;
        // The page presses the button as the wait ends, and the program takes the press at
        // the next pass of its message loop.
        QTimer::singleShot(0, [&button] {
            if (button == "movies") Control_Panel->Movies(nullptr);
            else Control_Panel->Construct_Of_Triangle(nullptr);
        });
    });
    const bool saved = forms::AsImage(run.Picture()).save(QString::fromLocal8Bit(argv[1]), "PNG");
    forms::Application.Shutdown();
    return saved ? 0 : 1;
}

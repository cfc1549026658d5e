// What the browser build's pictures are compared with: the desktop program run headless at
// "max", as its --movies export records it. Prints the hash of the picture at every wait,
// one a line, and saves the final picture as a PNG. With a wait and a button, that button
// is pressed as that wait ends, as the page's tests press it. With --show, the views named
// lie over every picture, as the command line's --show lays them.
// Usage: web_reference_waits FINAL.png [WAIT movies|triangle] [--show VIEWS]
#include <QImage>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "program/ControlPanel.h"
#include "export/HeadlessRun.h"
#include "forms/Application.h"
#include "forms/BitmapImage.h"
#include "forms/Offscreen.h"
#include "forms/Timer.h"
#include "support/PictureHash.h"
#include "views/Views.h"

int main(int argc, char** argv) {
    std::optional<additions::views::TViewSet> shown = additions::views::TViewSet();
    if (argc >= 4 && std::string(argv[argc - 2]) == "--show") {
        shown = additions::views::ParseViews(argv[argc - 1]);
        argc -= 2;
    }
    if ((argc != 2 && argc != 4) || !shown) {
        std::fprintf(stderr, "usage: web_reference_waits FINAL.png [WAIT movies|triangle] [--show VIEWS]\n");
        return 2;
    }
    const int pressAt = argc == 4 ? std::atoi(argv[2]) : -1;
    const std::string button = argc == 4 ? argv[3] : "";
    forms::UseOffscreenPlatform();
    forms::Application.Initialize(argc, argv);
    forms::Application.CreateForm(Control_Panel);
    additions::exporting::THeadlessRun run(std::nullopt, kMillisecondsPerSliderStep, *shown);
    run.Triangle();
    int waits = 0;
    run.Movies([&] {
        std::printf("%s\n", testpictures::PictureHash(run.Picture()).c_str());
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

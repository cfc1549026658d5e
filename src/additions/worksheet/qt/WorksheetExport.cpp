#include "WorksheetExport.h"

#include <QLocale>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>

#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "export/HeadlessRun.h"
#include "export/qt/SaveFile.h"
#include "forms/Application.h"
#include "forms/BitmapImage.h"
#include "forms/Offscreen.h"
#include "i18n/Languages.h"
#include "worksheet/SheetRun.h"
#include <forms/Image.h>
#include <forms/Panel.h>

namespace additions::worksheet {

namespace {

constexpr double kPrintDpi = 300;    // what a picture's pixels cover at least, once enlarged
constexpr double kBesideWidth = 80;  // millimetres: a picture two moments a page show
constexpr int kTrueScalePicture = 600;

// The picture enlarged by the whole factor that gives it at least the print's resolution
// at its size on paper, each pixel a block: the lines stay as sharp as on the screen.
TSheetPicture Enlarged(const QImage& image, QSizeF mm) {
    const double dpi = image.width() / (mm.width() / 25.4);
    const int factor = std::max(1, static_cast<int>(std::ceil(kPrintDpi / dpi)));
    return {image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation), mm};
}

// Its size on paper: beside the text, or one unit of the axes to a centimetre.
TSheetPicture OnPaper(const TTakenMoment& taken, bool trueScale) {
    const QImage image = forms::AsImage(taken.picture).copy();
    if (!trueScale) return Enlarged(image, {kBesideWidth, kBesideWidth * image.height() / image.width()});
    return Enlarged(image, {10.0 * image.width() / taken.unitX, 10.0 * image.height() / taken.unitY});
}

int Fail(const QString& problem) {
    std::fprintf(stderr, "geomovies: %s\n", problem.toLocal8Bit().constData());
    return 1;
}

}  // namespace

void UseTrueScalePicture() {
    // A square window: the vertical range follows the window's proportions, so the units
    // up are as long as the units across.
    Draw2D->SetBounds(Draw2D->Left(), Draw2D->Top(), kTrueScalePicture, kTrueScalePicture);
    Draw2D->Panel1->resize(kTrueScalePicture, kTrueScalePicture);
    Draw2D->Image1->resize(kTrueScalePicture, kTrueScalePicture);
}

TSheet RecordSheet(const cli::TCommand& command) {
    TTakenMoments taken(command.moments.size());
    // The movies and the class's map each from the windows as they stand at start-up, as
    // --triangle --at shows each moment: the map's run never draws over the movies' last picture.
    for (const bool ofTheMap : {false, true}) {
        if (!AnyOf(command.moments, ofTheMap)) continue;
        if (ofTheMap && !command.map) throw std::logic_error("a moment of the class's map without a map");
        forms::Application.CreateForm(Control_Panel);
        {
            exporting::THeadlessRun run(std::nullopt, command.frameTimeMs, command.views);
            if (command.trueScale) UseTrueScalePicture();
            if (ofTheMap) run.PlayMapInstead(*command.map, command.path);
            TakeMoments(run, command.moments, taken);
        }
        forms::Application.FreeForms();
    }
    TSheet sheet;
    sheet.texts = SheetTexts();
    sheet.answers = command.answers;
    sheet.trueScale = command.trueScale;
    sheet.rightToLeft = i18n::InUse().rightToLeft;
    for (const std::optional<TTakenMoment>& t : taken) {
        if (!t) throw std::runtime_error("the movies never reached a moment of the list");
        sheet.moments.push_back(SheetMoment(t->frame, t->base));
        sheet.pictures.push_back(OnPaper(*t, command.trueScale));
    }
    return sheet;
}

int RunWorksheetExport(const cli::TCommand& command, int& argc, char** argv) {
    forms::UseOffscreenPlatform();
    forms::Application.Initialize(argc, argv);
    QString problem;
    forms::Application.OnException = [&](const std::exception& e) {
        if (problem.isEmpty()) problem = QString::fromLocal8Bit(e.what());
    };
    try {
        const TSheet sheet = RecordSheet(command);
        if (problem.isEmpty())
            problem = exporting::WriteBytes(command.output, SheetPdf(sheet, PaperFor(QLocale::system())));
    } catch (const std::exception& e) {
        problem = QString::fromLocal8Bit(e.what());
    }
    forms::Application.OnException = nullptr;
    forms::Application.Shutdown();
    return problem.isEmpty() ? 0 : Fail(problem);
}

}  // namespace additions::worksheet

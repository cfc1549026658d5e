// Build step: writes the installed icons, the scalable SVG and a PNG for each size the build
// names, from the one description the program's windows use.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

#include "icon/qt/ProgramIcon.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_icons <output folder> <size>...\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    QFile svg(out.filePath("geomovies.svg"));
    if (!svg.open(QIODevice::WriteOnly) || svg.write(additions::icon::ProgramIconSvg().toUtf8()) < 0) return 1;
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        additions::icon::PaintProgramIcon(painter, size);
        painter.end();
        if (!image.save(out.filePath(QString("geomovies-%1.png").arg(size)))) return 1;
    }
    return 0;
}

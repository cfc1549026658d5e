#include "DisplayCheck.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "forms/Application.h"
#include "i18n/qt/QtText.h"

namespace additions::cli {

namespace {

// A message handler is a plain function, so what it needs stands here, set only while the
// application object starts.
QtMessageHandler previousHandler = nullptr;
// What the platform said while it started; shown only if it started after all.
QStringList* platformMessages = nullptr;

QString WhyNoDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "xcb")
        return i18n::QTr("Messages", "the platform '%1' could not start").arg(QString::fromLocal8Bit(platform));
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) return i18n::QTr("Messages", "DISPLAY is not set");
    return i18n::QTr("Messages", "cannot connect to the display '%1'").arg(QString::fromLocal8Bit(display));
}

void WhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        //: %1 says why there is no display
        const QString line = i18n::QTr("Messages",
                                       "the windows need a display (%1); to export without one, use "
                                       "--triangle FILE.png or --movies FILE.gif")
                                 .arg(WhyNoDisplay());
        std::fprintf(stderr, "geomovies: %s\n", line.toLocal8Bit().constData());
        std::_Exit(1);
    }
    if (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0) {
        platformMessages->append(QStringLiteral("%1: %2").arg(QString::fromLatin1(context.category), message));
        return;
    }
    if (previousHandler) previousHandler(type, context, message);
    else std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

}  // namespace

void InitializeWindowsOrExit(int& argc, char** argv) {
    QStringList messages;
    platformMessages = &messages;
    previousHandler = qInstallMessageHandler(WhileStarting);
    forms::Application.Initialize(argc, argv);
    qInstallMessageHandler(previousHandler);
    platformMessages = nullptr;
    for (const QString& message : messages) qWarning("%s", qUtf8Printable(message));
}

}  // namespace additions::cli

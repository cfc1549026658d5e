#include "Application.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

#include "Form.h"

namespace forms {

TApplication Application;

namespace {

// Turns a request to quit from the window system or Qt into the terminated flag; the
// program's own loops decide when to stop.
class QuitWatcher : public QObject {
public:
    explicit QuitWatcher(TApplication& app) : app_(app) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::Quit) {
            app_.Terminate();
            return true;
        }
        return false;
    }

private:
    TApplication& app_;
};

}  // namespace

TApplication::TApplication() = default;

TApplication::~TApplication() {
    // By now Run has normally freed the forms. Widgets can only be freed while the Qt
    // application lives; once it is gone the process is ending and the system reclaims them.
    if (QCoreApplication::instance()) FreeForms();
}

void TApplication::Initialize(int& argc, char** argv) {
    if (!QApplication::instance()) ownQtApplication_ = std::make_unique<QApplication>(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // Lets desktops match the windows with the installed entry, and its icon; a program that
    // names its entry otherwise says so before.
    if (QGuiApplication::desktopFileName().isEmpty())
        QGuiApplication::setDesktopFileName(QCoreApplication::applicationName());
    if (!quitWatcher_) {
        quitWatcher_ = std::make_unique<QuitWatcher>(*this);
        qApp->installEventFilter(quitWatcher_.get());
    }
}

void TApplication::Shutdown() {
    FreeForms();
    quitWatcher_.reset();
    ownQtApplication_.reset();
}

void TApplication::ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void TApplication::HandleMessage() { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); }

void TApplication::ShowError(const std::exception& error) {
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("geomovies"),
                          QString::fromLocal8Bit(error.what()));
}

void Halt(int exitCode) {
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

}  // namespace forms

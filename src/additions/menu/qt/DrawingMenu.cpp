#include "DrawingMenu.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <utility>

#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "PauseActions.h"
#include "cli/qt/CommandLine.h"
#include "export/qt/SaveFile.h"
#include "forms/Image.h"
#include "forms/TrackBar.h"
#include "forms/WindowAction.h"
#include "access/qt/ProgramAccessibility.h"
#include "numbers/qt/NumbersWindow.h"
#include "forms/BitmapImage.h"

namespace {

// A recording that takes longer than this shows its progress.
constexpr int kProgressAfterMs = 400;
// When the window goes away during a recording, the file is let finish rather than cut.
constexpr int kRecordingGraceMs = 30000;

// The command line takes sides up to 8000 pixels; a window could be stretched beyond.
int Side(int pixels) { return std::clamp(pixels, 1, cli::kLargestExportSide); }

QString ProposedPath(const QString& name) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    return QDir(folder).filePath(name);
}

// A save dialog that leaves the message loop to the program, so a movie plays on behind it.
void AskWithDialog(QWidget& parent, const QString& title, const QString& proposed, const QString& filter,
                   std::function<void(const QString&)> chosen) {
    auto* dialog = new QFileDialog(&parent, title, proposed, filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QFileInfo(proposed).suffix());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, std::move(chosen));
    dialog->open();
}

TPauseActions* AddPauseEntries(QMenu& menu, TDraw2D& window) {
    auto* pause = new TPauseActions(window, *Control_Panel);
    menu.addAction(&pause->PauseOrResume());
    menu.addAction(&pause->NextFrame());
    menu.addSeparator();
    return pause;
}

QAction* AddEntry(QMenu& menu, QWidget& window, const QString& text, const QList<QKeySequence>& keys = {}) {
    QAction* action = forms::AddWindowAction(window, text, keys);
    menu.addAction(action);
    return action;
}

}  // namespace

TDrawingMenu::TDrawingMenu(TDraw2D& window)
    : QObject(&window), window_(window), menu_(new QMenu(&window)),
      pause_(AddPauseEntries(*menu_, window)),
      copy_(AddEntry(*menu_, window, QStringLiteral("Copy Picture"), QKeySequence::keyBindings(QKeySequence::Copy))),
      save_(AddEntry(*menu_, window, QStringLiteral("Save Picture\u2026"),
                     QKeySequence::keyBindings(QKeySequence::Save))),
      saveMovies_(AddEntry(*menu_, window, QStringLiteral("Save Movies as GIF\u2026"))),
      numbers_(new TNumbersWindow(window, *Control_Panel)),
      access_(new TProgramAccessibility(window, *Control_Panel)) {
    menu_->addSeparator();
    menu_->addAction(&numbers_->ShowAction());
    // The frames and the pause go to the numbers, the pause keys and what a screen reader hears.
    Control_Panel->OnFrame = [this](const TMovieFrame& frame) {
        numbers_->Frame(frame);
        access_->FrameDrawn(frame);
    };
    Control_Panel->Pause.OnChange = [this] {
        pause_->Update();
        access_->PauseChanged();
    };
    // The keyboard's way to the menu: the Menu key and Shift+F10, as everywhere.
    window.setFocusPolicy(Qt::StrongFocus);
    QAction* open = forms::AddWindowAction(window, QStringLiteral("Menu"), {Qt::Key_Menu, Qt::SHIFT | Qt::Key_F10});
    connect(open, &QAction::triggered, this, [this] { menu_->popup(window_.mapToGlobal(window_.rect().center())); });
    ChooseFile = AskWithDialog;
    ShowError = [this](const QString& message) {
        auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("geomovies"), message, QMessageBox::Ok,
                                    &window_);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    };
    RecorderProgram = QCoreApplication::applicationFilePath();

    connect(copy_, &QAction::triggered, this, &TDrawingMenu::Copy);
    connect(save_, &QAction::triggered, this, &TDrawingMenu::Save);
    connect(saveMovies_, &QAction::triggered, this, &TDrawingMenu::AskForMovies);
    connect(menu_, &QMenu::aboutToShow, this, &TDrawingMenu::UpdateEntries);
    window.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&window, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { menu_->popup(window_.mapToGlobal(at)); });
    connect(&recorder_, &QProcess::finished, this, [this] { Recorded(true); });
    connect(&recorder_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) Recorded(false);
    });
}

TDrawingMenu::~TDrawingMenu() {
    if (Control_Panel) {
        Control_Panel->OnFrame = nullptr;
        Control_Panel->Pause.OnChange = nullptr;
    }
    if (Recording()) recorder_.waitForFinished(kRecordingGraceMs);
}

void TDrawingMenu::UpdateEntries() {
    const bool havePicture = window_.Image1->Bitmap() != nullptr;
    copy_->setEnabled(havePicture);
    save_->setEnabled(havePicture);
    saveMovies_->setEnabled(!Recording());
}

void TDrawingMenu::Copy() {
    if (const forms::TBitmap* picture = window_.Image1->Bitmap())
        QGuiApplication::clipboard()->setImage(forms::AsImage(*picture).copy());
}

void TDrawingMenu::Save() {
    const forms::TBitmap* picture = window_.Image1->Bitmap();
    if (!picture) return;
    // The picture as it was when asked for, though a movie may go on behind the dialog.
    const QImage shown = forms::AsImage(*picture).copy();
    ChooseFile(window_, QStringLiteral("Save Picture"), ProposedPath(QStringLiteral("geomovies.png")),
               QStringLiteral("PNG pictures (*.png)"), [this, shown](const QString& path) {
                   const QString problem = exporting::SavePng(shown, path);
                   if (!problem.isEmpty()) ShowError(problem);
               });
}

void TDrawingMenu::AskForMovies() {
    if (Recording()) return;
    ChooseFile(window_, QStringLiteral("Save Movies as GIF"), ProposedPath(QStringLiteral("geomovies.gif")),
               QStringLiteral("GIF animations (*.gif)"), [this](const QString& path) { Record(path); });
}

void TDrawingMenu::Record(const QString& path) {
    if (Recording()) return;
    recordingPath_ = QFileInfo(path).absoluteFilePath();
    const int frameTimeMs = Control_Panel->TrackBar1->Position() * kMillisecondsPerSliderStep;
    // The child has scenes of its own, so the window's picture and a playing movie are left
    // alone; the path is absolute, so it can never be read as an option.
    auto* progress = new QProgressDialog(QStringLiteral("Recording the movies\u2026"), QString(), 0, 0, &window_);
    progress->setWindowTitle(QStringLiteral("geomovies"));
    progress->setMinimumDuration(kProgressAfterMs);
    progress->setAttribute(Qt::WA_DeleteOnClose);
    // The user may close it first, which frees it.
    progressDone_ = [progress = QPointer<QProgressDialog>(progress)] {
        if (progress) progress->close();
    };
    recorder_.setStandardOutputFile(QProcess::nullDevice());
    recorder_.start(RecorderProgram, {QStringLiteral("--movies=") + recordingPath_,
                                      QStringLiteral("--size=%1x%2").arg(Side(window_.Width())).arg(Side(window_.Height())),
                                      QStringLiteral("--frame-time=%1").arg(frameTimeMs)});
}

void TDrawingMenu::Recorded(bool started) {
    if (progressDone_) std::exchange(progressDone_, nullptr)();
    const bool written = started && recorder_.exitStatus() == QProcess::NormalExit && recorder_.exitCode() == 0;
    if (!written) {
        // The recorder's own line, without its name: the box carries the name already.
        QString reason = QString::fromLocal8Bit(recorder_.readAllStandardError()).trimmed();
        reason.remove(QRegularExpression(QStringLiteral("^geomovies: ")));
        if (reason.isEmpty())
            reason = QStringLiteral("cannot record %1: %2").arg(recordingPath_, recorder_.errorString());
        ShowError(reason);
    }
}

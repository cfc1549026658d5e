/*
 * Takes a worksheet from a menu entry to a PDF file, a printer or a link on the clipboard. The
 * dialogs open without blocking, so each step goes on in a callback: the choice leads to a link, a
 * file path or a printer, and the last two end in one child process that writes the PDF. Its end
 * is handled in one place, which either runs the follow-up stored with the job, such as queueing
 * for print, or shows the child's own error line. There is a single writer process, so a second
 * job is turned away while one runs.
 */
#include "WorksheetPrinting.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStandardPaths>
#include <utility>

#include "forms/WindowAction.h"
#include "i18n/Languages.h"
#include "i18n/qt/QtText.h"
#include "moment/MomentLink.h"
#include "worksheet/qt/PrinterChoice.h"
#include "worksheet/MomentList.h"
#include "yourmap/MapField.h"

namespace additions::worksheet {

namespace {

// A sheet a class works through in a lesson: the half turn, the flip's flat moment, the
// scaling's point.
constexpr char kProposedMoments[] = "rotation:25,flip:21,scaling:20";
// The system's print queue, which takes a PDF as it is.
constexpr char kPrintQueue[] = "lp";
// When the window goes away while a sheet is written, it is let finish rather than cut.
constexpr int kWritingGraceMs = 30000;

// Falls back to the home folder where the system names no documents folder, or names one that does
// not exist.
QString ProposedPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("worksheet.pdf"));
}

QAction* EntryAfter(QWidget& window, QMenu& menu, QAction& after) {
    //: The drawing window's menu: a worksheet of chosen moments, as a PDF or on paper
    QAction* entry = forms::AddWindowAction(window, i18n::QTr("Worksheet", "Print Worksheet\u2026"));
    // Qt inserts before a given action, so the entry goes before the one that follows `after`.
    // Where `after` is last, or is not in this menu (index -1), the entry goes to the end.
    const QList<QAction*> entries = menu.actions();
    const qsizetype at = entries.indexOf(&after);
    if (at >= 0 && at + 1 < entries.size()) menu.insertAction(entries[at + 1], entry);
    else menu.addAction(entry);
    return entry;
}

// Decides whether the child is also given the options of the class's map.
bool HasMapMoment(const QString& list) { return list.contains(QStringLiteral("map:")); }

}  // namespace

TWorksheetPrinting::TWorksheetPrinting(QWidget& window, QMenu& menu, QAction& after,
                                       std::function<views::TViewSet()> shown, std::function<QStringList()> mapOptions)
    : QObject(&window),
      Program(QCoreApplication::applicationFilePath()),
      window_(window),
      entry_(EntryAfter(window, menu, after)),
      shown_(std::move(shown)),
      mapOptions_(std::move(mapOptions)) {
    last_.moments = QString::fromLatin1(kProposedMoments);
    // ChooseFile and ShowError are public members, set here to real dialogs and open to
    // replacement. Both use open(), which returns at once; a cancelled file dialog never calls
    // chosen, so nothing is written.
    ChooseFile = [this](const QString& proposed, std::function<void(const QString&)> chosen) {
        auto* dialog = i18n::InDirection(new QFileDialog(&window_, i18n::QTr("Worksheet", "Save Worksheet as PDF"),
                                                         proposed, i18n::QTr("Worksheet", "PDF documents (*.pdf)")));
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setDefaultSuffix(QStringLiteral("pdf"));
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(dialog, &QFileDialog::fileSelected, dialog, std::move(chosen));
        dialog->open();
    };
    ShowError = [this](const QString& message) {
        auto* box = i18n::InDirection(
            new QMessageBox(QMessageBox::Warning, QStringLiteral("geomovies"), message, QMessageBox::Ok, &window_));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    };
    connect(entry_, &QAction::triggered, this, &TWorksheetPrinting::Ask);
    // The entry's state is refreshed only when the menu opens, so Ask and Write test Writing()
    // again for themselves.
    connect(&menu, &QMenu::aboutToShow, this, [this] { entry_->setEnabled(!Writing()); });
    connect(&process_, &QProcess::finished, this, [this] { Finished(true); });
    // A process that fails to start never emits finished, so that case is handled here. A crash
    // emits both signals, and taking it here too would report it twice.
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) Finished(false);
    });
}

// QProcess kills a child still running when it is destroyed, which would cut the sheet short;
// hence the wait first, bounded at 30 seconds.
TWorksheetPrinting::~TWorksheetPrinting() {
    if (Writing()) process_.waitForFinished(kWritingGraceMs);
}

void TWorksheetPrinting::Ask() {
    if (Writing()) return;
    // The moments, answers and scale come back as last chosen, but the views follow what the
    // window shows now.
    TSheetChoice proposed = last_;
    proposed.views = shown_();
    auto* dialog = i18n::InDirection(new TWorksheetDialog(window_, proposed, !siteAddress_.isEmpty()));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->OnChosen = [this](const TSheetChoice& choice, TWorksheetDialog::TWay way) {
        // Kept before the way is looked at, so the next dialog proposes this choice even if the
        // file or printer dialog is then cancelled.
        last_ = choice;
        if (way == TWorksheetDialog::TWay::CopyLink) return QGuiApplication::clipboard()->setText(Link(choice));
        if (way == TWorksheetDialog::TWay::Print) return Print(choice);
        // The choice is captured by value, because the path arrives after this callback has
        // returned.
        ChooseFile(ProposedPath(), [this, choice](const QString& path) { Write(choice, path); });
    };
    dialog->open();
}

// Builds the link from the same option strings the child process would get, so the map has one
// source for both. Unlike Write, it reads them whether or not the list has a map moment.
QString TWorksheetPrinting::Link(const TSheetChoice& choice) const {
    moment::TSheetLink sheet{
        ParseMomentList(choice.moments.toStdString()).moments, choice.views, choice.answers, choice.trueScale, {}, {}};
    // The class's map as its options name it, read back by its own readers.
    for (const QString& option : mapOptions_()) {
        // Everything after the first equals sign, so a value may itself contain one.
        const std::string value = option.section(QLatin1Char('='), 1).toStdString();
        if (option.startsWith(QStringLiteral("--map="))) sheet.map = yourmap::ReadMapField(value).map;
        if (option.startsWith(QStringLiteral("--path="))) sheet.path = yourmap::ParsePath(value).value_or(sheet.path);
    }
    return siteAddress_ + QLatin1Char('#') + QString::fromStdString(moment::SheetFragment(sheet));
}

// Printing to a file is a plain Write to that file. For a printer, the PDF goes into a temporary
// folder first and is queued once written. A null dialog means none could be offered, with the
// reason in problem.
void TWorksheetPrinting::Print(const TSheetChoice& choice) {
    QString problem;
    QDialog* dialog = AskPrinter(
        window_,
        [this, choice](const TPrinterChoice& printer) {
            if (!printer.file.isEmpty()) return Write(choice, printer.file);
            // Held in a member because the folder must outlast this callback: the child writes
            // into it and lp then reads from it. Destroying the object deletes the folder.
            printing_ = std::make_unique<QTemporaryDir>();
            const QString file = printing_->filePath(QStringLiteral("worksheet.pdf"));
            // For two copies this gives: lp -d PRINTER -n 2 -- FOLDER/worksheet.pdf. The double
            // dash ends the options, so what follows is read as a file name.
            const QStringList queue{QStringLiteral("-d"), printer.printer,
                                    QStringLiteral("-n"), QString::number(printer.copies),
                                    QStringLiteral("--"), file};
            Write(choice, file, [this, queue] { Queue(queue); });
        },
        problem);
    if (!dialog) return ShowError(i18n::QTr("Worksheet", "The worksheet could not be printed: %1").arg(problem));
    i18n::InDirection(dialog)->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

// Uses a process of its own, apart from process_, so Writing() is already false while lp runs.
void TWorksheetPrinting::Queue(const QStringList& arguments) {
    auto* lp = new QProcess(this);
    // If lp never started it has written nothing to stderr, so Qt's description of the error
    // stands in.
    const auto failed = [this, lp] {
        //: When the printer cannot take the worksheet: %1 is the system's own words
        ShowError(i18n::QTr("Worksheet", "The worksheet could not be printed: %1")
                      .arg(lp->error() == QProcess::FailedToStart
                               ? lp->errorString()
                               : QString::fromLocal8Bit(lp->readAllStandardError()).trimmed()));
    };
    // The folder is released only here or on a failed start, when lp no longer needs the file.
    // deleteLater is needed because lp is still emitting this signal.
    connect(lp, &QProcess::finished, this, [this, lp, failed] {
        if (lp->exitStatus() != QProcess::NormalExit || lp->exitCode() != 0) failed();
        lp->deleteLater();
        printing_.reset();
    });
    connect(lp, &QProcess::errorOccurred, this, [this, lp, failed](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        failed();
        lp->deleteLater();
        printing_.reset();
    });
    lp->start(QString::fromLatin1(kPrintQueue), arguments);
}

// Starts the child and returns at once; done is kept until Finished and runs only on success.
void TWorksheetPrinting::Write(const TSheetChoice& choice, const QString& path, std::function<void()> done) {
    if (Writing()) return;
    path_ = QFileInfo(path).absoluteFilePath();
    done_ = std::move(done);
    // The path is absolute, so it can never be read as an option.
    QStringList arguments{QStringLiteral("--worksheet=") + path_, QStringLiteral("--moments=") + choice.moments,
                          QStringLiteral("--lang=") + QString::fromLatin1(i18n::InUse().code)};
    if (!choice.views.Empty())
        arguments << QStringLiteral("--show=") + QString::fromStdString(views::ViewWords(choice.views));
    if (choice.answers) arguments << QStringLiteral("--answers");
    if (choice.trueScale) arguments << QStringLiteral("--true-scale");
    if (HasMapMoment(choice.moments)) arguments << mapOptions_();
    // Only stderr is read, for the failure message; stdout is discarded rather than gathered in
    // memory.
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.start(Program, arguments);
}

// With started false, the exit status and code say nothing about this run and are not consulted.
void TWorksheetPrinting::Finished(bool started) {
    const bool written = started && process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
    if (written) {
        // Emptied before it is called, so a follow-up that starts another Write can store its own
        // done without losing it.
        if (done_) std::exchange(done_, nullptr)();
        return;
    }
    done_ = nullptr;
    // A failed sheet is never queued, so the print folder, if there is one, goes now.
    printing_.reset();
    // The writer's own line, without its name: the message box names the program.
    QString reason = QString::fromLocal8Bit(process_.readAllStandardError()).trimmed();
    reason.remove(QRegularExpression(QStringLiteral("^geomovies: ")));
    // A child that never started or crashed may leave no line, so the message is built from the
    // path and Qt's error.
    if (reason.isEmpty()) reason = i18n::QTr("Messages", "cannot write %1: %2").arg(path_, process_.errorString());
    ShowError(reason);
}

}  // namespace additions::worksheet

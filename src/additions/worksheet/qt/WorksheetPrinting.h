#pragma once
// "Print Worksheet…" in the drawing window's menu, after "Save Movies as GIF…": the dialog,
// then the sheet written by a child process, this very program with its --worksheet, so that
// the windows and a playing movie are left alone. Saved, it goes where the file dialog says;
// printed, through Qt's print dialog: to a PDF file where that dialog prints to one, otherwise
// as a PDF to the printer chosen there, through the system's print queue (lp), which takes PDF
// as it is.
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "worksheet/qt/WorksheetDialog.h"

class QAction;
class QMenu;
class QWidget;

namespace additions::worksheet {

class TWorksheetPrinting : public QObject {
public:
    // The entry goes into the menu after `after`; shown() gives the views shown,
    // mapOptions() the command line's options of the class's map, for its moments.
    TWorksheetPrinting(QWidget& window, QMenu& menu, QAction& after, std::function<views::TViewSet()> shown,
                       std::function<QStringList()> mapOptions);
    ~TWorksheetPrinting() override;

    QAction& Entry() { return *entry_; }
    // The dialog's "Copy Link", the page's link to the sheet at that address of the site;
    // without a call, none.
    void OfferLinks(const QString& siteAddress) { siteAddress_ = siteAddress; }
    // The page's link to the sheet chosen.
    QString Link(const TSheetChoice& choice) const;
    bool Writing() const { return process_.state() != QProcess::NotRunning; }
    // Writes the sheet to path, then runs done; while writing, nothing.
    void Write(const TSheetChoice& choice, const QString& path, std::function<void()> done = {});

    // The program that writes: by default this very one.
    QString Program;
    // Asks for a file to write and calls chosen with its path, later or never.
    std::function<void(const QString& proposed, std::function<void(const QString&)> chosen)> ChooseFile;
    std::function<void(const QString& message)> ShowError;

private:
    void Ask();
    void Print(const TSheetChoice& choice);
    // The written sheet to the system's print queue, which removes its folder once it took it.
    void Queue(const QStringList& arguments);
    void Finished(bool started);

    QWidget& window_;
    QAction* entry_;
    std::function<views::TViewSet()> shown_;
    std::function<QStringList()> mapOptions_;
    TSheetChoice last_;
    QString siteAddress_;
    QProcess process_;
    QString path_;
    std::function<void()> done_;
    std::unique_ptr<QTemporaryDir> printing_;
};

}  // namespace additions::worksheet

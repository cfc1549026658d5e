// The module's entry: Qt's print dialog on its own printer, which lives as long as the dialog.
#include <QPrintDialog>
#include <QPrinter>
#include <memory>
#include <type_traits>

#include "PrinterChoice.h"

using additions::worksheet::TPrinterChoice;
using additions::worksheet::TPrinterChosen;

extern "C" Q_DECL_EXPORT QDialog* geomovies_ask_printer(QWidget& window, TPrinterChosen chosen) {
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    auto* dialog = new QPrintDialog(printer.get(), &window);
    // The dialog holds only a raw pointer to the printer; the copy in this connection keeps the
    // printer alive until the dialog is destroyed.
    QObject::connect(dialog, &QDialog::accepted, dialog, [printer, chosen = std::move(chosen)] {
        const bool toFile = printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty();
        // An empty file name tells the receiver to use the printer by name.
        chosen({toFile ? printer->outputFileName() : QString(), printer->printerName(), printer->copyCount()});
    });
    return dialog;
}

// The entry is looked up by name and cast, so only this check ties its signature to TAskPrinter.
static_assert(std::is_same_v<decltype(&geomovies_ask_printer), additions::worksheet::TAskPrinter>);

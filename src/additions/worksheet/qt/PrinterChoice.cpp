/*
 * Gets the print module's entry and calls it; without an entry the result is null and chosen is
 * not called.
 */
#include "PrinterChoice.h"

#include "forms/ProgramModule.h"

namespace additions::worksheet {

QDialog* AskPrinter(QWidget& window, TPrinterChosen chosen, QString& problem) {
    const auto ask = reinterpret_cast<TAskPrinter>(
        forms::ModuleEntry(QStringLiteral(GEOMOVIES_PRINT_MODULE), kAskPrinterName, problem));
    return ask ? ask(window, std::move(chosen)) : nullptr;
}

}  // namespace additions::worksheet

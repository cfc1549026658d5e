#pragma once
// Qt's print dialog, in a module of the program's own (forms/ProgramModule.h) with Qt Print
// Support, which the program loads when a sheet is first to be printed: the program's start
// maps no printing library.
#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace additions::worksheet {

// What the print dialog was left with: a PDF file to print to (file), else the printer and
// how many copies.
struct TPrinterChoice {
    QString file;
    QString printer;
    int copies = 1;
};
using TPrinterChosen = std::function<void(const TPrinterChoice&)>;

// The module's entry, by name and type: the dialog on the window, not yet open, which tells
// chosen once it is accepted.
inline constexpr const char* kAskPrinterName = "geomovies_ask_printer";
using TAskPrinter = QDialog* (*)(QWidget& window, TPrinterChosen chosen);

// The dialog from the module; none, with what went wrong in problem, where it cannot be
// loaded.
QDialog* AskPrinter(QWidget& window, TPrinterChosen chosen, QString& problem);

}  // namespace additions::worksheet

#pragma once
// --worksheet FILE.pdf: the program's windows driven headless to each moment of the list,
// the picture and the frame taken at its wait, and the sheet written whole as a PDF, or not
// at all.
#include "cli/qt/CommandLine.h"
#include "worksheet/qt/SheetPainter.h"

namespace additions::worksheet {

// For a sheet to true scale, before the first drawing: a 600 x 600 picture, whose 15 units
// across and up are 40 pixels each, a whole number, so that every tick stands exactly one
// unit from the next. It needs the program's forms and a headless run.
void UseTrueScalePicture();

// The sheet of the command's moments, from runs of the program's windows, headless, made
// afresh for the movies and for the class's map; the application must not have them yet.
TSheet RecordSheet(const cli::TCommand& command);

// From main: 0 written, 1 failed with one line on stderr.
int RunWorksheetExport(const cli::TCommand& command, int& argc, char** argv);

}  // namespace additions::worksheet

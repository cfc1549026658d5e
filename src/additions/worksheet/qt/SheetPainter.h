#pragma once
// A worksheet laid out on pages and painted with QPainter: on a PDF through Qt's own writer,
// or on a printer. The exercise pages hold each moment's title, its picture, the triangle and
// the matrix, and the blanks with their questions; the answer pages fill the blanks. Text
// runs in the language's direction, Arabic's right to left, with the picture on the side a
// reader starts from; the matrices and formulas stay left to right, as textbooks in every
// one of the languages write them.
#include <QByteArray>
#include <QImage>
#include <QLocale>
#include <QPageSize>
#include <QSizeF>
#include <vector>

#include "worksheet/Worksheet.h"

class QPagedPaintDevice;

namespace additions::worksheet {

struct TSheetPicture {
    QImage image;  // already enlarged by a whole factor, so that it stays crisp in print
    QSizeF mm;     // its size on paper
};

struct TSheet {
    TSheetTexts texts;
    std::vector<TSheetMoment> moments;
    std::vector<TSheetPicture> pictures;  // one for each moment
    bool answers = false;
    bool trueScale = false;  // one picture a page, each as large as it is
    bool rightToLeft = false;
};

// A4, or Letter where the locale's country prints on it.
QPageSize PaperFor(const QLocale& locale);

// Paints the sheet on the device, which starts on its first page. The device's margins are
// set to none and its paper to the size given; the sheet keeps margins of its own.
void PaintSheet(const TSheet& sheet, QPagedPaintDevice& device, const QPageSize& paper);

// The sheet as a PDF file's bytes.
QByteArray SheetPdf(const TSheet& sheet, const QPageSize& paper);

}  // namespace additions::worksheet

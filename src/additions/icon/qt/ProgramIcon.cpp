/*
 * Draws the icon from one set of constants in two ways, with a QPainter and as SVG text. Both go
 * from back to front: card, axes, dashed triangle, filled triangle. Sizes and colours changed in
 * the constants reach both, but a change of order or line style must be made in each.
 */
#include "ProgramIcon.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace additions::icon {

namespace {

// All on a 64 x 64 grid. The scene's triangle (6, 2), (2, 1), (3, 4) with the origin at
// (14, 44) and 7 grid units per world unit; the dashed copy is turned by 30 degrees.
constexpr double kGrid = 64;
// The grid's y runs downwards, so a world point (x, y) lies at (14 + 7x, 44 - 7y): (6, 2) gives
// (56, 30).
constexpr QPointF kTriangle[] = {{56, 30}, {28, 37}, {35, 16}};
// (6, 2) turned by 30 degrees is about (4.2, 4.73), which lands at (43.4, 10.9).
constexpr QPointF kTurned[] = {{43.4, 10.9}, {22.6, 30.9}, {18.2, 9.3}};
constexpr QLineF kAxes[] = {QLineF(7, 44, 57, 44), QLineF(14, 57, 14, 7)};
// Leaves 3 units on each side; half of the edge's width of 2 lies outside the rectangle, so 2
// units stay clear.
constexpr QRectF kCard(3, 3, 58, 58);
constexpr double kCardRadius = 9;
constexpr const char* kCardColor = "#ffffff";
constexpr const char* kCardEdge = "#6b6b6b";
constexpr const char* kAxisColor = "#d41c1c";
constexpr const char* kTurnedColor = "#2a66c8";
constexpr const char* kFillColor = "#ffe08a";
// In grid units, so the lines scale with the icon: at 16 pixels the dashed line's 2.2 is 0.55 of a
// pixel.
constexpr double kAxisWidth = 3.5, kEdgeWidth = 3, kTurnedWidth = 2.2, kCardEdgeWidth = 2;

// Gives "56,30 28,37 35,16" for the first triangle, the form SVG wants. A plain %1 writes a
// decimal point whatever the locale.
QString Points(const QPointF (&points)[3]) {
    QStringList list;
    for (const QPointF& p : points) list << QString("%1,%2").arg(p.x()).arg(p.y());
    return list.join(' ');
}

}  // namespace

void PaintProgramIcon(QPainter& painter, int size) {
    // The caller's scale, pen and brush come back with the restore at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The grid's size is a double, so this is no whole-number division: 16 pixels give 0.25, not
    // 0.
    painter.scale(size / kGrid, size / kGrid);
    painter.setPen(QPen(QColor(kCardEdge), kCardEdgeWidth));
    painter.setBrush(QColor(kCardColor));
    painter.drawRoundedRect(kCard, kCardRadius, kCardRadius);
    painter.setPen(QPen(QColor(kAxisColor), kAxisWidth, Qt::SolidLine, Qt::RoundCap));
    for (const QLineF& axis : kAxes) painter.drawLine(axis);
    // The card's brush is still set, and drawPolygon would fill the dashed copy with it.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(kTurnedColor), kTurnedWidth, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolygon(kTurned, 3);
    painter.setBrush(QColor(kFillColor));
    painter.setPen(QPen(Qt::black, kEdgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolygon(kTriangle, 3);
    painter.restore();
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        // A new pixmap's contents are undefined, and the corners outside the card are not painted.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        PaintProgramIcon(painter, size);
        // The painter must let go of the pixmap before the icon takes it.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QString ProgramIconSvg() {
    QString svg;
    // The single arg fills all the %1 places, so the picture's size and its grid are the same.
    svg += QString("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n")
               .arg(kGrid);
    // The order of the args matters: each takes the lowest number still open, and the call with
    // two colours fills %6 and %7 together.
    svg += QString(
               "  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"%6\" stroke=\"%7\" "
               "stroke-width=\"%8\"/>\n")
               .arg(kCard.x())
               .arg(kCard.y())
               .arg(kCard.width())
               .arg(kCard.height())
               .arg(kCardRadius)
               .arg(kCardColor, kCardEdge)
               .arg(kCardEdgeWidth);
    for (const QLineF& a : kAxes)
        svg += QString(
                   "  <line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" stroke-width=\"%6\" "
                   "stroke-linecap=\"round\"/>\n")
                   .arg(a.x1())
                   .arg(a.y1())
                   .arg(a.x2())
                   .arg(a.y2())
                   .arg(kAxisColor)
                   .arg(kAxisWidth);
    // Qt's DashLine draws 4 pen widths and leaves out 2, while SVG counts dashes in grid units
    // here; hence the products, 8.8 and 4.4.
    svg += QString(
               "  <polygon points=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"%3\" stroke-dasharray=\"%4 %5\" "
               "stroke-linejoin=\"round\"/>\n")
               .arg(Points(kTurned), kTurnedColor)
               .arg(kTurnedWidth)
               .arg(4 * kTurnedWidth)
               .arg(2 * kTurnedWidth);
    svg +=
        QString(
            "  <polygon points=\"%1\" fill=\"%2\" stroke=\"#000000\" stroke-width=\"%3\" stroke-linejoin=\"round\"/>\n")
            .arg(Points(kTriangle), kFillColor)
            .arg(kEdgeWidth);
    svg += "</svg>\n";
    return svg;
}

}  // namespace additions::icon

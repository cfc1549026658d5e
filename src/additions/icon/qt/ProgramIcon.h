#pragma once
// The program's icon: the triangle on red axes, with a dashed copy turned about the origin.
// One description serves the windows' icon, the installed PNG sizes and the scalable SVG.
#include <QIcon>
#include <QString>

class QPainter;

namespace additions::icon {

void PaintProgramIcon(QPainter& painter, int size);
QIcon ProgramIcon();
QString ProgramIconSvg();

}  // namespace additions::icon

/*
 * A widget of fixed size that shows the lines kept in fields_. SetLines turns each changed
 * rectangle into an update request, and paintEvent then draws the fields that meet the exposed
 * region.
 */
#include "NumbersView.h"

#include <QFontDatabase>
#include <QPaintEvent>
#include <QPainter>

namespace {
constexpr int kMargin = 8;
}

TNumbersView::TNumbersView(QWidget* parent, int columns, int rows)
    : QWidget(parent), fields_(QFontDatabase::systemFont(QFontDatabase::FixedFont), kMargin),
      size_(fields_.SizeFor(columns, rows)) {
    // Qt now leaves the background alone, so paintEvent must fill every exposed rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(size_);
}

void TNumbersView::SetLines(const QStringList& lines) {
    fields_.Set(lines, [this](const QRect& changed) { update(changed); });
}

void TNumbersView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& r : event->region()) painter.fillRect(r, palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    fields_.Paint(painter, event->region());
}

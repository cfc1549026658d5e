#include "NumbersWindow.h"

#include <QAction>
#include <QFontDatabase>
#include <QPainter>
#include <QScreen>
#include <numbers>

#include "ControlPanel.h"
#include "Graph2d_2005.h"
#include "NumberText.h"
#include "NumbersTable.h"
#include "forms/Button.h"
#include "forms/Image.h"
#include "forms/WindowAction.h"

namespace {

constexpr int kMargin = 8;
constexpr int kColumn = 23;        // characters per number column: the longest double and a blank
constexpr int kLabel = 10;         // characters of the labels before the numbers
constexpr int kWidestLine = kLabel + 3 * kColumn;
constexpr int kMostLines = 11;
constexpr std::array kCorners{"A", "B", "C"};

QString Field(const std::string& text, int width) { return QString::fromStdString(text).leftJustified(width); }
// A number with room for its sign, so that the digits of a column line up.
std::string Signed(double value) {
    const std::string text = Shortest(value);
    return text.front() == '-' ? text : " " + text;
}
QString Field(const char* text, int width) { return QString::fromLatin1(text).leftJustified(width); }

QString NumbersLine(const char* label, std::initializer_list<std::string> values) {
    QString line = Field(label, kLabel);
    for (const std::string& v : values) line += Field(v, kColumn);
    return line.trimmed().isEmpty() ? QString() : line;
}

QString CornerHeader() {
    return Field("corner", kLabel) + Field(" x", kColumn) + Field(" y", kColumn) + QStringLiteral("column  row");
}

QString CornerLine(int i, const THomPoint& p, TPixelPoint pixel) {
    return Field(kCorners[i], kLabel) + Field(Signed(p.X), kColumn) + Field(Signed(p.Y), kColumn) +
           QStringLiteral("%1 %2").arg(pixel.X, 6).arg(pixel.Y, 4);
}

// The parameter's lines: the angle also in degrees.
QStringList ParameterLines(const TMovieFrame& frame) {
    switch (frame.movie) {
    case TMovie::Rotation:
        return {NumbersLine("angle", {Signed(frame.parameter) + " rad"}),
                NumbersLine("", {Signed(frame.parameter * (180.0 / std::numbers::pi)) + " degrees"})};
    case TMovie::Flip:
        return {NumbersLine("x stretch", {Signed(frame.parameter)})};
    case TMovie::Scaling:
        return {NumbersLine("factor", {Signed(frame.parameter)})};
    }
    return {};
}

QAction* ToggleKey(QWidget& window, const QString& text) { return forms::AddWindowAction(window, text, {Qt::Key_M}); }

}  // namespace

TNumbersWindow::TNumbersWindow(TDraw2D& drawing, TControl_Panel& panel)
    : QWidget(&drawing, Qt::Window), drawing_(drawing), panel_(&panel),
      show_(ToggleKey(drawing, QStringLiteral("Show Numbers"))) {
    setWindowTitle(QStringLiteral("Numbers"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QFontMetrics metrics(font());
    setFixedSize(2 * kMargin + metrics.horizontalAdvance(QString(kWidestLine, QLatin1Char('0'))),
                 2 * kMargin + kMostLines * metrics.lineSpacing());
    show_->setCheckable(true);
    connect(show_, &QAction::triggered, this, [this] { Toggle(); });
    connect(ToggleKey(panel, show_->text()), &QAction::triggered, this, [this] { Toggle(); });
    panel.OnFrame = [this](const TMovieFrame& frame) { Frame(frame); };
    // "Triangle" sets a new base triangle, and the end of a run leaves the movies: either
    // changes what is shown when no movie plays.
    for (forms::TButton* button : {panel.Button1, panel.Button2})
        connect(button, &QAbstractButton::clicked, this, [this] { update(); });
}

TNumbersWindow::~TNumbersWindow() {
    if (panel_) panel_->OnFrame = nullptr;
}

void TNumbersWindow::Frame(const TMovieFrame& frame) {
    frame_ = frame;
    pixels_ = numbers::PixelsOf(frame, drawing_);
    if (isVisible()) update();
}

void TNumbersWindow::Toggle() { setVisible(!isVisible()); }

void TNumbersWindow::showEvent(QShowEvent* event) {
    if (!placed_) PlaceBesideTheOthers();
    show_->setChecked(true);
    QWidget::showEvent(event);
}

void TNumbersWindow::hideEvent(QHideEvent* event) {
    show_->setChecked(false);
    QWidget::hideEvent(event);
}

void TNumbersWindow::PlaceBesideTheOthers() {
    placed_ = true;
    const QRect drawing = drawing_.frameGeometry();
    const QRect panel = panel_ ? panel_->frameGeometry() : drawing;
    const QRect screen = drawing_.screen()->availableGeometry();
    const QPoint beside(drawing.right() + 1, drawing.top());
    if (beside.x() + width() <= screen.right() + 1) move(beside);
    else move(std::min(panel.left(), drawing.left()), std::max(panel.bottom(), drawing.bottom()) + 1);
}

QStringList TNumbersWindow::FrameLines() const {
    const TMovieFrame& f = *frame_;
    QStringList lines{Field(numbers::MovieName(f.movie), kLabel) +
                      QStringLiteral("frame %1 of %2").arg(f.frame, 3).arg(f.Frames())};
    lines += ParameterLines(f);
    const TMatrix3& m = f.matrix;
    lines << NumbersLine("matrix", {Signed(m(1, 1)), Signed(m(1, 2)), Signed(m(1, 3))})
          << NumbersLine(" ", {Signed(m(2, 1)), Signed(m(2, 2)), Signed(m(2, 3))})
          << NumbersLine(" ", {Signed(m(3, 1)), Signed(m(3, 2)), Signed(m(3, 3))}) << CornerHeader();
    for (int i = 0; i < 3; ++i) lines << CornerLine(i, f.shown[i], pixels_[i]);
    return lines;
}

QStringList TNumbersWindow::BaseTriangleLines() const {
    if (!drawing_.Image1->Bitmap()) return {QStringLiteral("Nothing is drawn yet: press \"Triangle\".")};
    QStringList lines{QStringLiteral("The base triangle, as the next \"Movies\" starts from it"), CornerHeader()};
    const std::array<THomPoint, 3> base{drawing_.VertexA, drawing_.VertexB, drawing_.VertexC};
    for (int i = 0; i < 3; ++i)
        lines << CornerLine(i, base[i], {drawing_.ScreenX(base[i].X), drawing_.ScreenY(base[i].Y)});
    return lines;
}

QStringList TNumbersWindow::Lines() const {
    const bool playing = panel_ && panel_->Pause.Playing();
    return playing && frame_ ? FrameLines() : BaseTriangleLines();
}

void TNumbersWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    const QFontMetrics metrics(font());
    int y = kMargin + metrics.ascent();
    for (const QString& line : Lines()) {
        painter.drawText(kMargin, y, line);
        y += metrics.lineSpacing();
    }
}

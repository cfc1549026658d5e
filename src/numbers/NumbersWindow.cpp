#include "NumbersWindow.h"

#include <QAction>
#include <QScreen>
#include <numbers>

#include "ControlPanel.h"
#include "Graph2d_2005.h"
#include "NumberText.h"
#include "NumbersTable.h"
#include "NumbersView.h"
#include "WindowPlace.h"
#include "forms/Button.h"
#include "forms/Image.h"
#include "forms/WindowAction.h"

namespace {

constexpr int kColumn = 23;        // characters per number column: the longest double and a blank
constexpr int kLabel = 10;         // characters of the labels before the numbers
constexpr char kPixelHeader[] = "column  row";
// The corner lines are the widest: the matrices' third column holds only 0 and 1.
constexpr int kWidestLine = kLabel + 2 * kColumn + sizeof kPixelHeader - 1;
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
    return Field("corner", kLabel) + Field(" x", kColumn) + Field(" y", kColumn) + QString::fromLatin1(kPixelHeader);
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
    : QScrollArea(&drawing), drawing_(drawing), panel_(&panel),
      show_(ToggleKey(drawing, QStringLiteral("Show Numbers"))) {
    setWindowFlags(Qt::Window);
    setWindowTitle(QStringLiteral("Numbers"));
    setFrameShape(QFrame::NoFrame);
    show_->setCheckable(true);
    connect(show_, &QAction::triggered, this, [this] { Toggle(); });
    connect(ToggleKey(panel, show_->text()), &QAction::triggered, this, [this] { Toggle(); });
    // "Triangle" sets a new base triangle, and the end of a run leaves the movies: either
    // changes what is shown when no movie plays.
    for (forms::TButton* button : {panel.Button1, panel.Button2})
        connect(button, &QAbstractButton::clicked, this, [this] { Refresh(); });
}

TNumbersWindow::~TNumbersWindow() = default;

void TNumbersWindow::Frame(const TMovieFrame& frame) {
    frame_ = frame;
    pixels_ = numbers::PixelsOf(frame, drawing_);
    Refresh();
}

// Only while it shows: a hidden window takes its lines when it shows again.
void TNumbersWindow::Refresh() {
    if (isVisible() && view_) view_->SetLines(Lines());
}

// The text's font and picture are made when the window first shows: most runs never need
// them, and the program's start does not wait for them.
void TNumbersWindow::MakeView() {
    view_ = new TNumbersView(this, kWidestLine, kMostLines);
    setWidget(view_);
    resize(view_->sizeHint());
}

void TNumbersWindow::Toggle() { setVisible(!isVisible()); }

void TNumbersWindow::showEvent(QShowEvent* event) {
    if (!view_) MakeView();
    if (!placed_) PlaceBesideTheOthers();
    view_->SetLines(Lines());
    show_->setChecked(true);
    QWidget::showEvent(event);
}

void TNumbersWindow::hideEvent(QHideEvent* event) {
    show_->setChecked(false);
    QWidget::hideEvent(event);
}

// From the other windows' frames as the window manager drew them; this window's own frame
// is not known before it shows, so it is taken to be like theirs.
void TNumbersWindow::PlaceBesideTheOthers() {
    placed_ = true;
    std::vector<QRect> others{drawing_.frameGeometry()};
    if (panel_ && panel_->isVisible()) others.push_back(panel_->frameGeometry());
    const QRect client = drawing_.geometry(), frame = drawing_.frameGeometry();
    const QMargins frameMargins(client.left() - frame.left(), client.top() - frame.top(),
                                frame.right() - client.right(), frame.bottom() - client.bottom());
    setGeometry(numbers::PlaceBeside(others, frameMargins, view_->sizeHint(), drawing_.screen()->availableGeometry()));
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


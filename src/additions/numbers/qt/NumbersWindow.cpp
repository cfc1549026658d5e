#include "NumbersWindow.h"

#include <QAction>
#include <QScreen>

#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "numbers/NumbersLines.h"
#include "NumbersView.h"
#include "WindowPlace.h"
#include "forms/Button.h"
#include "forms/Image.h"
#include "forms/WindowAction.h"
#include "i18n/qt/QtText.h"

namespace additions::numbers {

namespace {

QStringList AsLines(const std::vector<std::string>& lines) {
    QStringList out;
    for (const std::string& line : lines) out << QString::fromStdString(line);
    return out;
}

QAction* ToggleKey(QWidget& window, const QString& text) { return forms::AddWindowAction(window, text, {Qt::Key_M}); }

}  // namespace

TNumbersWindow::TNumbersWindow(TDraw2D& drawing, TControl_Panel& panel)
    : QScrollArea(&drawing),
      drawing_(drawing),
      panel_(&panel),
      show_(ToggleKey(drawing, i18n::QTr("Menu", "Show Numbers"))) {
    setWindowFlags(Qt::Window);
    setWindowTitle(i18n::QTr("Numbers", "Numbers"));
    i18n::InDirection(this);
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

void TNumbersWindow::FrameDrawn(const TMovieFrame& frame) {
    frame_ = frame;
    Refresh();
}

// Only while it shows: a hidden window takes its lines when it shows again.
void TNumbersWindow::Refresh() {
    if (isVisible() && view_) view_->SetLines(Lines());
}

// The text's font and picture are made when the window first shows: most runs never need
// them, and the program's start does not wait for them.
void TNumbersWindow::MakeView() {
    view_ = new TNumbersView(this, numbers::WidestLine(), numbers::kMostLines);
    setWidget(view_);
    // The window's focus is its text's, where a reader's caret moves.
    setFocusProxy(view_);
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

QStringList TNumbersWindow::Lines() const {
    return AsLines(numbers::ShownLines(drawing_, panel_ && panel_->Pause.Playing(), frame_));
}

}  // namespace additions::numbers

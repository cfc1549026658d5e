/*
 * Turns the shared key bindings into Qt actions, a pause and a step for each of the two windows.
 * Triggering one runs Act on the control panel's single pause. The display is set apart from that:
 * Update reads the pause's state afresh, once at construction and then on each PauseChanged.
 */
#include "PauseActions.h"

#include "i18n/qt/QtText.h"

#include <QAction>

#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "forms/WindowAction.h"
#include "pause/PauseKeys.h"

namespace additions::pause {

namespace {

Qt::Key QtKey(TPauseKey key) {
    switch (key) {
    case TPauseKey::Space: return Qt::Key_Space;
    case TPauseKey::P: return Qt::Key_P;
    case TPauseKey::Right: return Qt::Key_Right;
    case TPauseKey::N: return Qt::Key_N;
    }
    return Qt::Key_unknown;
}

// The entry that does act in that window, with every key the window takes for it.
QAction* ActionFor(QWidget& window, TPauseWindow which, TPauseAct act) {
    // Space and P gather here for the drawing window's pause entry, but P alone for the panel's.
    QList<QKeySequence> keys;
    for (const TPauseBinding& b : kPauseBindings)
        if (b.act == act && Takes(which, b)) keys << QKeySequence(QtKey(b.key));
    return forms::AddWindowAction(
        window, act == TPauseAct::PauseOrResume ? i18n::QTr("Menu", "Pause") : i18n::QTr("Menu", "Next Frame"), keys);
}

}  // namespace

// The drawing window owns this object as its QObject parent. The caption is copied before Update
// first sets it, so " (paused)" is added to the bare caption each time and never piles up.
TPauseActions::TPauseActions(TDraw2D& drawingWindow, TControl_Panel& controlPanel)
    : QObject(&drawingWindow),
      window_(drawingWindow),
      panel_(&controlPanel),
      caption_(drawingWindow.Caption()),
      pauseOrResume_(ActionFor(drawingWindow, TPauseWindow::Drawing, TPauseAct::PauseOrResume)),
      nextFrame_(ActionFor(drawingWindow, TPauseWindow::Drawing, TPauseAct::NextFrame)),
      panelPause_(ActionFor(controlPanel, TPauseWindow::Panel, TPauseAct::PauseOrResume)),
      panelNext_(ActionFor(controlPanel, TPauseWindow::Panel, TPauseAct::NextFrame)) {
    for (QAction* pause : {pauseOrResume_, panelPause_})
        connect(pause, &QAction::triggered, this, [this] { Act(panel_->Pause, TPauseAct::PauseOrResume); });
    for (QAction* next : {nextFrame_, panelNext_})
        connect(next, &QAction::triggered, this, [this] { Act(panel_->Pause, TPauseAct::NextFrame); });
    Update();
}

TPauseActions::~TPauseActions() = default;

void TPauseActions::Update() {
    const TMoviePause& pause = panel_->Pause;
    // A disabled QAction ignores its shortcuts too, so this also silences the keys while no movie
    // plays.
    for (QAction* a : {pauseOrResume_, nextFrame_, panelPause_, panelNext_}) a->setEnabled(pause.Playing());
    pauseOrResume_->setText(pause.Paused() ? i18n::QTr("Menu", "Resume") : i18n::QTr("Menu", "Pause"));
    window_.SetCaption(CaptionWhile(pause, caption_));
}

}  // namespace additions::pause

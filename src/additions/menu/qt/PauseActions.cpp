/*
 * Puts pausing and single steps on the drawing window and the control panel as shortcuts. The
 * actions of both windows act on the panel's one Pause object, and Update() reads that object to
 * set what is enabled, the entry's text and the window's caption.
 */
#include "PauseActions.h"

#include <QAction>

#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "forms/WindowAction.h"

using forms::AddWindowAction;

TPauseActions::TPauseActions(TDraw2D& drawingWindow, TControl_Panel& controlPanel)
    : QObject(&drawingWindow), window_(drawingWindow), panel_(&controlPanel), caption_(drawingWindow.Caption()),
      pauseOrResume_(AddWindowAction(drawingWindow, QStringLiteral("Pause"), {Qt::Key_Space, Qt::Key_P})),
      nextFrame_(AddWindowAction(drawingWindow, QStringLiteral("Next Frame"), {Qt::Key_Right, Qt::Key_N})),
      panelPause_(AddWindowAction(controlPanel, QStringLiteral("Pause"), {Qt::Key_P})),
      panelNext_(AddWindowAction(controlPanel, QStringLiteral("Next Frame"), {Qt::Key_N})) {
    for (QAction* pause : {pauseOrResume_, panelPause_})
        connect(pause, &QAction::triggered, this, [this] { panel_->Pause.Toggle(); });
    for (QAction* next : {nextFrame_, panelNext_})
        connect(next, &QAction::triggered, this, [this] { panel_->Pause.Step(); });
    // Before a run plays, this leaves the four new actions disabled.
    Update();
}

TPauseActions::~TPauseActions() = default;

void TPauseActions::Update() {
    const TMoviePause& pause = panel_->Pause;
    for (QAction* a : {pauseOrResume_, nextFrame_, panelPause_, panelNext_}) a->setEnabled(pause.Playing());
    pauseOrResume_->setText(pause.Paused() ? QStringLiteral("Resume") : QStringLiteral("Pause"));
    // Built each time from the caption kept at construction, so repeated calls do not pile up "
    // (paused)".
    window_.SetCaption(pause.Paused() ? caption_ + " (paused)" : caption_);
}

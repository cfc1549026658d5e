#pragma once
// The keys (pause/PauseKeys.h) and menu entries that pause, resume and step the movies. They
// work only while a movie plays; while paused, the drawing window's caption says so. Made
// once the drawing window has its caption.
#include <QObject>
#include <QPointer>
#include <string>

#include "fanout/FanOut.h"

class QAction;
class TDraw2D;
class TControl_Panel;

namespace additions::pause {

class TPauseActions : public QObject, public additions::fanout::TFollower {
public:
    TPauseActions(TDraw2D& drawingWindow, TControl_Panel& controlPanel);
    ~TPauseActions() override;

    QAction& PauseOrResume() { return *pauseOrResume_; }
    QAction& NextFrame() { return *nextFrame_; }
    // Follows the pause: the entries, their texts and the caption.
    void Update();
    void PauseChanged() override { Update(); }

private:
    TDraw2D& window_;
    QPointer<TControl_Panel> panel_;  // the forms are freed one after the other
    const std::string caption_;       // the drawing window's, which a pause adds to
    QAction* pauseOrResume_;
    QAction* nextFrame_;
    QAction* panelPause_;
    QAction* panelNext_;
};

}  // namespace additions::pause

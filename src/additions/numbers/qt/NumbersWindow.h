#pragma once
// The "Numbers" window: the numbers behind the picture. During a movie: which movie and
// frame, the parameter, the frame's matrix and where the corners went, in the world and on
// the picture; otherwise the base triangle's corners. It is told of each frame as it is
// drawn; while it shows, only the values that changed are painted again. Hidden at start,
// it stands beside the other two windows where it covers neither, or below them, inside
// the screen, made smaller (with scroll bars) where the screen has no room for it whole;
// closing it only hides it.
#include <QPointer>
#include <QScrollArea>
#include <QStringList>
#include <array>
#include <optional>

#include "program/Geometry.h"
#include "fanout/FanOut.h"
#include "program/MovieFrame.h"

class QAction;
class TDraw2D;
class TControl_Panel;

namespace additions::numbers {

class TNumbersView;

class TNumbersWindow : public QScrollArea, public additions::fanout::TFollower {
public:
    // A window of its own, freed with the drawing window. M shows or hides it in either
    // window; ShowAction is that entry for a menu.
    TNumbersWindow(TDraw2D& drawing, TControl_Panel& panel);
    ~TNumbersWindow() override;

    QAction& ShowAction() { return *show_; }
    // What the window shows now, line by line.
    QStringList Lines() const;
    // Takes in a frame as the movies draw it.
    void FrameDrawn(const TMovieFrame& frame) override;
    // The frame taken in last, if any.
    const std::optional<TMovieFrame>& LastFrame() const { return frame_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Toggle();
    void Refresh();
    void MakeView();
    void PlaceBesideTheOthers();

    TDraw2D& drawing_;
    QPointer<TControl_Panel> panel_;
    QAction* show_;
    TNumbersView* view_ = nullptr;  // made when the window first shows
    std::optional<TMovieFrame> frame_;
    bool placed_ = false;
};

}  // namespace additions::numbers

#pragma once
// What a screen reader is told of the program beyond the controls' own texts: the slider's
// name and its pace in words, the picture as an image named "Drawing" that describes what it
// shows, the "Numbers" window's text, and the keys that open the drawing window's menu.
//
// The picture's description is made when it is read, from the live values. It is spoken
// after "Triangle", when each movie starts, and when the movies pause, step, resume and end,
// wherever the reader's focus is; never at every frame, which would flood a reader twenty
// times a second. A key on the slider speaks its pace in words.
#include <QObject>
#include <QPointer>
#include <string>

#include "fanout/FanOut.h"
#include "program/MovieFrame.h"
#include "access/PictureNarrator.h"

class TDraw2D;
class TControl_Panel;

namespace additions::access {

class TSpokenNotice;

class TProgramAccessibility : public QObject, public additions::fanout::TFollower {
public:
    TProgramAccessibility(TDraw2D& drawing, TControl_Panel& panel);
    // What assistive technology is given for the speed slider and the "Numbers" window, in
    // place of Qt's own; once, before the forms are made.
    static void InstallInterfaces();

    // Told of each frame and of each change of the pause, by whoever hears of them.
    void FrameDrawn(const TMovieFrame& frame) override { narrator_.FrameDrawn(frame); }
    void PauseChanged() override { narrator_.PauseChanged(); }
    // Where the description learns which views are shown.
    void DescribeViews(std::function<views::TViewSet()> shown) { narrator_.ShownViews = std::move(shown); }

    std::string Description() const { return narrator_.Description(); }
    // How many times the description has been announced.
    long Announcements() const { return narrator_.Announcements(); }
    // What a reader was last told to speak.
    TSpokenNotice& Notice() { return *notice_; }
    // The slider's pace in words.
    static QString PaceInWords(int position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowPace(int position);

    QPointer<TControl_Panel> panel_;
    TPictureNarrator narrator_;
    TSpokenNotice* notice_;
    int pace_;  // the slider's position when its pace was last told
};

}  // namespace additions::access

#pragma once
// What a screen reader is told of the program beyond the controls' own texts: the slider's
// name and its pace in words, the picture as an image named "Drawing" that describes what it
// shows, the "Numbers" window's text, and the keys that open the drawing window's menu.
//
// The picture's description is made when it is read, from the live values. It is announced
// when a movie starts, pauses, steps, resumes and ends, and after "Triangle"; never at every
// frame, which would flood a reader twenty times a second.
#include <QObject>
#include <QPointer>
#include <string>

#include "program/MovieFrame.h"
#include "access/PictureNarrator.h"

class TDraw2D;
class TControl_Panel;

class TProgramAccessibility : public QObject {
public:
    TProgramAccessibility(TDraw2D& drawing, TControl_Panel& panel);

    // Told of each frame and of each change of the pause, by whoever hears of them.
    void FrameDrawn(const TMovieFrame& frame) { narrator_.FrameDrawn(frame); }
    void PauseChanged() { narrator_.PauseChanged(); }

    std::string Description() const { return narrator_.Description(); }
    // How many times the description has been announced.
    long Announcements() const { return narrator_.Announcements(); }
    // The slider's pace in words.
    static QString PaceInWords(int position);

private:
    void ShowPace(int position);

    QPointer<TControl_Panel> panel_;
    TPictureNarrator narrator_;
};

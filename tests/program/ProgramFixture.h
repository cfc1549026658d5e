#pragma once
// The program started as main starts it, under the offscreen platform, with errors
// collected instead of shown in message boxes; and a fast ticker for the movies.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "program/ControlPanel.h"
#include "program/Graph2d_2005.h"
#include "forms/Application.h"
#include "picture/Canvas.h"
#include "forms/Panel.h"
#include "forms/Button.h"
#include "forms/StaticText.h"
#include "forms/TrackBar.h"
#include "icon/qt/ProgramIcon.h"
#include "forms/Image.h"
#include "forms/Timer.h"

class ProgramTest : public ::testing::Test {
protected:
    std::vector<std::string> errors;

    void SetUp() override {
        forms::Application.OnException = [this](const std::exception& e) { errors.push_back(e.what()); };
        // As the desktop program does.
        forms::Application.SetWindowIcon(&additions::icon::ProgramIcon);
        forms::Application.CreateForm(Control_Panel);
    }
    void TearDown() override {
        forms::Application.FreeForms();
        forms::Application.OnException = nullptr;
        TickFlag = false;
    }

    static void Click(forms::TButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    static void ClickTriangle() { Click(Control_Panel->Button1); }
    static void ClickMovies() { Click(Control_Panel->Button2); }
    static void ClickExit() { Click(Control_Panel->Button3); }
    static picture::TBitmap& Picture() { return *Draw2D->Image1->Bitmap(); }

    // "Triangle", then "Movies" with "Exit" clicked at the given wait; atEveryWait runs at
    // each wait before. Any frame drawn after the click ends the process with status 3, a
    // run that returns with status 4: only "Exit" itself gives 0.
    static void ExitAtWait(int exitAt, std::function<void(int)> atEveryWait = nullptr);
    static picture::TCanvas& Canvas() { return Draw2D->Image1->Canvas(); }
};

// Drives the movies fast: the control panel's own timer is stopped, and every millisecond
// in which a wait is in progress (the tick flag lowered, no Hold) its tick handler runs.
// OnTick(n) runs just before the n-th of these ticks is handled; the program itself says
// how many waits have ended.
class FastTicks {
public:
    FastTicks() {
        Control_Panel->Timer1->SetEnabled(false);
        Control_Panel->OnWaitEnded = [this](const picture::TBitmap&) { ++waits; };
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (TickFlag || (Hold && Hold())) return;
            ++given;
            if (OnTick) OnTick(given);
            Control_Panel->Timer1Timer(nullptr);
        });
        timer_.start();
    }
    ~FastTicks() {
        if (Control_Panel) Control_Panel->OnWaitEnded = nullptr;
    }
    FastTicks(const FastTicks&) = delete;
    FastTicks& operator=(const FastTicks&) = delete;
    int waits = 0;  // waits ended, by any tick
    int given = 0;  // ticks given from here: one a wait, unless a pause holds it
    std::function<void(int)> OnTick;
    std::function<bool()> Hold;  // while it returns true, no tick comes from here

private:
    QTimer timer_;
};

// Runs an action from the message loop soon, as a click of the user would arrive.
inline void Soon(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }

inline void ProgramTest::ExitAtWait(int exitAt, std::function<void(int)> atEveryWait) {
    ClickTriangle();
    FastTicks ticks;
    ticks.OnTick = [&](int n) {
        if (atEveryWait) atEveryWait(n);
        if (n != exitAt) return;
        Soon([] {
            Canvas().SetOnChange([](const picture::TRect&) { std::_Exit(3); });
            ClickExit();
        });
    };
    ClickMovies();
    std::_Exit(4);
}

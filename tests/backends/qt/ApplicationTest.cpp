// The application object: which form is the main window, what the close boxes do, and
// that an error in a handler is shown and survived.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTest>
#include <stdexcept>

#include "forms/Application.h"
#include "forms/Button.h"
#include "forms/FormBuilder.h"
#include "forms/Form.h"

using forms::Application;

namespace {

// Creating Outer runs its creation handler, which creates Inner, so the two creations nest and
// Inner's finishes first. The tests start from that pair, built by the fixture, and then drive the
// forms or Application directly. Errors thrown by handlers end up in the fixture's list. The two
// form pointers and Application outlive each fixture, so the forms are freed after every test.
class TInner : public forms::TForm {
public:
    void Create() { forms::BuildForm(*this, Design()); }
    static const forms::FormDesign<TInner>& Design() {
        static const forms::FormDesign<TInner> d{
            "Inner", {10, 20, 108, 127}, picture::clWhite, true, {"MS Sans Serif", -10}, true, nullptr, {}};
        return d;
    }
};
TInner* Inner = nullptr;

class TOuter : public forms::TForm {
public:
    forms::TButton* Button1 = nullptr;
    bool innerExistedInCreate = false;
    void Boom(forms::TObject*) { throw std::runtime_error("boom"); }
    void MakeInner(forms::TObject*) {
        // Read before CreateForm fills the pointer, so it becomes true only if Inner was already
        // set when this handler began.
        innerExistedInCreate = Inner != nullptr;
        Application.CreateForm(Inner);
    }
    void Create() { forms::BuildForm(*this, Design()); }
    static const forms::FormDesign<TOuter>& Design() {
        using namespace forms;
        static const FormDesign<TOuter> d{
            "Outer",
            {200, 20, 208, 127},
            clWhite,
            false,
            {"MS Sans Serif", -10},
            true,
            &TOuter::MakeInner,
            {ButtonDesign<TOuter>{&TOuter::Button1, {5, 5, 60, 25}, "Boom", &TOuter::Boom}}};
        return d;
    }
};
TOuter* Outer = nullptr;

class ApplicationTest : public ::testing::Test {
protected:
    std::vector<std::string> errors;
    void SetUp() override {
        // Installed before the forms exist, so it is in place while their creation handlers run.
        // The lambda holds this fixture's address, which is why TearDown must clear it.
        Application.OnException = [this](const std::exception& e) { errors.push_back(e.what()); };
        Application.CreateForm(Outer);
    }
    void TearDown() override {
        // After the test that frees the forms itself, this is a second call with no forms left,
        // and it must accept that.
        Application.FreeForms();
        Application.OnException = nullptr;
    }
};

}  // namespace

TEST_F(ApplicationTest, TheFirstFormWhoseCreationCompletesIsTheMainWindow) {
    ASSERT_NE(Inner, nullptr);
    EXPECT_EQ(Application.MainForm(), Inner);
    EXPECT_FALSE(Outer->innerExistedInCreate);
    EXPECT_EQ(Inner->Width(), 108);
    EXPECT_EQ(Inner->Height(), 127);
    // The client size is the designed size less a frame of 8 by 27: 108 - 8 = 100 and 127 - 27 =
    // 100.
    EXPECT_EQ(Inner->width(), 100);
    EXPECT_EQ(Inner->height(), 100);
    EXPECT_EQ(Inner->Left(), 10);
}

TEST_F(ApplicationTest, FreeingTheFormsClearsTheirReferences) {
    Application.FreeForms();
    EXPECT_EQ(Inner, nullptr);
    EXPECT_EQ(Outer, nullptr);
    EXPECT_EQ(Application.MainForm(), nullptr);
}

TEST_F(ApplicationTest, TheMainWindowsCloseBoxTerminatesAndTheWindowStays) {
    Inner->close();
    EXPECT_TRUE(Application.Terminated());
    EXPECT_TRUE(Inner->Visible());
}

TEST_F(ApplicationTest, AnotherFormsCloseBoxOnlyHidesIt) {
    Outer->close();
    EXPECT_FALSE(Application.Terminated());
    EXPECT_FALSE(Outer->Visible());
}

TEST_F(ApplicationTest, AQuitRequestMetInProcessMessagesOnlyMarksTermination) {
    // The event must be on the heap, because the queue takes ownership and deletes it after
    // delivery.
    QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
    Application.ProcessMessages();
    EXPECT_TRUE(Application.Terminated());
    EXPECT_TRUE(Inner->Visible());
}

TEST_F(ApplicationTest, AnErrorInAHandlerIsShownAndTheProgramGoesOn) {
    QTest::mouseClick(Outer->Button1, Qt::LeftButton);
    // The second click shows that the first error left the button working.
    QTest::mouseClick(Outer->Button1, Qt::LeftButton);
    EXPECT_EQ(errors, (std::vector<std::string>{"boom", "boom"}));
}

TEST_F(ApplicationTest, ResizingKeepsTheOuterSizeAsClientSizePlusTheFrame) {
    Inner->resize(300, 200);
    // 300 + 8 = 308 across, and 200 + 27 = 227 down.
    EXPECT_EQ(Inner->Width(), 308);
    EXPECT_EQ(Inner->Height(), 227);
}

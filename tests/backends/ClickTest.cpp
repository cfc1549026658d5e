// A click on every backend: its handler runs through the application, so that an error in
// it is shown and the program goes on, whether the click came from the user or from the
// program (a moment's link clicks "Triangle" and "Movies" itself).
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "forms/Application.h"
#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/FormBuilder.h"

using forms::Application;

namespace {

class TButtons : public forms::TForm {
public:
    forms::TButton* Boom = nullptr;
    forms::TButton* Count = nullptr;
    int counted = 0;
    void Throw(forms::TObject*) { throw std::runtime_error("boom"); }
    void Add(forms::TObject*) { ++counted; }
    void Create() { forms::BuildForm(*this, Design()); }
    static const forms::FormDesign<TButtons>& Design() {
        using namespace forms;
        static const FormDesign<TButtons> d{
            "Buttons",
            {20, 20, 208, 127},
            clWhite,
            false,
            {"MS Sans Serif", -10},
            true,
            nullptr,
            {ButtonDesign<TButtons>{&TButtons::Boom, {5, 5, 60, 25}, "Boom", &TButtons::Throw},
             ButtonDesign<TButtons>{&TButtons::Count, {5, 40, 60, 25}, "Count", &TButtons::Add}}};
        return d;
    }
};
TButtons* Buttons = nullptr;

class ClickTest : public ::testing::Test {
protected:
    std::vector<std::string> errors;
    void SetUp() override {
        Application.OnException = [this](const std::exception& e) { errors.push_back(e.what()); };
        Application.CreateForm(Buttons);
    }
    void TearDown() override {
        Application.FreeForms();
        Application.OnException = nullptr;
    }
};

}  // namespace

TEST_F(ClickTest, AnErrorInAClicksHandlerIsShownEachTimeAndTheNextClickStillRuns) {
    Buttons->Boom->Click();
    Buttons->Boom->Click();
    Buttons->Count->Click();
    EXPECT_EQ(errors, (std::vector<std::string>{"boom", "boom"}));
    EXPECT_EQ(Buttons->counted, 1);
}

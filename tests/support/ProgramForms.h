#pragma once
// The program's forms made before each test and freed after it, on whichever backend the test
// links, with the errors its handlers meet collected instead of shown.
#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "program/ControlPanel.h"
#include <forms/Application.h>

namespace testprogram {

class TProgramForms : public ::testing::Test {
protected:
    void SetUp() override {
        forms::Application.OnException = [this](const std::exception& e) { errors.push_back(e.what()); };
        forms::Application.CreateForm(Control_Panel);
    }
    void TearDown() override {
        forms::Application.FreeForms();
        forms::Application.OnException = nullptr;
    }
    std::vector<std::string> errors;
};

}  // namespace testprogram

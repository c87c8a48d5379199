// Virtual time and a recording error dialog for the timing tests.
#pragma once

#include "ErrorDialog.h"
#include "LocalTime.h"
#include "Scheduler.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

class VirtualTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scheduler::UseVirtual();
        SetErrorDialogHook([this](const AnsiString& m) {
            errors.push_back(m.ToUtf8());
            if (onError) onError();
        });
    }
    void TearDown() override {
        SetErrorDialogHook(nullptr);
        LocalTime::UseReal();
    }

    std::vector<std::string> errors;
    std::function<void()> onError;  // runs inside the "dialog", as its message loop would
};

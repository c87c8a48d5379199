// Virtual time and a recording error dialog for the timing tests (the fakes
// of the platform edge are there to switch on: env.UseRecordingSound()...).
#pragma once

#include "TestEnvironment.h"

#include "ErrorDialog.h"
#include "LocalTime.h"
#include "Scheduler.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

class VirtualTimeTest : public ::testing::Test {
protected:
    TestEnvironment env;
    std::vector<std::string>& errors = env.errors;
    std::function<void()>& onError = env.onError; // runs inside the "dialog", as its message loop would
};

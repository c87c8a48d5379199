// Paths as the program spells them, turned into the local form.
#include "Paths.h"

#include <gtest/gtest.h>

namespace {

TEST(LocalPath, TurnsBackslashesIntoSlashesAfterLeavingCp932) {
    // "ソ" is 0x83 0x5C in CP932: its second byte is no separator.
    EXPECT_EQ(LocalPath(AnsiString::FromUtf8("/opt/v\\Sound\\ソ表_s.wav")), "/opt/v/Sound/ソ表_s.wav");
    EXPECT_EQ(LocalPath(AnsiString("C:\\")), "C:/");
}

} // namespace

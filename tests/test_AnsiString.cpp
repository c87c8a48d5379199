/*
 * Tests the CP932 text layer: conversion to and from UTF-8 with a question mark for what cannot be
 * converted, CharLength stepping over whole characters, one-based clipped SubString, ToInt parsing
 * with its EConvertError message, and TwoDigits padding. Table-driven tests name each failing row
 * through the streamed message or SCOPED_TRACE.
 */
#include "AnsiString.h"
#include "Exception.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(AnsiString, Cp932RoundTripOfJapaneseText) {
    AnsiString s = AnsiString::FromUtf8("東京ﾄﾞﾗﾝｾﾞﾙ駅");
    // 東 京 駅 are two bytes each, the seven half-width katakana one byte each.
    EXPECT_EQ(s.Length(), 2 * 3 + 7);
    EXPECT_EQ(s.ToUtf8(), "東京ﾄﾞﾗﾝｾﾞﾙ駅");
    // Index 1 is the second byte of the first two-byte character; the test expects IsLeadByte to
    // accept it, so a byte's value alone does not tell lead from trail.
    EXPECT_TRUE(IsLeadByte(static_cast<unsigned char>(s[1])));
}

TEST(AnsiString, CharacterThatCannotBeConvertedBecomesOneQuestionMark) {
    using namespace std::string_literals;
    // The strings hold raw bytes; rows with an embedded NUL use the s suffix so the text keeps its
    // full length.
    struct Case {
        const char* name;
        std::string in, out;
    };
    // UTF-8 to CP932.
    const Case toCp932[] = {
        {"four-byte character CP932 lacks", "🚃10", "?10"},
        {"two of them", "a🚃🚃b", "a??b"},
        {"two-byte character CP932 lacks", "é駅", "?\x89\x77"},
        {"stray continuation byte",
         "\x80\x80"
         "A",
         "??A"},
        {"sequence cut short by ASCII",
         "\xE3\x81"
         "A",
         "?A"},
        {"sequence cut short at the end", "A\xF0\x9F\x9A", "A?"},
        {"byte that never leads",
         "\xFF"
         "A"
         "\xC0",
         "?A?"},
        {"NUL byte is text", "A\0駅"s, "A\0\x89\x77"s},
    };
    // A cut-short sequence becomes one '?' and the byte that cut it is kept: E3 81 then A gives
    // ?A.
    for (const auto& c : toCp932) EXPECT_EQ(Utf8ToCp932(c.in), c.out) << c.name;
    // CP932 to UTF-8.
    const Case toUtf8[] = {
        {"unassigned double-byte code", "\x85\x40Z", "?Z"},
        {"lead byte without a trail byte", "\x81 Z", "? Z"},
        {"lead byte at the end", "Z\x81", "Z?"},
        {"single bytes with no character", "\x80\xA0\xFDZ", "???Z"},
        {"bad code between good ones", "\x89\x77\xEB\x40\x89\x77", "駅?駅"},
        {"NUL byte is text", "\x89\x77\0Z"s, "駅\0Z"s},
    };
    // A lead byte before a blank becomes '?' with the blank kept, while CharLength below counts
    // that same pair as one two-byte character.
    for (const auto& c : toUtf8) EXPECT_EQ(Cp932ToUtf8(c.in), c.out) << c.name;
}

TEST(AnsiString, CharLengthWalksWholeCharacters) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        std::string text;
        std::vector<size_t> lengths; // of its characters, first to last
    };
    const Case cases[] = {
        {"ASCII", "ab", {1, 1}},
        {"double-byte characters", "\x82\xA0\x89\x77", {2, 2}},
        {"trail byte 0x5C is no backslash", "\x95\x5C\\", {2, 1}},
        {"upper lead range", "\xE0\x40\xFC\xFC", {2, 2}},
        {"half-width katakana are single bytes", "\xA0\xDF\x81\x40", {1, 1, 2}},
        {"bytes that never lead", "\x80\x40\xFD\x40", {1, 1, 1, 1}},
        {"lead byte at the end", "Z\x81", {1, 1}},
        {"lead byte alone", "\x81", {1}},
        {"lead byte before a blank takes it", "\x81 Z", {2, 1}},
        {"lead byte before a comma takes it", "\x81,Z", {2, 1}},
        {"lead byte before a NUL takes it", "\x81\0Z"s, {2, 1}},
    };
    for (const auto& c : cases) {
        std::vector<size_t> lengths;
        // i advances by the length just measured, so each call starts on a character boundary; a
        // lone lead byte at the end measures 1, so i lands exactly on the size.
        for (size_t i = 0; i < c.text.size(); i += lengths.back()) lengths.push_back(CharLength(c.text, i));
        EXPECT_EQ(lengths, c.lengths) << c.name;
    }
    // The end of the view is the end of the text.
    EXPECT_EQ(CharLength(std::string_view("\x81\x40", 1), 0), 1u);
}

TEST(AnsiString, SubStringIsOneBasedAndClipped) {
    AnsiString s("06:14-06:15 Harbor");
    EXPECT_EQ(s.SubString(1, 5), "06:14");
    EXPECT_EQ(s.SubString(7, 1000), "06:15 Harbor");
    EXPECT_EQ(s.SubString(40, 5), "");
    // Start 0 counts as a position before the first character: SubString(0, 3) covers positions 0
    // to 2 and yields the two characters 06.
    EXPECT_EQ(s.SubString(0, 3), "06");
}

TEST(AnsiString, ToIntAcceptsDecimalAndHexAndRejectsTheRest) {
    struct {
        const char* text;
        bool ok;
        int value;
    } cases[] = {
        {"15", true, 15}, {"-7", true, -7}, {"0x1F", true, 31}, {"0X10", true, 16},        {" 08 ", true, 8},
        {"", false, 0},   {"1x", false, 0}, {"x1", false, 0},   {"99999999999", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // " 08 " shows that blanks around the number are skipped and a leading zero still reads as
        // decimal; 99999999999 is beyond int and fails like text with no digits.
        if (c.ok) {
            EXPECT_EQ(AnsiString(c.text).ToInt(), c.value);
        } else {
            try {
                AnsiString(c.text).ToInt();
                ADD_FAILURE() << "no error";
            } catch (const EConvertError& e) {
                // The message quotes the input as given, the empty text as ''.
                EXPECT_EQ(e.Message.ToUtf8(), std::string("'") + c.text + "' は整数ではありません");
            }
        }
    }
}

TEST(AnsiString, TwoDigits) {
    EXPECT_EQ(TwoDigits(5), "05");
    EXPECT_EQ(TwoDigits(0), "00");
    EXPECT_EQ(TwoDigits(74), "74");
    // -1 is already two characters and gets no padding.
    EXPECT_EQ(TwoDigits(-1), "-1");
}

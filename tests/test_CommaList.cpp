// Splitting one line of stored text into comma-list items.
#include "CommaList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
    const char* name;
    std::string line; // CP932 bytes
    std::vector<std::string> items;
};

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> out;
    for (const auto& i : SplitCommaList(AnsiString(line))) out.push_back(i.str());
    return out;
}

// "表" is 0x95 0x5C in CP932: its trail byte is a backslash.
const std::string kHyo = "\x95\x5C";
// "ソ" is 0x83 0x5C.
const std::string kSo = "\x83\x5C";
// "あ" is 0x82 0xA0.
const std::string kA = "\x82\xA0";

TEST(CommaList, SplitsLikeStoredCommaText) {
    const Case cases[] = {
        {"empty line", "", {}},
        {"only blanks", " \t  ", {}},
        {"commas", "06:,HB00,HB15", {"06:", "HB00", "HB15"}},
        {"blanks separate like commas", "06: HB00\tHB15", {"06:", "HB00", "HB15"}},
        {"blanks around commas", " 06: , HB00 ,HB15 ", {"06:", "HB00", "HB15"}},
        {"two commas give an empty item", "06:,12,,47", {"06:", "12", "", "47"}},
        {"blanks between two commas", "06:,12, ,47", {"06:", "12", "", "47"}},
        {"leading comma gives an empty first item", ",a", {"", "a"}},
        {"trailing comma gives nothing", "a,b,", {"a", "b"}},
        {"quoted item keeps blanks and commas",
         "\"HB:Harbor Park\",UN:University",
         {"HB:Harbor Park", "UN:University"}},
        {"doubled quote inside quotes", "\"say \"\"hi\"\", you\",x", {"say \"hi\", you", "x"}},
        {"empty quoted item", "\"\",x", {"", "x"}},
        {"unterminated quote runs to the end", "\"a b,c", {"a b,c"}},
        {"quote inside a plain item is kept", "a\"b,c", {"a\"b", "c"}},
        {"double-byte items", kA + "," + kA + kA, {kA, kA + kA}},
        {"trail byte 0x5C stays inside the item", kHyo + "1," + kSo + kHyo, {kHyo + "1", kSo + kHyo}},
        {"double-byte code with minute", "06:," + kHyo + "05 " + kSo + "30", {"06:", kHyo + "05", kSo + "30"}},
        {"double-byte inside quotes", "\"" + kSo + " " + kHyo + "\"", {kSo + " " + kHyo}},
        {"CR LF at the end are blanks", "a,b\r\n", {"a", "b"}},
        {"lone lead byte before the closing quote", "\"x\x82\",y", {"x\x82", "y"}},
        {"lone lead byte before a doubled quote", "\"\x82\"\"\",y", {"\x82\"", "y"}},
        // A lead byte is a character of its own before a byte that cannot trail it.
        {"lone lead byte before a comma", "A\x82,B", {"A\x82", "B"}},
        {"lone lead byte before a blank", "A\x82 B\x9F\tC", {"A\x82", "B\x9F", "C"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Split(c.line), c.items) << c.name;
}

} // namespace

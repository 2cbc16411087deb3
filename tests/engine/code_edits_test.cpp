// The shared edits of pasted code: the outline style of image-map areas (every area tag, once,
// case-sensitive) and the "消除中文乱码" conversion (only of valid UTF-8).
#include <gtest/gtest.h>

#include "engine/code_edits.h"
#include "support/text_printer.h"

namespace vornel {
namespace {

TEST(RemoveAreaOutlines, EveryAreaTagGetsTheStyleOnceAndAStyledOneIsLeftAlone) {
    const std::string s = "<area style=\"outline:none;\"";
    struct Case {
        std::string code, expected;
    };
    const Case cases[] = {
        {"<map><area shape=\"rect\" href=\"a\"><area href=\"b\" shape=\"circle\"></map>",
         "<map>" + s + " shape=\"rect\" href=\"a\">" + s + " href=\"b\" shape=\"circle\"></map>"},
        {s + " shape=\"rect\"><area shape=\"poly\">", s + " shape=\"rect\">" + s + " shape=\"poly\">"},
        {"<AREA SHAPE=\"rect\"><Area>", "<AREA SHAPE=\"rect\"><Area>"},
        {"没有热点", "没有热点"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const Text once = RemoveAreaOutlines(T(c.code));
        EXPECT_EQ(once, T(c.expected));
        EXPECT_EQ(RemoveAreaOutlines(once), once);
    }
    // Another styled opening given by the caller.
    EXPECT_EQ(RemoveAreaOutlines(T("<area x><area y>"), T("<area z")), T("<area z x><area z y>"));
}

TEST(ConvertPastedCode, OnlyValidUtf8IsConverted) {
    const std::string utf8 = "<p>中文</p>";
    EXPECT_EQ(ConvertPastedCode(Text(utf8)), T(utf8));
    EXPECT_EQ(ConvertPastedCode(T(utf8)), T(utf8));  // program text stays
    EXPECT_EQ(ConvertPastedCode(Text()), Text());
}

}  // namespace
}  // namespace vornel

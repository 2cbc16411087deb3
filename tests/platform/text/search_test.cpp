// Search, replace, split, cuts and ASCII case of GBK text.
//
// Double-byte characters used below, with their GBK bytes (checked with iconv -t GBK):
//   乗 = 81 5C   昞 = 95 5C   (trail byte is "\")
//   亅 = 81 7C   弢 = 8F 7C   (trail byte is "|")
//   丄 = 81 41   乤 = 81 61   (trail byte looks like "A" / "a")
//   中 = D6 D0   文 = CE C4
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/text.h"

namespace vornel {
namespace {

// Raw GBK bytes, zero bytes included.
template <std::size_t N>
Text G(const char (&bytes)[N]) {
    return Text(std::string(bytes, N - 1));
}

TEST(IsLeadByteAt, RecognisesWholeDoubleByteCharacters) {
    struct Case {
        std::string bytes;
        std::size_t index;
        bool lead;
    } cases[] = {
        {"\xD6\xD0", 0, true},    // 中
        {"\xD6\xD0", 1, false},   // its trail byte has nothing after it
        {"\x81\x5C", 0, true},    // 乗, trail "\"
        {"\x81\x7C", 0, true},    // 亅, trail "|"
        {"\x81\x22", 0, false},   // a lead byte before a quote is broken, not a pair
        {"\x81\x7F", 0, false},   // 0x7F is no trail byte
        {"\xB1", 0, false},       // a lone lead byte at the end
        {"\x80\x40", 0, false},   // 0x80 is the euro sign, a single byte
        {"\xFF\x40", 0, false},
        {"ab", 0, false},
        {"ab", 5, false},         // past the end
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsLeadByteAt(c.bytes, c.index), c.lead) << c.bytes << " @" << c.index;
    }
}

struct FindCase {
    const char* name;
    Text text;
    Text sought;
    int start;
    bool ignoreCase;
    int expected;
};

TEST(FindText, Table) {
    const FindCase cases[] = {
        {"first", Text("abcabc"), Text("c"), 1, false, 3},
        {"from start", Text("abcabc"), Text("c"), 4, false, 6},
        {"start on the hit", Text("abcabc"), Text("c"), 6, false, 6},
        {"start past the end", Text("abcabc"), Text("c"), 7, false, -1},
        {"start below 1", Text("abcabc"), Text("c"), 0, false, 3},
        {"missing", Text("abcabc"), Text("d"), 1, false, -1},
        {"longer than text", Text("ab"), Text("abc"), 1, false, -1},
        {"empty sought", Text("abc"), Text(""), 1, false, 1},
        {"empty sought from 2", Text("abc"), Text(""), 2, false, 2},
        {"empty sought, empty text", Text(""), Text(""), 1, false, -1},
        {"empty text", Text(""), Text("a"), 1, false, -1},
        {"chinese", T("生成并复制"), T("复制"), 1, false, 7},
        {"trail 5C is not a backslash", G("\x81\x5C\x5C"), Text("\\"), 1, false, 3},
        {"trail 5C only", G("\x81\x5C"), Text("\\"), 1, false, -1},
        {"trail 5C after ascii", G("a\x95\x5C" "b\\"), Text("\\"), 1, false, 5},
        {"trail 7C is not a bar", G("\x81\x7C\x7C"), Text("|"), 1, false, 3},
        {"trail 7C only", G("\x8F\x7C"), Text("|"), 1, false, -1},
        {"run of double bytes", G("\xD6\xD0\xD6\xD0\xD0\xD6"), G("\xD0\xD6"), 1, false, 5},
        {"sought begins mid-character only", G("\xD6\xD0\xCE\xC4"), G("\xD0\xCE"), 1, false, -1},
        {"ignore case", Text("Hello"), Text("LL"), 1, true, 3},
        {"case matters", Text("Hello"), Text("LL"), 1, false, -1},
        {"ignore case folds ascii only", G("\x81\x41"), G("\x81\x61"), 1, true, -1},
        {"ignore case, trail byte A", G("\x81\x41" "A"), Text("a"), 1, true, 3},
        {"zero byte inside", G("a\0b"), Text("b"), 1, false, 3},
        {"lone lead byte at the end", G("ab\xB1"), G("\xB1"), 1, false, 3},
        {"broken lead byte keeps the quote", G("\xB1\"x\""), Text("\""), 1, false, 2},
    };
    for (const FindCase& c : cases) {
        EXPECT_EQ(FindText(c.text, c.sought, c.start, c.ignoreCase), c.expected) << c.name;
    }
}

struct ReplaceCase {
    const char* name;
    Text text, old, with;
    int start, count;
    bool caseSensitive;
    Text expected;
};

TEST(ReplaceText, Table) {
    const ReplaceCase cases[] = {
        {"every occurrence", Text("a-b-c"), Text("-"), Text("+"), 1, -1, true, Text("a+b+c")},
        {"inserted text is not searched again", Text("aXa"), Text("a"), Text("aa"), 1, -1, true,
         Text("aaXaa")},
        {"left to right, no overlap", Text("aaa"), Text("aa"), Text("b"), 1, -1, true, Text("ba")},
        {"empty old", Text("abc"), Text(""), Text("x"), 1, -1, true, Text("abc")},
        {"not found", Text("abc"), Text("d"), Text("x"), 1, -1, true, Text("abc")},
        {"empty text", Text(""), Text("a"), Text("x"), 1, -1, true, Text("")},
        {"removal", Text("a*b*c"), Text("*"), Text(""), 1, -1, true, Text("abc")},
        {"from position 3", Text("a-b-c-d"), Text("-"), Text("+"), 3, -1, true, Text("a-b+c+d")},
        {"start below 1", Text("a-b"), Text("-"), Text("+"), -4, -1, true, Text("a+b")},
        {"start past the end", Text("a-b"), Text("-"), Text("+"), 4, -1, true, Text("a-b")},
        {"count 1", Text("a-b-c-d"), Text("-"), Text("+"), 1, 1, true, Text("a+b-c-d")},
        {"start and count", Text("a-b-c-d"), Text("-"), Text("+"), 3, 1, true, Text("a-b+c-d")},
        {"count 0", Text("a-b"), Text("-"), Text("+"), 1, 0, true, Text("a-b")},
        {"case-sensitive by default", Text("Top TOP top"), Text("top"), Text("x"), 1, -1, true,
         Text("Top TOP x")},
        {"ignoring case", Text("Top TOP top"), Text("top"), Text("x"), 1, -1, false,
         Text("x x x")},
        {"ignoring case keeps trail bytes", G("\x81\x41\x81\x61"), G("\x81\x61"), Text("x"), 1, -1,
         false, G("\x81\x41x")},
        {"trail 5C", G("\x81\x5C\\\x95\x5C"), Text("\\"), Text("/"), 1, -1, true,
         G("\x81\x5C/\x95\x5C")},
        {"trail 7C", G("\x81\x7C|\x81\x7C"), Text("|"), Text(","), 1, -1, true,
         G("\x81\x7C,\x81\x7C")},
        {"chinese", T("宽度：宽度px"), T("宽度"), Text("100"), 1, -1, true, T("100：100px")},
        {"growing replacement", T("图1图1"), T("图1"), T("图片地址1"), 1, -1, true,
         T("图片地址1图片地址1")},
        {"zero bytes are kept", G("a\0-\0b"), Text("-"), Text("+"), 1, -1, true, G("a\0+\0b")},
        {"old written over itself", T("宽度660px"), Text("660"), Text("660"), 1, -1, true, T("宽度660px")},
        {"the same word ignoring case writes it", Text("Top TOP top"), Text("top"), Text("top"), 1, -1, false,
         Text("top top top")},
    };
    for (const ReplaceCase& c : cases) {
        EXPECT_EQ(ReplaceText(c.text, c.old, c.with, c.start, c.count, c.caseSensitive),
                  c.expected)
            << c.name;
        // The form that reuses the buffer of a text given up gives the same bytes.
        Text given = c.text;
        EXPECT_EQ(ReplaceText(std::move(given), c.old, c.with, c.start, c.count, c.caseSensitive),
                  c.expected)
            << c.name << " (moved)";
    }
}

TEST(ReplaceText, MovedTextThatIsAlsoAnArgument) {
    Text g("aXa");
    g = ReplaceText(std::move(g), g, Text("b"));
    EXPECT_EQ(g, Text("b"));
    Text h("ab");
    h = ReplaceText(std::move(h), Text("a"), h);
    EXPECT_EQ(h, Text("abb"));
}

TEST(ReplaceText, DefaultsReplaceEveryOccurrenceCaseSensitively) {
    EXPECT_EQ(ReplaceText(Text("<area <AREA <area"), Text("<area"), Text("<a")),
              Text("<a <AREA <a"));
}

TEST(ReplaceText, LaterStepHitsTextOfEarlierStep) {
    // A chain of steps: the second literal also matches text the first one put in.
    Text g("top:0px;top:0px");
    g = ReplaceText(g, Text("top:0px"), Text("top:-20px"));
    g = ReplaceText(std::move(g), Text("-20"), Text("-10"));
    g = ReplaceText(std::move(g), Text("top:-10px"), T("消除缝隙"));
    EXPECT_EQ(g, T("消除缝隙;消除缝隙"));
}

TEST(ReplaceText, LongTextWithManyCandidatesInsideCharacters) {
    // Every "\" but the last is a trail byte; only the real one is replaced.
    std::string bytes;
    for (int i = 0; i < 5000; ++i) {
        bytes += "\x81\x5C";
    }
    bytes += "\\";
    const Text out = ReplaceText(Text(bytes), Text("\\"), Text("/"));
    ASSERT_EQ(out.size(), bytes.size());
    EXPECT_EQ(out.bytes().substr(0, bytes.size() - 1), bytes.substr(0, bytes.size() - 1));
    EXPECT_EQ(out.bytes().back(), '/');
}

TEST(ReplaceText, AGrowingTextIsTheSameInItsOwnBufferOrInANewOne) {
    struct Case {
        Text text, old, with, expected;
    };
    const Case cases[] = {
        {T("a图b图"), T("图"), T("[图片]"), T("a[图片]b[图片]")},
        {T("图x"), T("x"), T("xyz"), T("图xyz")},
        {Text("\x81\x5C\\"), Text("\\"), Text("\\\\"), Text("\x81\x5C\\\\")},  // the trail byte is no "\\"
        {Text("ab"), Text("ab"), Text("abab"), Text("abab")},
    };
    for (const Case& c : cases) {
        for (const std::size_t room : {std::size_t{0}, std::size_t{4096}}) {
            Text text = c.text;
            text.bytes().reserve(room);
            EXPECT_EQ(ReplaceText(std::move(text), c.old, c.with), c.expected) << c.text.bytes() << " room " << room;
        }
    }
}

// A plain reference for the fast search: walk the characters from the start position one
// by one and compare the bytes at each.
int ReferenceFind(const std::string& s, const std::string& sought, int start) {
    std::size_t i = start < 1 ? 0 : static_cast<std::size_t>(start - 1);
    while (i < s.size()) {
        if (i + sought.size() <= s.size() && s.compare(i, sought.size(), sought) == 0) {
            return static_cast<int>(i + 1);
        }
        const auto b = static_cast<unsigned char>(s[i]);
        const auto t = i + 1 < s.size() ? static_cast<unsigned char>(s[i + 1]) : 0;
        const bool pair = b >= 0x81 && b <= 0xFE && i + 1 < s.size() && t >= 0x40 && t <= 0xFE &&
                          t != 0x7F;
        i += pair ? 2 : 1;
    }
    return -1;
}

TEST(FindText, AgreesWithACharacterByCharacterWalk) {
    // Texts made of few bytes, so that needles recur often, across the 16-byte blocks the
    // search reads and at the very end of the text.
    const char alphabet[] = {'a', 'b', '\\', '|', '\x81', '\x5C', '\xB1', '\xED', '\x7C', '"'};
    unsigned seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    int checked = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text(next() % 90, '\0');
        for (char& c : text) {
            c = alphabet[next() % sizeof alphabet];
        }
        std::string sought(1 + next() % 4, '\0');
        for (char& c : sought) {
            c = alphabet[next() % sizeof alphabet];
        }
        const int start = 1 + static_cast<int>(next() % 8);
        const int expected = ReferenceFind(text, sought, start);
        ASSERT_EQ(FindText(Text(text), Text(sought), start), expected)
            << "round " << round << " start " << start;
        checked += expected > 0;
    }
    EXPECT_GT(checked, 1000);  // the rounds did find things
}

// A repeatable stream of numbers, and of texts made of a few bytes.
struct Draws {
    unsigned seed;
    unsigned Next() {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    }
    std::string Of(std::string_view bytes, std::size_t length) {
        std::string out(length, '\0');
        for (char& c : out) c = bytes[Next() % bytes.size()];
        return out;
    }
};

TEST(FindText, AgreesWithTheWalkAcrossLongBlocks) {
    // Texts long enough for the widest blocks the search reads (and several of them), with
    // needles up to a few characters long whose bytes recur as trail bytes of other
    // characters, found from every kind of start: a hit inside a double-byte character is
    // never one.
    constexpr std::string_view bytes("a\\\x81\x5C\xB1\xED\xA1\x40<1", 10);
    Draws draw{4242};
    int found = 0;
    int insideCharacters = 0;  // rounds where a byte match inside a character was passed over
    for (int round = 0; round < 1500; ++round) {
        const std::string text = draw.Of(bytes, 32 + draw.Next() % 300);
        const std::string sought = draw.Of(bytes, 2 + draw.Next() % 5);
        const int start = 1 + static_cast<int>(draw.Next() % 40);
        const int expected = ReferenceFind(text, sought, start);
        ASSERT_EQ(FindText(Text(text), Text(sought), start), expected) << "round " << round << " start " << start;
        found += expected > 0;
        const std::size_t raw = text.find(sought, static_cast<std::size_t>(start - 1));
        insideCharacters += raw != std::string::npos && (expected < 0 || static_cast<std::size_t>(expected - 1) != raw);
    }
    EXPECT_GT(found, 200);
    EXPECT_GT(insideCharacters, 30);
}

TEST(FindText, AgreesWithTheWalkForNeedlesOfEveryLength) {
    // Needles of 2 to 40 bytes (each is compared by its first and last word, 2, 4 or 8
    // bytes, and a longer one by its middle too), drawn from the text itself so that they
    // are found, then with one byte changed, at the first, a middle or the last place, so
    // that a candidate agrees with the needle everywhere but there.
    constexpr std::string_view bytes("ab\\\x81\x5C\xB1\xED", 7);
    Draws draw{9001};
    int found = 0;
    int missed = 0;
    for (int round = 0; round < 1500; ++round) {
        const std::string text = draw.Of(bytes, 40 + draw.Next() % 400);
        const std::size_t length = 2 + draw.Next() % 39;
        std::string sought = text.substr(draw.Next() % (text.size() - length + 1), length);
        if (round % 2 == 1) {
            const std::size_t at = round % 3 == 0 ? 0 : round % 3 == 1 ? length / 2 : length - 1;
            sought[at] = sought[at] == 'a' ? 'b' : 'a';
        }
        const int start = 1 + static_cast<int>(draw.Next() % 30);
        const int expected = ReferenceFind(text, sought, start);
        ASSERT_EQ(FindText(Text(text), Text(sought), start), expected) << "round " << round << " start " << start;
        (expected > 0 ? found : missed) += 1;
    }
    EXPECT_GT(found, 300);
    EXPECT_GT(missed, 300);
}

TEST(ReplaceText, AgreesWithRepeatedFinds) {
    const char alphabet[] = {'x', '\\', '\x81', '\x5C', '\x95'};
    unsigned seed = 777;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    for (int round = 0; round < 2000; ++round) {
        std::string text(next() % 70, '\0');
        for (char& c : text) {
            c = alphabet[next() % sizeof alphabet];
        }
        const std::string old = next() % 2 ? "\\" : "x\\";
        for (const std::string with : {"[\\]", ""}) {
            // Expected: find, copy up to the hit, insert, go on after the old text.
            std::string expected;
            int from = 1;
            for (int p; (p = ReferenceFind(text, old, from)) > 0;
                 from = p + static_cast<int>(old.size())) {
                expected += text.substr(static_cast<std::size_t>(from - 1),
                                        static_cast<std::size_t>(p - from));
                expected += with;
            }
            expected += text.substr(std::min(text.size(), static_cast<std::size_t>(from - 1)));
            const Text kept(text);
            ASSERT_EQ(ReplaceText(kept, Text(old), Text(with)).bytes(), expected)
                << "round " << round;
            ASSERT_EQ(ReplaceText(Text(text), Text(old), Text(with)).bytes(), expected)
                << "round " << round << " (moved)";
        }
    }
}

std::vector<Text> Pieces(std::initializer_list<const char*> list) {
    std::vector<Text> out;
    for (const char* p : list) {
        out.push_back(T(p));
    }
    return out;
}

TEST(SplitText, Table) {
    const Text crlf("\r\n");
    struct Case {
        const char* name;
        Text text;
        Text separator;
        std::vector<Text> expected;
    } cases[] = {
        {"record", T("标题\r\n链接\r\n图片\r\n123\r\n9.9\r\n月销5"), crlf,
         Pieces({"标题", "链接", "图片", "123", "9.9", "月销5"})},
        {"final separator adds no piece", T("a\r\nb\r\n"), crlf, Pieces({"a", "b"})},
        {"only one trailing empty piece is dropped", T("a\r\nb\r\n\r\n"), crlf,
         Pieces({"a", "b", ""})},
        {"inner empty pieces stay", T("a\r\n\r\nb"), crlf, Pieces({"a", "", "b"})},
        {"leading empty piece", T("\r\na"), crlf, Pieces({"", "a"})},
        {"separator only", T("\r\n"), crlf, Pieces({""})},
        {"no separator", T("abc"), crlf, Pieces({"abc"})},
        {"empty text", Text(""), crlf, {}},
        {"empty separator", T("a\r\nb"), Text(""), Pieces({"a\r\nb"})},
        {"trail bytes are not separators", G("\x81\x5C|\x81\x7C|x"), Text("|"),
         {G("\x81\x5C"), G("\x81\x7C"), Text("x")}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitText(c.text, c.separator), c.expected) << c.name;
    }
}

TEST(SplitText, PieceCountsAsText) {
    // Callers compare the count as text: a complete item record is "6", a list of 71 lines
    // is "71" whether or not the last line has a line break.
    const Text record = T("宝贝标题\r\nhttps://item.example.com/1\r\nhttps://img.example.com/1.jpg\r\n"
                          "10001\r\n99.00\r\n月销100");
    auto count = [](const Text& t) {
        return ValueToText(static_cast<int>(SplitText(t, Text("\r\n")).size()));
    };
    EXPECT_EQ(count(record), Text("6"));
    EXPECT_EQ(count(record + Text("\r\n")), Text("6"));
    EXPECT_EQ(count(record + Text("\r\n\r\n")), Text("7"));

    std::string lines;
    for (int i = 1; i <= 71; ++i) {
        lines += (i == 30 ? std::string() : "line" + std::to_string(i)) + (i < 71 ? "\r\n" : "");
    }
    EXPECT_EQ(count(Text(lines)), Text("71"));
    EXPECT_EQ(count(Text(lines + "\r\n")), Text("71"));
    EXPECT_EQ(count(Text("")), Text("0"));
}

TEST(Cuts, AreByteCuts) {
    struct Case {
        const char* name;
        Text got;
        Text expected;
    } cases[] = {
        {"left", LeftText(Text("abcdef"), 2), Text("ab")},
        {"left 0", LeftText(Text("abcdef"), 0), Text("")},
        {"left negative", LeftText(Text("abcdef"), -3), Text("")},
        {"left too many", LeftText(Text("abc"), 10), Text("abc")},
        {"left halves a character", LeftText(T("中文"), 1), G("\xD6")},
        {"right", RightText(Text("abcdef"), 2), Text("ef")},
        {"right too many", RightText(Text("abc"), 9), Text("abc")},
        {"right negative", RightText(Text("abc"), -1), Text("")},
        {"right halves a character", RightText(T("中文"), 3), G("\xD0\xCE\xC4")},
        {"mid", MidText(Text("abcdef"), 2, 3), Text("bcd")},
        {"mid to end", MidText(Text("abcdef"), 5), Text("ef")},
        {"mid past the end", MidText(Text("abcdef"), 7, 2), Text("")},
        {"mid count too large", MidText(Text("abcdef"), 4, 100), Text("def")},
        {"mid start below 1", MidText(Text("abc"), 0, 2), Text("ab")},
        {"mid count 0", MidText(Text("abc"), 1, 0), Text("")},
        {"mid halves characters", MidText(T("中文"), 2, 2), G("\xD0\xCE")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.expected) << c.name;
    }
}

TEST(AsciiCase, FoldsSingleByteLettersOnly) {
    EXPECT_EQ(ToUpperAscii(T("abc中Xz1")), T("ABC中XZ1"));
    EXPECT_EQ(ToLowerAscii(T("ABC中xZ1")), T("abc中xz1"));
    // 乤 (81 61) and 丄 (81 41): their trail bytes look like letters but stay.
    EXPECT_EQ(ToUpperAscii(G("\x81\x61" "a")), G("\x81\x61" "A"));
    EXPECT_EQ(ToLowerAscii(G("\x81\x41" "A")), G("\x81\x41" "a"));
    EXPECT_EQ(ToUpperAscii(Text("")), Text(""));
}

TEST(TrimAsciiBlanks, RemovesAsciiSpaceTabCrLf) {
    EXPECT_EQ(TrimAsciiBlanks(T(" \t\r\n中 文\r\n ")), T("中 文"));
    EXPECT_EQ(TrimAsciiBlanks(Text(" \t ")), Text(""));
    EXPECT_EQ(TrimAsciiBlanks(Text("")), Text(""));
    // The ideographic space (A1 A1) is not an ASCII space.
    EXPECT_EQ(TrimAsciiBlanks(T("　a　")), T("　a　"));
    // Bytes the same way, also when a zero byte or a VT stands at an end.
    EXPECT_EQ(TrimAsciiBlanks(std::string_view("\r\n 1.2.3\t")), "1.2.3");
    EXPECT_EQ(TrimAsciiBlanks(std::string_view("\n\n")), "");
    EXPECT_EQ(TrimAsciiBlanks(std::string_view(" \0x\v ", 5)), std::string_view("\0x\v", 3));
}

TEST(ControlCharacters, AreTheBytesBelow0x20AndDel) {
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(IsControlCharacter(static_cast<unsigned char>(c)), c < 32 || c == 127) << c;
    EXPECT_TRUE(HoldsControlCharacter(std::string_view("a\0b", 3)));
    EXPECT_TRUE(HoldsControlCharacter("name\x7f"));
    EXPECT_FALSE(HoldsControlCharacter("\xd5\x5c \x80\xff~"));
    EXPECT_FALSE(HoldsControlCharacter(""));
}

TEST(TrimUnicodeBlanks, RemovesEveryUnicodeBlankAroundAndNothingInside) {
    const struct {
        std::string in, out;  // GBK bytes
    } cases[] = {
        {" \t\r\n\v\fa b\r\n", "a b"},
        {"\xA1\xA1" "a\xA1\xA1" "b\xA1\xA1\xA1\xA1", "a\xA1\xA1" "b"},        // full-width spaces
        {"&#160;&#12288;&#8195;a&#160;b&#8232;&#133;&#8287;", "a&#160;b"},       // blanks GBK lacks
        {"&#5760;&#8192;&#8202;&#8233;&#8239;a", "a"},                           // U+1680, U+2000..200A, ...
        {"&#160;\xA1\xA1 &#160;", ""},
        {"", ""},
        // No blank: other references, unfinished ones, other characters.
        {"&#65;a&#8203;", "&#65;a&#8203;"},  // "A", a zero-width space
        {"&#160a&#", "&#160a&#"},
        {"&#0000000160;a", "&#0000000160;a"},
        {"&#x A0;a", "&#x A0;a"},
        // A trail byte A1 after a lead byte is part of its character: "啊" is B0 A1.
        {"\xB0\xA1\xA1\xA1", "\xB0\xA1"},
        {"\xA1\xA1\xB0\xA1", "\xB0\xA1"},
        {"\xA1", "\xA1"},  // a lone lead byte is no blank
        {"\xA1\xA1\xA1", "\xA1"},
    };
    for (const auto& c : cases) EXPECT_EQ(TrimUnicodeBlanks(Text(c.in)).bytes(), c.out) << c.in;
}

}  // namespace
}  // namespace vornel

// Conversions between GBK, UTF-8 and UTF-16, marker extraction and path parts.
//
// GBK bytes used below (iconv -t GBK): 中 D6 D0, 文 CE C4, 乗 81 5C, é A8 A6, ǖ A8 B5,
// € 80. UTF-16LE: 中 2D 4E, 文 87 65, 😀 3D D8 00 DE.
#include <gtest/gtest.h>

#include <iconv.h>

#include <cstdint>
#include <string>
#include <thread>

#include "platform/text/text.h"

namespace vornel {
namespace {

// Turns a literal into its exact bytes. The array length keeps zero bytes inside it, where a plain
// char pointer would stop at the first, and N - 1 drops the terminator: B("a\0b") has 3 bytes.
// Literals such as "\xFF" "b" are split because a hexadecimal escape would otherwise take in the
// following b.
template <std::size_t N>
std::string B(const char (&bytes)[N]) {
    return std::string(bytes, N - 1);
}

// The same bytes as program text, taken as GBK without any conversion.
template <std::size_t N>
Text G(const char (&bytes)[N]) {
    return Text(B(bytes));
}

TEST(FromUtf8, Table) {
    // The number of question marks is part of the contract. A cut-off but well-begun sequence such
    // as E4 B8 gives one, while ED A0 80 gives three, because A0 may not follow ED and so each
    // byte fails alone. A zero byte passes through here, whereas Utf8ToGbk ends at it.
    struct Case {
        const char* name;
        std::string utf8;
        std::string gbk;
    } cases[] = {
        {"chinese", "中文", B("\xD6\xD0\xCE\xC4")},
        {"ascii", "<div class=\"a\">", "<div class=\"a\">"},
        {"empty", "", ""},
        {"euro is 0x80", "€", B("\x80")},
        {"trail byte 5C", "乗", B("\x81\x5C")},
        {"full-width", "６００", B("\xA3\xB6\xA3\xB0\xA3\xB0")},
        {"missing in GBK", "a©b", "a?b"},
        {"outside the BMP", "a😀b", "a?b"},
        {"invalid byte", B("a\xFF" "b"), "a?b"},
        {"truncated sequence at the end", B("a\xE4\xB8"), "a?"},
        {"truncated sequence inside", B("a\xE4\xB8" "b"), "a?b"},
        {"surrogate encoded in UTF-8", B("\xED\xA0\x80" "a"), "???a"},
        {"zero byte kept", B("\xE4\xB8\xAD\0a"), B("\xD6\xD0\0a")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text::FromUtf8(c.utf8).bytes(), c.gbk) << c.name;
    }
}

// What a seller types: what GBK cannot hold stays as its numeric reference, which the shop
// page shows as the character.
TEST(GbkKeepingReferences, Table) {
    // The reference is decimal: U+1F525 is 128293, so the emoji becomes "&#128293;". A reference
    // the user typed comes out unchanged and then looks the same as a generated one. Broken UTF-8
    // has no code to write and still becomes a question mark.
    struct Case {
        const char* name;
        std::string utf8;
        std::string gbk;
    } cases[] = {
        {"emoji in a title", "🔥爆款", "&#128293;" + T("爆款").bytes()},
        {"outside the BMP, not in GBK", "a\U00020000b", "a&#131072;b"},
        {"missing in GBK", "a©b", "a&#169;b"},
        {"euro is 0x80", "€", B("\x80")},
        {"a GBK character", "中", B("\xD6\xD0")},
        {"a reference typed by the user", "&#128293;", "&#128293;"},
        {"invalid byte", B("a\xFF" "b"), "a?b"},
        {"truncated sequence", B("a\xE4\xB8"), "a?"},
        {"two in a row", "😀😀", "&#128512;&#128512;"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GbkKeepingReferences(c.utf8).bytes(), c.gbk) << c.name;
    }
}

// The references GbkKeepingReferences makes, found again in program text: only the canonical
// form of a character GBK lacks counts.
TEST(KeptReferenceAt, Table) {
    // A length of 0 means that no kept reference starts at that byte. The length covers the whole
    // reference from "&" to ";", so "&#10084;" at offset 1 has 8 bytes. 20013 is refused because
    // it is 中, which GBK holds, and 55357 and 56836 because they are surrogates (0xD83D and
    // 0xDE04), not characters.
    struct Case {
        const char* name;
        std::string text;
        std::size_t at;
        std::size_t length;
        char32_t code;
    } cases[] = {
        {"an emoji", "&#128644;", 0, 9, 0x1F684},
        {"inside a text", "a&#10084;b", 1, 8, 0x2764},
        {"the highest scalar value", "&#1114111;", 0, 10, 0x10FFFF},
        {"beyond U+10FFFF", "&#1114112;", 0, 0, 0},
        {"a character GBK has", "&#20013;", 0, 0, 0},
        {"ASCII", "&#65;", 0, 0, 0},
        {"a leading zero", "&#0128293;", 0, 0, 0},
        {"no semicolon", "&#128293", 0, 0, 0},
        {"a high surrogate", "&#55357;", 0, 0, 0},
        {"a low surrogate", "&#56836;", 0, 0, 0},
        {"hexadecimal", "&#x1F525;", 0, 0, 0},
        {"not at its first byte", "&#128293;", 1, 0, 0},
        {"no digits", "&#;", 0, 0, 0},
        {"too many digits", "&#000000000128293;", 0, 0, 0},
        {"cut short", "&#12", 0, 0, 0},
    };
    for (const Case& c : cases) {
        const KeptReference r = KeptReferenceAt(c.text, c.at);
        EXPECT_EQ(r.length, c.length) << c.name;
        // The code is compared only where a reference is expected; without one this table demands
        // nothing of it.
        if (c.length) {
            EXPECT_EQ(r.code, c.code) << c.name;
        }
    }
}

// The UTF-8 of any scalar value.
std::string Utf8OfScalar(char32_t cp) {
    // The lead byte tells the length and each following byte carries six bits. U+1F525 takes the
    // last branch and gives F0 9F 94 A5. The caller must leave out surrogates, which this function
    // would encode like any other value.
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

// For every character of the BMP and some beyond it: a reference is kept exactly when it is the
// one GbkKeepingReferences writes for that character.
TEST(KeptReferenceAt, AgreesWithWhatTypedTextBecomes) {
    int kept = 0;
    // An ASSERT that fails in here returns from the lambda only, so the loops below go on to the
    // next character.
    const auto check = [&](char32_t cp) {
        const std::string reference = "&#" + std::to_string(static_cast<std::uint32_t>(cp)) + ";";
        // True when the conversion wrote exactly the decimal reference. For a character GBK has,
        // the result is that character's bytes and the comparison fails, so KeptReferenceAt must
        // then report length 0.
        const bool made = GbkKeepingReferences(Utf8OfScalar(cp)).bytes() == reference;
        const KeptReference r = KeptReferenceAt(reference, 0);
        ASSERT_EQ(r.length != 0, made) << std::hex << static_cast<std::uint32_t>(cp);
        if (made) {
            EXPECT_EQ(r.length, reference.size());
            EXPECT_EQ(r.code, cp);
            ++kept;
        }
    };
    for (char32_t cp = 1; cp < 0x10000; ++cp)
        if (cp < 0xD800 || cp > 0xDFFF) check(cp);
    // A step of 0x1001 samples 256 characters up to U+10FFFF, and the low bits differ from one
    // sample to the next.
    for (char32_t cp = 0x10000; cp <= 0x10FFFF; cp += 0x1001) check(cp);
    // The step above passes over these three, among them the last code point, so they are checked
    // by name.
    for (char32_t cp : {U'\U0001F525', U'\U0001F684', U'\U0010FFFF'}) check(cp);
    // Without this floor the test would also pass if no reference were ever made or recognised,
    // since both sides would agree on nothing.
    EXPECT_GT(kept, 30000);
}

TEST(ToUtf8, Table) {
    // A bad byte becomes U+FFFD and takes nothing else with it. After the broken lead byte 81 the
    // quote must survive, or text that follows would lose its delimiter. In 81 5C 5C the first 5C
    // belongs to the character and only the second is a backslash.
    struct Case {
        const char* name;
        std::string gbk;
        std::string utf8;
    } cases[] = {
        {"chinese", B("\xD6\xD0\xCE\xC4"), "中文"},
        {"ascii", "abc", "abc"},
        {"empty", "", ""},
        {"euro", B("\x80"), "€"},
        {"trail byte 5C", B("\x81\x5C\\"), "乗\\"},
        {"0xFF is invalid", B("a\xFF"), "a\uFFFD"},
        {"lone lead byte at the end", B("a\xB1"), "a\uFFFD"},
        {"broken lead byte before a quote", B("\x81\"x"), "\uFFFD\"x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(c.gbk).ToUtf8(), c.utf8) << c.name;
        // The free function must give the same result as the member for the same bytes.
        EXPECT_EQ(GbkToUtf8(Text(c.gbk)), c.utf8) << c.name;
    }
}

// What glibc's iconv itself makes of `in` (from and to as iconv names them); nothing when it
// rejects any of it.
std::string ThroughIconv(const char* to, const char* from, const std::string& in) {
    const iconv_t cd = iconv_open(to, from);
    // This answer is not empty on purpose: callers read an empty string as "rejected", so a
    // missing converter would otherwise pass for a character without a mapping.
    if (cd == reinterpret_cast<iconv_t>(-1)) return "(no converter)";
    // Four bytes for each input byte are more than either direction needs, as a two-byte GBK code
    // becomes at most a few UTF-8 bytes. iconv therefore cannot fail for lack of room.
    std::string out(in.size() * 4 + 8, '\0');
    char* ip = const_cast<char*>(in.data());
    std::size_t il = in.size();
    char* op = out.data();
    std::size_t ol = out.size();
    // iconv returns -1 on an error, and il must reach 0 to show that the whole input was used. It
    // also lowers ol by what it wrote, so the size minus ol is the length of the result.
    const bool ok = iconv(cd, &ip, &il, &op, &ol) != static_cast<std::size_t>(-1) && il == 0;
    iconv_close(cd);
    return ok ? out.substr(0, out.size() - ol) : std::string();
}

// Good for U+0080 to U+FFFF only, which is all its callers pass. It has no one-byte or four-byte
// form. U+4E2D gives E4 B8 AD.
std::string Utf8Of(std::uint32_t cp) {
    if (cp < 0x800) return {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
    return {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
            static_cast<char>(0x80 | (cp & 0x3F))};
}

// Every character below U+10000 and every double-byte code, each between ASCII and beside a
// Chinese character, converts as iconv converts it; what iconv rejects becomes "?" (to GBK).
TEST(FromUtf8, AgreesWithIconvOnEveryCharacterAndCode) {
    const std::string zhong = Utf8Of(0x4E2D), zhongGbk = B("\xD6\xD0");
    int mapped = 0;
    for (std::uint32_t cp = 0x80; cp < 0x10000; ++cp) {
        // Surrogates are not characters and have no valid UTF-8 form; the table above covers how
        // their bytes are treated.
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        const std::string one = Utf8Of(cp);
        const std::string gbk = ThroughIconv("GBK", "UTF-8", one);
        mapped += !gbk.empty();
        // The neighbours show whether a conversion uses too many or too few bytes: one wrong step
        // would damage the 中 or the final b, not just the character under test.
        const std::string expected = "a" + (gbk.empty() ? std::string("?") : gbk) + zhongGbk + "b";
        ASSERT_EQ(Text::FromUtf8("a" + one + zhong + "b").bytes(), expected) << std::hex << cp;
    }
    // The floor keeps the loop from passing on question marks alone, which would happen if iconv
    // rejected everything.
    EXPECT_GT(mapped, 21000);  // GBK's characters are all there
    int codes = 0;
    // The ranges include pairs that are no GBK character, such as those with trail byte 7F. iconv
    // returns nothing for them and they are skipped, so this half says nothing about how invalid
    // pairs convert.
    for (int lead = 0x81; lead <= 0xFE; ++lead)
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            const std::string code{static_cast<char>(lead), static_cast<char>(trail)};
            const std::string utf8 = ThroughIconv("UTF-8", "GBK", code);
            if (utf8.empty()) continue;
            ++codes;
            ASSERT_EQ(Text("a" + code + zhongGbk + "b").ToUtf8(), "a" + utf8 + zhong + "b") << std::hex << lead << trail;
        }
    EXPECT_GT(codes, 21000);
}

TEST(FromUtf8, RoundTripsEveryCharacterOfALiteral) {
    // The text mixes ASCII with full-width brackets, a full-width colon and an ideographic space.
    // GBK holds all of them, so nothing may turn into a question mark on the way there and back.
    const std::string utf8 = "【Vornel】多图旋转木马 本代码由Vornel自动生成 软件版本　：【1.0】";
    EXPECT_EQ(T(utf8).ToUtf8(), utf8);
}

TEST(FromUtf8, WorksOnSeveralThreadsAtOnce) {
    // Each thread has its own conversion state.
    bool ok[4] = {};
    std::thread threads[4];
    for (int t = 0; t < 4; ++t) {
        // The index is captured by value because the loop variable moves on while the threads run.
        // Each thread gathers its result in a local variable and writes only its own element of
        // ok, so the array needs no lock.
        threads[t] = std::thread([&ok, t] {
            bool good = true;
            for (int i = 0; i < 2000; ++i) {
                good = good && T("生成并复制").bytes() == B("\xC9\xFA\xB3\xC9\xB2\xA2\xB8\xB4\xD6\xC6") &&
                       Text(B("\xD6\xD0")).ToUtf8() == "中";
            }
            ok[t] = good;
        });
    }
    // Joining comes before reading ok: it makes the writes of the threads visible here.
    for (auto& th : threads) {
        th.join();
    }
    for (bool b : ok) {
        EXPECT_TRUE(b);
    }
}

TEST(Utf8ToUtf16, Table) {
    // The result is little-endian without a terminator. A character beyond U+FFFF becomes a
    // surrogate pair: for U+1F600, 0xF600 remains after subtracting 0x10000, its upper ten bits
    // 0x3D give D83D and its lower ten bits 0x200 give DE00, stored as 3D D8 00 DE. Bad input
    // becomes U+FFFD, stored as FD FF.
    struct Case {
        const char* name;
        std::string utf8;
        std::string utf16;
    } cases[] = {
        {"ascii", "ab", B("a\0b\0")},
        {"chinese", "中文", B("\x2D\x4E\x87\x65")},
        {"outside the BMP", "😀", B("\x3D\xD8\x00\xDE")},
        {"empty", "", ""},
        {"zero byte kept, no terminator", B("a\0b"), B("a\0\0\0b\0")},
        {"invalid byte", B("\xFF"), B("\xFD\xFF")},
        {"truncated sequence", B("a\xE4\xB8"), B("a\0\xFD\xFF")},
        {"byte order mark kept", "\xEF\xBB\xBF" "a", B("\xFF\xFE" "a\0")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << c.name;
    }
}

TEST(Utf16ToGbk, Table) {
    // The end is looked for in whole 16-bit units: 00 4E is 一 and must not stop the text, while 00
    // 00 does. Combining marks are joined to the character before them as long as GBK has the
    // result, so u, U+0308 and U+0304 become ü and then ǖ. For o with U+0308 there is no such
    // character; the o stays and the mark becomes a question mark.
    struct Case {
        const char* name;
        std::string utf16;
        std::string gbk;
    } cases[] = {
        {"ascii", B("a\0b\0"), "ab"},
        {"chinese", B("\x2D\x4E\x87\x65"), B("\xD6\xD0\xCE\xC4")},
        {"empty", "", ""},
        {"missing in GBK", B("a\0\xA9\0b\0"), "a?b"},
        {"surrogate pair is one character", B("a\0\x3D\xD8\x00\xDE" "b\0"), "a?b"},
        {"lone high surrogate", B("\x00\xD8" "a\0"), "?a"},
        {"lone low surrogate", B("\x00\xDC" "a\0"), "?a"},
        {"high surrogate at the end", B("a\0\x00\xD8"), "a?"},
        {"ends at the first zero character", B("a\0\0\0b\0"), "a"},
        {"zero first", B("\0\0" "a\0"), ""},
        {"odd trailing byte ignored", B("a\0b"), "a"},
        {"single byte", B("a"), ""},
        {"zero byte inside a unit is no zero character", B("\0\x4E"), B("\xD2\xBB")},  // 一
        {"e with combining acute composes", B("e\0\x01\x03"), B("\xA8\xA6")},
        {"u with two marks composes twice", B("u\0\x08\x03\x04\x03"), B("\xA8\xB5")},
        {"no composed form in GBK", B("o\0\x08\x03"), "o?"},
        {"mark without base", B("\x01\x03" "a\0"), "?a"},
        {"precomposed stays", B("\xE9\0"), B("\xA8\xA6")},
        {"euro", B("\xAC\x20"), B("\x80")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf16ToGbk(c.utf16).bytes(), c.gbk) << c.name;
    }
}

TEST(Utf8ToGbk, Table) {
    // Unlike Text::FromUtf8, this conversion stops at a zero byte and composes marks: u, U+0308
    // and U+0301 become the single character ǘ, A8 B6. C0 can never begin a valid sequence and AF
    // cannot stand alone, so the overlong pair gives two question marks.
    struct Case {
        const char* name;
        std::string utf8;
        std::string gbk;
    } cases[] = {
        {"chinese", "中文", B("\xD6\xD0\xCE\xC4")},
        {"ascii", "abc 123", "abc 123"},
        {"empty", "", ""},
        {"zero byte ends the text", B("ab\0cd"), "ab"},
        {"invalid", B("a\xC3"), "a?"},
        {"invalid inside", B("a\xC0\xAF" "b"), "a??b"},
        {"update page line", "最新版本=2.1\r\n", B("\xD7\xEE\xD0\xC2\xB0\xE6\xB1\xBE=2.1\r\n")},
        {"decomposed pinyin", "lu\xCC\x88\xCC\x81", B("l\xA8\xB6")},  // lǘ
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToGbk(c.utf8).bytes(), c.gbk) << c.name;
    }
}

TEST(AnsiToUtf16, Table) {
    // A result that has text ends with one zero unit, here two zero bytes, but empty text gives no
    // bytes at all, not even the terminator. Code that hands the result on must allow for that. In
    // the path, 81 5C has to become one character, not a character and a backslash.
    struct Case {
        const char* name;
        std::string gbk;
        std::string utf16;
    } cases[] = {
        {"ab", "ab", B("\x61\x00\x62\x00\x00\x00")},
        {"empty", "", ""},
        {"chinese", B("\xD6\xD0"), B("\x2D\x4E\0\0")},
        {"path", B("C:\\\x81\x5C.png"), B("C\0:\0\\\0\x57\x4E.\0p\0n\0g\0\0\0")},  // 乗 U+4E57
        {"ends at the first zero byte", B("a\0b"), B("a\0\0\0")},
        {"zero first", B("\0a"), ""},
        {"invalid byte", B("\xFF"), B("\xFD\xFF\0\0")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnsiToUtf16(Text(c.gbk)), c.utf16) << c.name;
    }
}

TEST(IsValidUtf8, Table) {
    // The last case shows why GBK text is usually told apart from UTF-8: D6 announces a two-byte
    // sequence, but D0 is not a continuation byte.
    struct Case {
        std::string bytes;
        bool valid;
    } cases[] = {
        {"", true},
        {"abc", true},
        {"中文😀", true},
        {B("a\0b"), true},
        {B("\xC0\xAF"), false},          // overlong "/"
        {B("\xE0\x80\xAF"), false},      // overlong
        {B("\xED\xA0\x80"), false},      // surrogate
        {B("\xF4\x90\x80\x80"), false},  // above U+10FFFF
        {B("\xE4\xB8"), false},          // truncated
        {B("\x80"), false},              // lone continuation byte
        {B("\xD6\xD0"), false},          // GBK 中
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
    }
}

TEST(IsValidGbk, Table) {
    // Byte ranges alone do not decide this. The UTF-8 bytes of 中文 pair up as E4 B8, AD E6 and 96
    // 87, each with a plausible lead and trail byte, but AD E6 lies in the area GBK leaves to
    // users and counts as invalid. A single 80 is valid because it is the euro sign.
    struct Case {
        std::string bytes;
        bool valid;
    } cases[] = {
        {"", true},
        {"abc", true},
        {B("\xD6\xD0\xCE\xC4"), true},
        {B("\x80"), true},
        {B("\x81\x5C\x81\x7C"), true},
        {B("a\0\xD6\xD0"), true},
        {B("\xFF"), false},
        {B("\xB1"), false},      // lone lead byte
        {B("\x81\x22"), false},  // lead byte before a quote
        {"中文", false},          // UTF-8
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsValidGbk(c.bytes), c.valid) << c.bytes;
    }
}

// One call of ExtractBetween with its expected result. The start position counts bytes from 1, not
// from 0.
struct ExtractCase {
    const char* name;
    Text text, startMarker, endMarker;
    int startPos;
    bool caseSensitive;
    Text expected;
};

TEST(ExtractBetween, Table) {
    // The end marker is searched for after the start marker, and any failed search gives empty
    // text. In "x[1]y[2]" position 4 is the first "]", so the next "[" is at 6 and the result is
    // 2. An empty start marker matches at the start position, but an empty end marker finds
    // nothing. The word #引号 in a marker stands for a double quote. Ignoring case must leave trail
    // bytes alone: 81 41 and 81 61 are different characters.
    const ExtractCase cases[] = {
        {"plain", Text("a=1<b"), Text("a="), Text("<"), 1, false, Text("1")},
        {"case ignored", Text("a=1<b"), Text("A="), Text("<"), 1, false, Text("1")},
        {"case-sensitive", Text("a=1<b"), Text("A="), Text("<"), 1, true, Text("")},
        {"start marker missing", Text("a=1<b"), Text("x="), Text("<"), 1, false, Text("")},
        {"end marker missing", Text("a=1"), Text("a="), Text("<"), 1, false, Text("")},
        {"end marker only before start", Text("<a=1"), Text("a="), Text("<"), 1, false, Text("")},
        {"empty start marker", Text("a=1<b"), Text(""), Text("<"), 1, false, Text("a=1")},
        {"empty end marker", Text("a=1<b"), Text("a="), Text(""), 1, false, Text("")},
        {"empty text", Text(""), Text(""), Text(""), 1, false, Text("")},
        {"markers next to each other", Text("a=<"), Text("a="), Text("<"), 1, false, Text("")},
        {"first of several", Text("x[1]y[2]"), Text("["), Text("]"), 1, false, Text("1")},
        {"from a start position", Text("x[1]y[2]"), Text("["), Text("]"), 4, false, Text("2")},
        {"start position below 1", Text("x[1]y[2]"), Text("["), Text("]"), -3, false, Text("1")},
        {"start position past the end", Text("x[1]"), Text("["), Text("]"), 9, false, Text("")},
        {"quote word", Text("<img data-title=\"abc\" src=x>"), T("data-title=#引号"), T("#引号"),
         1, false, Text("abc")},
        {"quote word in both markers", Text("a\"\"b\"\"c"), T("#引号#引号"), T("#引号#引号"), 1,
         false, Text("b")},
        {"json value", Text("{\"contentUrl\": \"https://v.example.com/a.mp4?appKey=9999\",\"x\":1}"),
         Text("\"contentUrl\": \""), Text("\","), 1, false,
         Text("https://v.example.com/a.mp4?appKey=9999")},
        {"chinese markers", T("最新版本=2.1\r\n更新说明=修复"), T("最新版本="), Text("\r\n"), 1,
         false, Text("2.1")},
        {"trail byte 5C is no marker", G("\x81\x5C\\v\\"), Text("\\"), Text("\\"), 1, false,
         Text("v")},
        {"case ignored for ascii only", G("\x81\x41=1;"), G("\x81\x61="), Text(";"), 1, false,
         Text("")},
    };
    for (const ExtractCase& c : cases) {
        EXPECT_EQ(ExtractBetween(c.text, c.startMarker, c.endMarker, c.startPos, c.caseSensitive),
                  c.expected)
            << c.name;
    }
    // The defaults: from the first byte, case ignored.
    EXPECT_EQ(ExtractBetween(Text("X=7;"), Text("x="), Text(";")), Text("7"));
}

TEST(PathParts, Table) {
    // Both slashes separate folders, and the extension runs from the last dot of the file name,
    // dot included. A dot in a folder name does not count, and ".bashrc" is all extension with an
    // empty name. A 5C is a separator only when it is not a trail byte: in 95 5C 5C 66 the first
    // 5C belongs to the folder's last character and the second one separates.
    struct Case {
        const char* name;
        Text path;
        Text name_, nameWithExt, ext;
    } cases[] = {
        {"ini file", Text("C:\\a\\b.ini"), Text("b"), Text("b.ini"), Text(".ini")},
        {"ends with a backslash", Text("C:\\a\\"), Text(""), Text(""), Text("")},
        {"two extensions", Text("name.tar.gz"), Text("name.tar"), Text("name.tar.gz"), Text(".gz")},
        {"dot in a folder name", Text("C:\\a.b\\c"), Text("c"), Text("c"), Text("")},
        {"forward slashes", Text("/tmp/x/y.txt"), Text("y"), Text("y.txt"), Text(".txt")},
        {"mixed separators", Text("C:\\a/b\\c.d"), Text("c"), Text("c.d"), Text(".d")},
        {"empty", Text(""), Text(""), Text(""), Text("")},
        {"dot at the end", Text("x."), Text("x"), Text("x."), Text(".")},
        {"dot first", Text("C:\\.bashrc"), Text(""), Text(".bashrc"), Text(".bashrc")},
        {"chinese", T("C:\\软件配置保存\\专业圆点轮播软件数据2024年3月5日14时.ini"),
         T("专业圆点轮播软件数据2024年3月5日14时"), T("专业圆点轮播软件数据2024年3月5日14时.ini"),
         Text(".ini")},
        {"trail byte 5C is no separator", G("C:\\d\\\x81\x5C.txt"), G("\x81\x5C"),
         G("\x81\x5C.txt"), Text(".txt")},
        {"folder ending in trail byte 5C", G("C:\\\x95\x5C\\f"), Text("f"), Text("f"), Text("")},
        {"lone trail-like byte is a separator", G("\x5C" "a"), Text("a"), Text("a"), Text("")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileNameOfPath(c.path), c.name_) << c.name;
        // With true as the second argument the extension stays on the name; by default it is cut
        // off.
        EXPECT_EQ(FileNameOfPath(c.path, true), c.nameWithExt) << c.name;
        EXPECT_EQ(ExtensionOfPath(c.path), c.ext) << c.name;
    }
}

}  // namespace
}  // namespace vornel

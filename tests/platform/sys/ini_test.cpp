#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/sys/sys.h"
#include "sys_test_util.h"

namespace vornel {
namespace {

using test::Gbk;
using test::Slurp;
using test::Spit;

class IniTest : public ::testing::Test {
protected:
    // A file in the data folder, as the program names it and as this machine does.
    Text File(const char* utf8Name) const { return GetProgramDirectory() + T("\\") + T(utf8Name); }
    std::filesystem::path Native(const char* utf8Name) const { return dir_.data() / utf8Name; }

    test::TempDataDir dir_;
};

// One edit after another on a new file; the whole file is checked after each.
TEST_F(IniTest, SeriesOfEditsGivesExactBytes) {
    const Text file = File("图片数据保存.ini");
    struct Step {
        bool remove;
        const char* section;
        const char* key;
        const char* value;
        const char* expected;  // the whole file, UTF-8 here, GBK on disk
    };
    const Step steps[] = {
        // A new file: its section and key.
        {false, "图片数据", "1", "100|200|http://a/1.jpg|首图",
         "[图片数据]\r\n1=100|200|http://a/1.jpg|首图\r\n"},
        // A second key goes after the first.
        {false, "图片数据", "2", "0|0||空",
         "[图片数据]\r\n1=100|200|http://a/1.jpg|首图\r\n2=0|0||空\r\n"},
        // A new section goes at the end.
        {false, "系统检测", "是否需要载入新手引导视频", "1",
         "[图片数据]\r\n1=100|200|http://a/1.jpg|首图\r\n2=0|0||空\r\n"
         "[系统检测]\r\n是否需要载入新手引导视频=1\r\n"},
        // Replace in place.
        {false, "图片数据", "1", "5|6|x|y",
         "[图片数据]\r\n1=5|6|x|y\r\n2=0|0||空\r\n[系统检测]\r\n是否需要载入新手引导视频=1\r\n"},
        // A new key of the first section: after its last key, before the next section.
        {false, "图片数据", "3", "c",
         "[图片数据]\r\n1=5|6|x|y\r\n2=0|0||空\r\n3=c\r\n[系统检测]\r\n是否需要载入新手引导视频=1\r\n"},
        // Remove one entry.
        {true, "图片数据", "2", nullptr,
         "[图片数据]\r\n1=5|6|x|y\r\n3=c\r\n[系统检测]\r\n是否需要载入新手引导视频=1\r\n"},
        {false, "Settings", "Address", "a",
         "[图片数据]\r\n1=5|6|x|y\r\n3=c\r\n[系统检测]\r\n是否需要载入新手引导视频=1\r\n"
         "[Settings]\r\nAddress=a\r\n"},
        // Other ASCII case: the same section and key, spelled as the file has them.
        {false, "SETTINGS", "address", "b",
         "[图片数据]\r\n1=5|6|x|y\r\n3=c\r\n[系统检测]\r\n是否需要载入新手引导视频=1\r\n"
         "[Settings]\r\nAddress=b\r\n"},
        {true, "settings", "ADDRESS", nullptr,
         "[图片数据]\r\n1=5|6|x|y\r\n3=c\r\n[系统检测]\r\n是否需要载入新手引导视频=1\r\n"
         "[Settings]\r\n"},
        // A key in a section without keys goes right after its header.
        {false, "settings", "k", "v",
         "[图片数据]\r\n1=5|6|x|y\r\n3=c\r\n[系统检测]\r\n是否需要载入新手引导视频=1\r\n"
         "[Settings]\r\nk=v\r\n"},
        // Only the first line of a value is written.
        {false, "settings", "k", "line1\r\nline2",
         "[图片数据]\r\n1=5|6|x|y\r\n3=c\r\n[系统检测]\r\n是否需要载入新手引导视频=1\r\n"
         "[Settings]\r\nk=line1\r\n"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.section) + "/" + step.key);
        const bool ok = step.remove ? RemoveIniEntry(file, T(step.section), T(step.key))
                                    : WriteIniValue(file, T(step.section), T(step.key), T(step.value));
        EXPECT_TRUE(ok);
        EXPECT_EQ(Slurp(Native("图片数据保存.ini")), T(step.expected).bytes());
    }
}

// Edits of a file written by hand keep every other byte: LF and CRLF lines, comments,
// blank lines, blanks around names, a last line without a line break.
TEST_F(IniTest, EditsKeepTheRestOfAHandWrittenFile) {
    const Text file = File("hand.ini");
    Spit(Native("hand.ini"),
         "; kept\n[Alpha]\n  Key1 = one  \n\n[beta]\r\nx=1\r\n\r\n\r\n[gamma]\ny=2");

    EXPECT_EQ(ReadIniValue(file, T("alpha"), T("KEY1")), T("one"));

    ASSERT_TRUE(WriteIniValue(file, T("beta"), T("z"), T("3")));
    EXPECT_EQ(Slurp(Native("hand.ini")),
              "; kept\n[Alpha]\n  Key1 = one  \n\n[beta]\r\nx=1\r\nz=3\r\n\r\n\r\n[gamma]\ny=2");

    ASSERT_TRUE(WriteIniValue(file, T("gamma"), T("w"), T("4")));
    EXPECT_EQ(Slurp(Native("hand.ini")),
              "; kept\n[Alpha]\n  Key1 = one  \n\n[beta]\r\nx=1\r\nz=3\r\n\r\n\r\n[gamma]\ny=2\r\nw=4\r\n");

    ASSERT_TRUE(WriteIniValue(file, T("ALPHA"), T("key1"), T("uno")));
    EXPECT_EQ(Slurp(Native("hand.ini")),
              "; kept\n[Alpha]\nKey1=uno\n\n[beta]\r\nx=1\r\nz=3\r\n\r\n\r\n[gamma]\ny=2\r\nw=4\r\n");

    ASSERT_TRUE(WriteIniValue(file, T("delta"), T("d"), T("")));
    EXPECT_EQ(Slurp(Native("hand.ini")),
              "; kept\n[Alpha]\nKey1=uno\n\n[beta]\r\nx=1\r\nz=3\r\n\r\n\r\n[gamma]\ny=2\r\nw=4\r\n"
              "[delta]\r\nd=\r\n");
}

TEST_F(IniTest, NewSectionAfterALastLineWithoutBreak) {
    Spit(Native("a.ini"), "[s]\r\na=1");
    ASSERT_TRUE(WriteIniValue(File("a.ini"), T("t"), T("b"), T("2")));
    EXPECT_EQ(Slurp(Native("a.ini")), "[s]\r\na=1\r\n[t]\r\nb=2\r\n");
    Spit(Native("b.ini"), "[s] trailing words");
    ASSERT_TRUE(WriteIniValue(File("b.ini"), T("s"), T("k"), T("v")));
    EXPECT_EQ(Slurp(Native("b.ini")), "[s] trailing words\r\nk=v\r\n");
}

TEST_F(IniTest, ReadsLikeTheProfileFunctions) {
    Spit(Native("r.ini"), T("[s]\r\n"
                            "a=1\r\n"
                            " b =  two words  \r\n"
                            "empty=\r\n"
                            "dup=first\r\n"
                            "dup=second\r\n"
                            "A_Case=upper\r\n"
                            "no equals sign\r\n"
                            "[S]\r\n"
                            "late=second section\r\n"
                            "[其他]\n"
                            "a=其他的值\n"
                            "[lf]\rcr=only CR\r")
                              .bytes());
    const Text file = File("r.ini");
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"s", "a", "1"},
        {"S", "A", "1"},
        {" s ", "\ta ", "1"},  // names are taken without their blanks
        {"s", "b", "two words"},
        {"s", "empty", ""},  // present and empty: not the default
        {"s", "missing", "默认"},
        {"nosuch", "a", "默认"},
        {"s", "dup", "first"},
        {"s", "a_case", "upper"},
        {"s", "no equals sign", "默认"},
        {"s", "late", "默认"},  // only the first section of a name counts
        {"其他", "a", "其他的值"},
        {"lf", "cr", "only CR"},
        {"s", "", "默认"},
        {"", "a", "默认"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(ReadIniValue(file, T(c.section), T(c.key), T("默认")), T(c.expected));
    }
    EXPECT_EQ(ReadIniValue(File("missing.ini"), T("s"), T("a"), T("默认")), T("默认"));
    EXPECT_EQ(ReadIniValue(file, T("s"), T("a")), T("1"));
    EXPECT_EQ(ReadIniValue(file, T("s"), T("missing")), Text());
    EXPECT_EQ(ReadIniValue(file, T("s"), Gbk(std::string_view("a\0", 2)), T("默认")), T("默认"));
    EXPECT_EQ(ReadIniValue(file, Gbk(std::string_view("s\0", 2)), T("a"), T("默认")), T("默认"));
}

// Case is folded for ASCII letters only, never for the second byte of a GBK character
// ("\x81\x41" and "\x81\x61" are two different characters), and a second byte 0x5D is not
// the "]" that closes a section name.
TEST_F(IniTest, DoubleByteNamesAreMatchedWhole) {
    const Text file = File("gbk.ini");
    ASSERT_TRUE(WriteIniValue(file, Gbk("\x81\x41"), T("k"), T("upper")));
    ASSERT_TRUE(WriteIniValue(file, Gbk("\x81\x61"), T("k"), T("lower")));
    ASSERT_TRUE(WriteIniValue(file, Gbk("\x81\x5D\xC3\xFB"), Gbk("\x81\x5D"), T("bracket")));
    EXPECT_EQ(Slurp(Native("gbk.ini")),
              "[\x81\x41]\r\nk=upper\r\n[\x81\x61]\r\nk=lower\r\n[\x81\x5D\xC3\xFB]\r\n\x81\x5D=bracket\r\n");
    EXPECT_EQ(ReadIniValue(file, Gbk("\x81\x41"), T("K")), T("upper"));
    EXPECT_EQ(ReadIniValue(file, Gbk("\x81\x61"), T("K")), T("lower"));
    EXPECT_EQ(ReadIniValue(file, Gbk("\x81\x5D\xC3\xFB"), Gbk("\x81\x5D")), T("bracket"));
    EXPECT_EQ(ReadIniValue(file, Gbk("\x81"), T("k"), T("none")), T("none"));
}

TEST_F(IniTest, ValuesReadBackAtMost10239BytesOfWholeCharacters) {
    const Text file = File("long.ini");
    struct Case {
        std::string value, expected;
    };
    const std::string zhong = T("中").bytes();
    std::string gbk10240;
    for (int i = 0; i < 5120; ++i) gbk10240 += zhong;
    const Case cases[] = {
        {std::string(10239, 'x'), std::string(10239, 'x')},
        {std::string(10240, 'x'), std::string(10239, 'x')},
        {std::string(200000, 'y'), std::string(10239, 'y')},
        // 10,240 bytes of double-byte characters: the last whole one ends at 10,238.
        {gbk10240, gbk10240.substr(0, 10238)},
        {"a" + gbk10240, "a" + gbk10240.substr(0, 10238)},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteIniValue(file, T("s"), T("k"), Text(c.value)));
        // The whole value is in the file; reading caps it.
        EXPECT_EQ(Slurp(Native("long.ini")), "[s]\r\nk=" + c.value + "\r\n");
        const Text back = ReadIniValue(file, T("s"), T("k"));
        EXPECT_EQ(back.size(), c.expected.size());
        EXPECT_TRUE(back.bytes() == c.expected);
    }
}

TEST_F(IniTest, ValueIsWrittenUpToItsFirstLineBreak) {
    const Text file = File("lines.ini");
    struct Case {
        std::string value, written, readBack;
    };
    const Case cases[] = {
        {"first\r\nsecond", "first", "first"},
        {"first\nsecond", "first", "first"},
        {"first\rsecond", "first", "first"},
        {"\r\nsecond", "", ""},
        {std::string("ab\0cd", 5), "ab", "ab"},
        // Blanks around a value are not part of it when it is read, as on Windows.
        {"  padded\t", "  padded\t", "padded"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteIniValue(file, T("s"), T("k"), Text(c.value)));
        EXPECT_EQ(Slurp(Native("lines.ini")), "[s]\r\nk=" + c.written + "\r\n");
        EXPECT_EQ(ReadIniValue(file, T("s"), T("k"), T("default")), Text(c.readBack));
    }
}

TEST_F(IniTest, WriteNeverCreatesTheFolder) {
    const Text file = GetProgramDirectory() + T("\\软件配置保存\\x.ini");
    EXPECT_FALSE(WriteIniValue(file, T("软件数据"), T("1"), T("v")));
    EXPECT_FALSE(std::filesystem::exists(dir_.data() / "软件配置保存"));
    ASSERT_TRUE(MakeDirectory(GetProgramDirectory() + T("\\软件配置保存")));
    EXPECT_TRUE(WriteIniValue(file, T("软件数据"), T("1"), T("v")));
    EXPECT_EQ(Slurp(dir_.data() / "软件配置保存" / "x.ini"), T("[软件数据]\r\n1=v\r\n").bytes());
}

TEST_F(IniTest, FileThatCannotBeReadIsNotReplaced) {
    std::filesystem::create_directory(Native("folder.ini"));
    EXPECT_FALSE(WriteIniValue(File("folder.ini"), T("s"), T("k"), T("v")));
    EXPECT_FALSE(RemoveIniEntry(File("folder.ini"), T("s"), T("k")));
    EXPECT_TRUE(std::filesystem::is_directory(Native("folder.ini")));
}

TEST_F(IniTest, NamesThatWouldBreakTheFileAreRefused) {
    const std::string before = "[s]\r\nk=1\r\n";
    Spit(Native("bad.ini"), before);
    struct Case {
        std::string section, key;
    };
    const Case cases[] = {
        {"s", std::string("k\0x", 3)}, {std::string("s\0x", 3), "k"}, {"s", "k\r\nj"},
        {"s\nt", "k"},                 {"s", "a=b"},                   {"s]x", "k"},
        {"s", ""},                     {"s", "   "},                   {"", "k"},
        {"s", "[x]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section + "/" + c.key);
        EXPECT_FALSE(WriteIniValue(File("bad.ini"), Text(c.section), Text(c.key), T("v")));
        EXPECT_FALSE(RemoveIniEntry(File("bad.ini"), Text(c.section), Text(c.key)));
        EXPECT_EQ(Slurp(Native("bad.ini")), before);
    }
}

TEST_F(IniTest, RemoveTakesOnlyThatKeyOfThatSection) {
    const Text file = File("rm.ini");
    Spit(Native("rm.ini"), "[a]\r\n1=ab\r\n2=x\r\n1=abc\r\n[b]\r\n1=ab\r\n");
    ASSERT_TRUE(RemoveIniEntry(file, T("A"), T("1")));
    // Both lines of key 1 in [a] go whole; [b] keeps its own key 1.
    EXPECT_EQ(Slurp(Native("rm.ini")), "[a]\r\n2=x\r\n[b]\r\n1=ab\r\n");
    EXPECT_EQ(ReadIniValue(file, T("a"), T("1"), T("gone")), T("gone"));
    EXPECT_EQ(ReadIniValue(file, T("b"), T("1")), T("ab"));
}

TEST_F(IniTest, RemoveFindsKeysWrittenWithBlanksAndLfLines) {
    Spit(Native("lf.ini"), "[s]\n1=a\n 3 = c\n[t]\n3=keep");
    ASSERT_TRUE(RemoveIniEntry(File("lf.ini"), T("s"), T("3")));
    EXPECT_EQ(Slurp(Native("lf.ini")), "[s]\n1=a\n[t]\n3=keep");
    Spit(Native("end.ini"), "[s]\r\n1=a\r\n2=b");
    ASSERT_TRUE(RemoveIniEntry(File("end.ini"), T("s"), T("2")));
    EXPECT_EQ(Slurp(Native("end.ini")), "[s]\r\n1=a\r\n");
}

TEST_F(IniTest, RemoveOfAnAbsentKeyChangesNothing) {
    const std::string before = "[s]\r\nk=1\r\n";
    Spit(Native("keep.ini"), before);
    EXPECT_TRUE(RemoveIniEntry(File("keep.ini"), T("s"), T("other")));
    EXPECT_TRUE(RemoveIniEntry(File("keep.ini"), T("t"), T("k")));
    EXPECT_EQ(Slurp(Native("keep.ini")), before);
    EXPECT_TRUE(RemoveIniEntry(File("none.ini"), T("s"), T("k")));
    EXPECT_FALSE(std::filesystem::exists(Native("none.ini")));
}

// The image library after deleting the second of three rows: the rows left are written
// under "1" and "2" and the former last key is removed.
TEST_F(IniTest, ImageLibraryRowDeletion) {
    const Text file = File("图片数据保存.ini");
    const Text section = T("图片数据");
    ASSERT_TRUE(WriteIniValue(file, section, T("1"), T("1|1|http://p/1.png|一")));
    ASSERT_TRUE(WriteIniValue(file, section, T("2"), T("2|2|http://p/2.png|二")));
    ASSERT_TRUE(WriteIniValue(file, section, T("3"), T("3|3|http://p/3.png|三")));
    ASSERT_TRUE(WriteIniValue(file, section, T("1"), T("1|1|http://p/1.png|一")));
    ASSERT_TRUE(WriteIniValue(file, section, T("2"), T("3|3|http://p/3.png|三")));
    ASSERT_TRUE(RemoveIniEntry(file, section, T("3")));
    EXPECT_EQ(Slurp(Native("图片数据保存.ini")),
              T("[图片数据]\r\n1=1|1|http://p/1.png|一\r\n2=3|3|http://p/3.png|三\r\n").bytes());
    EXPECT_EQ(ReadIniValue(file, section, T("3")), Text());
}

TEST_F(IniTest, WritersOnSeveralThreadsLoseNoKey) {
    const Text file = File("threads.ini");
    constexpr int kThreads = 4, kKeys = 25;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int k = 0; k < kKeys; ++k)
                WriteIniValue(file, T("s"), Text(std::to_string(t * kKeys + k)), Text("v" + std::to_string(k)));
        });
    }
    for (auto& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t)
        for (int k = 0; k < kKeys; ++k)
            EXPECT_EQ(ReadIniValue(file, T("s"), Text(std::to_string(t * kKeys + k))), Text("v" + std::to_string(k)));
}

// Names whose last byte is a lead byte, and "[", "]", "=" after lead bytes: each is refused
// on write, or written once and read back exactly; a second write replaces the line.
TEST_F(IniTest, NamesWithLoneLeadBytesAreRefusedOrReadBackExactly) {
    struct Case {
        std::string section, key;
        const char* file;  // after two writes (v1, then v2); nullptr: both refused
    };
    const Case cases[] = {
        // A key's lead byte before "=" (not a trail byte) is a character of its own.
        {"s", "k\x81", "[s]\r\nk\x81=v2\r\n"},
        {"s", "\x81", "[s]\r\n\x81=v2\r\n"},
        {"s", "k\xFE", "[s]\r\nk\xFE=v2\r\n"},
        {"s", "k\x81 ", "[s]\r\nk\x81=v2\r\n"},
        // "]" and "[" are trail bytes: they pair with the lead byte before them.
        {"s", "k\x81]", "[s]\r\nk\x81]=v2\r\n"},
        {"s", "\x81[k", "[s]\r\n\x81[k=v2\r\n"},
        {"s\x81]", "k", "[s\x81]]\r\nk=v2\r\n"},
        {"s\x81[", "k", "[s\x81[]\r\nk=v2\r\n"},
        // A lead byte then a byte that is no trail byte: both stand alone.
        {"s", "k\x81\x7F", "[s]\r\nk\x81\x7F=v2\r\n"},
        {"s\x81\x20t", "k", "[s\x81\x20t]\r\nk=v2\r\n"},
        // A section name ending in a lead byte would pair with its own "]".
        {"s\x81", "k", nullptr},
        {"\x81", "k", nullptr},
        {"s\x81 ", "k", nullptr},
        {"s\xFE", "k", nullptr},
        // "=" after a lead byte is still "=".
        {"s", "k\x81=x", nullptr},
        {"s", "\x81=", nullptr},
        // After a lone lead byte, "]" stands alone and cannot be part of a section name.
        {"s\x81\x7F]x", "k", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.section) + "/" + testing::PrintToString(c.key));
        std::filesystem::remove(Native("lead.ini"));
        const bool first = WriteIniValue(File("lead.ini"), Text(c.section), Text(c.key), T("v1"));
        const bool second = WriteIniValue(File("lead.ini"), Text(c.section), Text(c.key), T("v2"));
        if (!c.file) {
            EXPECT_FALSE(first);
            EXPECT_FALSE(second);
            EXPECT_FALSE(std::filesystem::exists(Native("lead.ini")));
            continue;
        }
        EXPECT_TRUE(first);
        EXPECT_TRUE(second);
        EXPECT_EQ(Slurp(Native("lead.ini")), c.file);
        EXPECT_EQ(ReadIniValue(File("lead.ini"), Text(c.section), Text(c.key), T("default")), T("v2"));
        ASSERT_TRUE(RemoveIniEntry(File("lead.ini"), Text(c.section), Text(c.key)));
        EXPECT_EQ(ReadIniValue(File("lead.ini"), Text(c.section), Text(c.key), T("default")), T("default"));
    }
}

// A file written elsewhere with a lone lead byte before "=" or "]" reads as its bytes say.
TEST_F(IniTest, LoneLeadBytesInAFileDoNotHideItsStructure) {
    Spit(Native("hand.ini"), "[a\x81\x7F]\r\nk\x81=1\r\n\x81\x3D=2\r\n[b]\r\nk=3\r\n");
    EXPECT_EQ(ReadIniValue(File("hand.ini"), Gbk("a\x81\x7F"), Gbk("k\x81")), T("1"));
    EXPECT_EQ(ReadIniValue(File("hand.ini"), Gbk("a\x81\x7F"), Gbk("\x81")), T("=2"));
    EXPECT_EQ(ReadIniValue(File("hand.ini"), T("b"), T("k")), T("3"));
}

// A zero byte ends a value where it stands; the keys around it read as they are.
TEST_F(IniTest, ValueEndsAtItsFirstZeroByte) {
    Spit(Native("zero.ini"), std::string("[s]\r\n1=v1\r\n3=v3\0x\r\n4= \0\r\n5=a \0b\r\n6=v6\r\n", 37));
    EXPECT_EQ(ReadIniValue(File("zero.ini"), T("s"), T("1")), T("v1"));
    EXPECT_EQ(ReadIniValue(File("zero.ini"), T("s"), T("3")), T("v3"));
    EXPECT_EQ(ReadIniValue(File("zero.ini"), T("s"), T("4"), T("d")), Text());
    EXPECT_EQ(ReadIniValue(File("zero.ini"), T("s"), T("5")), T("a"));
    EXPECT_EQ(ReadIniValue(File("zero.ini"), T("s"), T("6")), T("v6"));
    const auto all = ReadIniSection(File("zero.ini"), T("s"));
    EXPECT_EQ(all, (std::vector<std::pair<Text, Text>>{
                       {T("1"), T("v1")}, {T("3"), T("v3")}, {T("4"), Text()}, {T("5"), T("a")}, {T("6"), T("v6")}}));
}

TEST_F(IniTest, SectionReadAndWrittenWhole) {
    using Entries = std::vector<std::pair<Text, Text>>;
    // A missing file, then a section in the middle of a file kept byte for byte around it.
    ASSERT_TRUE(WriteIniSection(File("whole.ini"), T("lib"), Entries{{T("1"), T("a")}, {T("2"), T("b\r\nc")}}));
    EXPECT_EQ(Slurp(Native("whole.ini")), "[lib]\r\n1=a\r\n2=b\r\n");
    Spit(Native("whole.ini"), "; top\n[x]\n1=keep\n [LIB] \n1=old\n; note\n3=gone\n\n\n[y]\n1=also");
    ASSERT_TRUE(WriteIniSection(File("whole.ini"), T("lib"), Entries{{T("1"), T("n1")}, {T("2"), T("n2")}}));
    EXPECT_EQ(Slurp(Native("whole.ini")), "; top\n[x]\n1=keep\n [LIB] \n1=n1\r\n2=n2\r\n\n\n[y]\n1=also");
    EXPECT_EQ(ReadIniSection(File("whole.ini"), T("Lib")), (Entries{{T("1"), T("n1")}, {T("2"), T("n2")}}));
    // A header on the last line without a break; an empty section.
    Spit(Native("end.ini"), "[a]\r\n1=x\r\n[lib]");
    ASSERT_TRUE(WriteIniSection(File("end.ini"), T("lib"), Entries{{T("1"), T("v")}}));
    EXPECT_EQ(Slurp(Native("end.ini")), "[a]\r\n1=x\r\n[lib]\r\n1=v\r\n");
    ASSERT_TRUE(WriteIniSection(File("end.ini"), T("lib"), Entries{}));
    EXPECT_EQ(Slurp(Native("end.ini")), "[a]\r\n1=x\r\n[lib]\r\n");
    // The first key of a name counts, as for ReadIniValue.
    Spit(Native("dup.ini"), "[s]\r\nk=1\r\nK=2\r\nj=3\r\n");
    EXPECT_EQ(ReadIniSection(File("dup.ini"), T("s")), (Entries{{T("k"), T("1")}, {T("j"), T("3")}}));
    // A name that could not be read back refuses the whole write.
    const std::string before = Slurp(Native("end.ini"));
    EXPECT_FALSE(WriteIniSection(File("end.ini"), T("lib"), Entries{{T("1"), T("v")}, {T("a=b"), T("v")}}));
    EXPECT_FALSE(WriteIniSection(File("end.ini"), Gbk("lib\x81"), Entries{{T("1"), T("v")}}));
    EXPECT_EQ(Slurp(Native("end.ini")), before);
}

// Two processes (two running copies of the program) writing keys into one file at once.
TEST_F(IniTest, WritersInTwoProcessesLoseNoKey) {
    const Text file = File("processes.ini");
    constexpr int kKeys = 100;
    pid_t children[2];
    for (int p = 0; p < 2; ++p) {
        children[p] = ::fork();
        ASSERT_GE(children[p], 0);
        if (children[p] == 0) {
            bool ok = true;
            for (int k = 0; k < kKeys; ++k)
                ok = WriteIniValue(file, T("s"), Text(std::to_string(p * kKeys + k)), Text("v" + std::to_string(k))) && ok;
            ::_exit(ok ? 0 : 1);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const auto all = ReadIniSection(file, T("s"));
    EXPECT_EQ(all.size(), 2u * kKeys);
    for (int p = 0; p < 2; ++p)
        for (int k = 0; k < kKeys; ++k)
            EXPECT_EQ(ReadIniValue(file, T("s"), Text(std::to_string(p * kKeys + k))), Text("v" + std::to_string(k)));
    // The lock file is no saved file: listings leave it out.
    EXPECT_EQ(ListFolder(GetProgramDirectory() + T("\\*.*")), (std::vector<Text>{T("processes.ini")}));
}

}  // namespace
}  // namespace vornel

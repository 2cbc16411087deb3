// The registry store (exact INI bytes, root names, typed values, key trees) and the
// diversion of the page's file chooser.
#include "collect/page/file_dialog_helper.h"
#include "collect/page/registry_access.h"
#include "page_test_support.h"
#include "platform/sys/sys.h"
#include "support/form_cases.h"
#include "support/temp_dir.h"

namespace vornel::test {
namespace {

using collect::FileDialogHelper;
using collect::RegistryAccess;

Bytes StoreBytes() { return ReadFileBytes(RegistryAccess::StoreFile()); }

TEST(RegistryAccess, ValuesRoundTripThroughExactIniBytes) {
    TempDataDir data;
    RegistryAccess r;
    const Text key = T("HKEY_CURRENT_USER\\Software\\Vornel");
    EXPECT_TRUE(r.WriteNumber(key, T("Count"), 42));
    EXPECT_TRUE(r.WriteText(key, T("Name"), T("shop")));
    EXPECT_TRUE(r.WriteMultiText(key, T("Lines"), T("a\r\nb")));
    EXPECT_TRUE(r.WriteBinary(key, Text(), Bytes("\x01\xff", 2)));
    EXPECT_EQ(StoreBytes(), Bytes("[HKEY_CURRENT_USER\\Software]\r\n"
                                  "[HKEY_CURRENT_USER\\Software\\Vornel]\r\n"
                                  "Count=4:2a000000\r\n"
                                  "Name=1:73686f70\r\n"
                                  "Lines=7:6100620000\r\n"
                                  "@=3:01ff\r\n"));
    EXPECT_TRUE(r.WriteNumber(key, T("count"), -1)) << "value names ignore letter case";
    EXPECT_EQ(r.ReadNumber(key, T("COUNT")), -1);
    EXPECT_EQ(r.ReadText(key, T("Name")), T("shop"));
    EXPECT_EQ(r.ReadNumber(key, T("Name")), 0x706f6873) << "the first four bytes whatever the type";
    EXPECT_EQ(r.ReadMultiText(key, T("Lines")), T("a\r\nb\r\n\r\n"));
    EXPECT_EQ(r.ReadBinary(key, Text()), Bytes("\x01\xff", 2));
    int type = -5;
    EXPECT_EQ(r.ReadValue(key, T("Lines"), &type), Bytes("a\0b\0\0", 5));
    EXPECT_EQ(type, RegistryAccess::kMultiText);
    EXPECT_TRUE(r.WriteExpandText(key, T("Path"), T("%HOME%\\x")));
    EXPECT_EQ(r.ReadExpandText(key, T("Path")), T("%HOME%\\x")) << "not expanded";
    EXPECT_EQ(r.ReadText(T("hkey_current_user\\Software\\Vornel"), T("Name")), Text());
    EXPECT_EQ(r.ReadValue(key, T("none"), &type), Bytes());
    EXPECT_EQ(type, RegistryAccess::kMultiText) << "a missing value leaves the type alone";
}

TEST(RegistryAccess, RootNamesAndRootNumbers) {
    TempDataDir data;
    RegistryAccess r;
    struct Case {
        const char* path;
        bool create;
        const char* opened;  // empty: opens nothing
    };
    const Case cases[] = {
        {"HKEY_CURRENT_USER\\A", true, "HKEY_CURRENT_USER\\A"},
        {"HKEY_CURRENT_USER\\a", false, "HKEY_CURRENT_USER\\a"},  // key names ignore letter case
        {"hkey_current_user\\A", true, ""},
        {"HKEY_CURRENT_CONFIG\\B", true, "HKEY_CURRENT_CONFIG\\B"},
        {"hkey_current_config\\B", false, "HKEY_CURRENT_CONFIG\\B"},
        {"HKEY_LOCAL_MACHINE\\C\\D\\", true, "HKEY_LOCAL_MACHINE\\C\\D"},
        {"HKEY_CLASSES_ROOT\\", false, "HKEY_CLASSES_ROOT"},
        {"HKEY_USERS\\E", false, ""},
        {"HKEY_CURRENT_USER", true, ""},
        {"HKEY_OTHER\\A", true, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(r.OpenKey(T(c.path), c.create), T(c.opened)) << c.path;
    // The machine's root lives in the same per-user store.
    EXPECT_TRUE(r.WriteValueUnderRoot(4, T("SOFTWARE\\X"), T("v"), Bytes("on")));
    EXPECT_EQ(r.ReadText(T("HKEY_LOCAL_MACHINE\\SOFTWARE\\X"), T("v")), T("on"));
    EXPECT_TRUE(r.WriteValueUnderRoot(2, T("Y"), T("n"), Bytes("\x05\0\0\0", 4), RegistryAccess::kNumber));
    EXPECT_EQ(r.ReadNumber(T("HKEY_CURRENT_CONFIG\\Y"), T("n")), 5);
    const Bytes before = StoreBytes();
    EXPECT_FALSE(r.WriteValueUnderRoot(0, T("Z"), T("v"), Bytes("x")));
    EXPECT_FALSE(r.WriteValueUnderRoot(6, T("Z"), T("v"), Bytes("x")));
    EXPECT_EQ(StoreBytes(), before) << "a root outside 1 to 5 writes nothing";
}

TEST(RegistryAccess, KeysValuesTypesAndTrees) {
    TempDataDir data;
    RegistryAccess r;
    const Text top = T("HKEY_CURRENT_USER\\T");
    EXPECT_EQ(r.DescribeValueType(top, T("x")), T("REG_NONE - 字节集，值为：0")) << "a key that does not open";
    ASSERT_TRUE(r.WriteNumber(top + T("\\One"), T("n"), 1));
    ASSERT_TRUE(r.WriteText(top + T("\\Two\\Deep"), T("s"), T("x")));
    ASSERT_TRUE(r.WriteText(top, T("s"), T("x")));
    ASSERT_TRUE(r.WriteMultiText(top, T("m"), T("x")));
    std::vector<Text> names{T("before")};
    EXPECT_EQ(r.ListSubKeys(top, names), 2);
    EXPECT_EQ(names, std::vector<Text>({T("before"), T("One"), T("Two")}));
    EXPECT_EQ(r.ListSubKeys(T("HKEY_CURRENT_USER\\None"), names), -1);
    std::vector<Text> values;
    std::vector<Bytes> bytes;
    std::vector<int> types;
    EXPECT_EQ(r.ListValues(top, values, bytes, types), 2);
    EXPECT_EQ(values, std::vector<Text>({T("s"), T("m")}));
    EXPECT_EQ(types, std::vector<int>({1, 7}));
    EXPECT_EQ(r.DescribeValueType(top, T("s")), T("REG_SZ - 字符串值，值为：1"));
    EXPECT_EQ(r.DescribeValueType(top, T("m")), T("REG_MULTI_SZ - 多字符串值，值为：7"));
    EXPECT_EQ(r.DescribeValueType(top + T("\\One"), T("n")), T("REG_DWORD - DWORD，值为：4"));
    EXPECT_EQ(r.DescribeValueType(top, T("absent")), Text());
    EXPECT_EQ(r.DescribeValueType(top + T("\\Two"), T("s")), T("REG_NONE - 字节集，值为：0")) << "a key without values";
    ASSERT_TRUE(r.WriteValue(top, T("odd"), Bytes("z"), 9));
    EXPECT_EQ(r.DescribeValueType(top, T("odd")), Text()) << "a type without a label";
    EXPECT_TRUE(r.Exists(top, T("absent")));
    EXPECT_FALSE(r.Exists(top, T("absent"), true));
    EXPECT_TRUE(r.Exists(top, T("s"), true));
    EXPECT_TRUE(r.FlushKey(top));
    EXPECT_FALSE(r.FlushKey(T("HKEY_CURRENT_USER\\None")));
    EXPECT_FALSE(r.DeleteValue(top, T("absent")));
    EXPECT_TRUE(r.DeleteValue(top, T("odd")));
    EXPECT_FALSE(r.Exists(top, T("odd"), true));
    // Trees.
    const Bytes before = StoreBytes();
    EXPECT_FALSE(r.DeleteKeyTree(top + T("\\")));
    EXPECT_FALSE(r.DeleteKeyTree(T("HKEY_CURRENT_USER")));
    EXPECT_EQ(StoreBytes(), before) << "nothing deleted";
    EXPECT_TRUE(r.DeleteKeyTree(top + T("\\two")));
    EXPECT_TRUE(r.OpenKey(top + T("\\Two\\Deep")).empty());
    EXPECT_FALSE(r.OpenKey(top + T("\\One")).empty());
    EXPECT_FALSE(r.DeleteKeyTree(top + T("\\Two")));
    EXPECT_TRUE(r.DeleteKeyTree(top));
    EXPECT_EQ(StoreBytes(), Bytes());
}

TEST(RegistryAccess, TheSecureRedirectWarningIsOurOwnSetting) {
    TempDataDir data;
    collect::PageScroller::SetSecureRedirectWarning();
    RegistryAccess r;
    const char* tail = "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";
    EXPECT_TRUE(r.Exists(T(std::string("HKEY_CURRENT_USER") + tail), T("WarnOnHTTPSToHTTPRedirect"), true));
    EXPECT_TRUE(r.Exists(T(std::string("HKEY_LOCAL_MACHINE") + tail), T("WarnOnHTTPSToHTTPRedirect"), true));
    collect::PageScroller::SetSecureRedirectWarning(1);
    EXPECT_EQ(r.ReadNumber(T(std::string("HKEY_LOCAL_MACHINE") + tail), T("WarnOnHTTPSToHTTPRedirect")), 1);
    const std::string store = StoreBytes();
    EXPECT_NE(store.find("[HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Internet Settings]\r\n"
                         "WarnOnHTTPSToHTTPRedirect=4:01000000\r\n"),
              std::string::npos)
        << store;
}

TEST(RegistryAccess, NamesTheFileCannotHoldAsTheyAreReadBackWhole) {
    TempDataDir data;
    RegistryAccess r;
    const Text key = T("HKEY_CURRENT_USER\\Names");
    ASSERT_TRUE(r.WriteText(key, Text(), T("default")));
    const char* const names[] = {"@", " x", "x ", "x", "a=b", "[s]", "50%", "%40", "\t", "l\r\nm", "图@"};
    for (const char* name : names) EXPECT_TRUE(r.WriteText(key, T(name), T(std::string("v") + name))) << name;
    for (const char* name : names) {
        EXPECT_EQ(r.ReadText(key, T(name)), T(std::string("v") + name)) << '"' << name << '"';
        EXPECT_TRUE(r.Exists(key, T(name), true)) << name;
    }
    EXPECT_EQ(r.ReadText(key, Text()), T("default")) << "\"@\" is not the default value";
    std::vector<Text> listed;
    std::vector<Bytes> bytes;
    std::vector<int> types;
    ASSERT_EQ(r.ListValues(key, listed, bytes, types), 12);
    EXPECT_EQ(listed.front(), Text());
    for (std::size_t i = 0; i < std::size(names); ++i) EXPECT_EQ(listed[i + 1], T(names[i]));
    EXPECT_TRUE(r.DeleteValue(key, T("@")));
    EXPECT_TRUE(r.DeleteValue(key, T(" x")));
    EXPECT_EQ(r.ReadText(key, T("@")), Text());
    EXPECT_EQ(r.ReadText(key, Text()), T("default"));
    EXPECT_EQ(r.ReadText(key, T("x")), T("vx"));
    EXPECT_EQ(r.ReadText(key, T("x ")), T("vx "));

    // Key paths.
    const char* const keys[] = {"HKEY_CURRENT_USER\\a]b", "HKEY_CURRENT_USER\\a=b\\c", "HKEY_CURRENT_USER\\t ",
                                "HKEY_CURRENT_USER\\p%41", "HKEY_CURRENT_USER\\n\r\n"};
    for (const char* k : keys) EXPECT_TRUE(r.WriteNumber(T(k), T("n"), 7)) << k;
    for (const char* k : keys) EXPECT_EQ(r.ReadNumber(T(k), T("n")), 7) << k;
    EXPECT_TRUE(r.OpenKey(T("HKEY_CURRENT_USER\\t")).empty()) << "the blank is part of the key";
    EXPECT_TRUE(r.OpenKey(T("HKEY_CURRENT_USER\\pA")).empty());
    std::vector<Text> subKeys;
    EXPECT_EQ(r.ListSubKeys(T("HKEY_CURRENT_USER\\a=b"), subKeys), 1);
    EXPECT_EQ(subKeys, std::vector<Text>({T("c")}));
    EXPECT_TRUE(r.DeleteKeyTree(T("HKEY_CURRENT_USER\\a]b")));
    EXPECT_TRUE(r.OpenKey(T("HKEY_CURRENT_USER\\a]b")).empty());
    EXPECT_TRUE(r.DeleteKeyTree(T("HKEY_CURRENT_USER\\a=b")));
    EXPECT_TRUE(r.OpenKey(T("HKEY_CURRENT_USER\\a=b\\c")).empty());
    EXPECT_EQ(r.ReadNumber(T("HKEY_CURRENT_USER\\t "), T("n")), 7);
}

TEST(RegistryAccess, TheStoresOwnLayoutAndItsEscapes) {
    TempDataDir data;
    RegistryAccess r;
    // A store as it was written before names were escaped reads as it always did.
    ASSERT_TRUE(WriteFileBytes(RegistryAccess::StoreFile(), Bytes("[HKEY_CURRENT_USER\\p%41]\r\n"
                                                                   "@=1:64\r\n"
                                                                   "%40=1:6f6c64\r\n"
                                                                   "a=1:61\r\n")));
    const Text key = T("HKEY_CURRENT_USER\\p%41");
    EXPECT_EQ(r.ReadText(key, Text()), T("d"));
    EXPECT_EQ(r.ReadText(key, T("%40")), T("old"));
    EXPECT_EQ(r.ReadText(key, T("@")), Text());
    ASSERT_TRUE(r.WriteText(key, T("@"), T("new")));
    ASSERT_TRUE(r.WriteText(key, T("A "), T("b")));
    ASSERT_TRUE(r.WriteText(T("HKEY_CURRENT_USER\\q]"), T("x"), T("y")));
    EXPECT_EQ(StoreBytes(), Bytes("[HKEY_CURRENT_USER\\p%41]\r\n"
                                  "@=1:64\r\n"
                                  "%2540=%1:6f6c64\r\n"
                                  "a=1:61\r\n"
                                  "%40=%1:6e6577\r\n"
                                  "A%20=%1:62\r\n"
                                  "[%HKEY_CURRENT_USER\\q%5d]\r\n"
                                  "x=1:79\r\n"));
    EXPECT_EQ(r.ReadText(key, T("%40")), T("old"));
    EXPECT_EQ(r.ReadText(key, T("@")), T("new"));
    EXPECT_EQ(r.ReadText(key, T("a")), T("a"));
    EXPECT_EQ(r.ReadText(key, T("a ")), T("b"));
    EXPECT_EQ(r.ReadText(T("HKEY_CURRENT_USER\\Q]"), T("x")), T("y"));
}

// Whether the page's file chooser runs the diversion (its answer) or its own dialog.
std::string Chooser() {
    std::optional<Text> path = ui::TakePageFileChooserPath();
    if (path) return path->ToUtf8();
    return ui::PageFileChooserDiverted() ? "cancelled" : "own";
}

TEST(FileDialogHelper, DivertPauseResumeRemove) {
    FileDialogHelper h;
    const auto answer = [] { return std::optional<Text>(T("/图/a.jpg")); };
    EXPECT_FALSE(h.Divert(T("user32"), T("MessageBoxA"), answer)) << "only the open-file routine";
    EXPECT_FALSE(h.Divert(T("comdlg32"), T("GetOpenFileNameW"), {}));
    EXPECT_FALSE(h.IsDiverted(T("comdlg32"), T("GetOpenFileNameW")));
    EXPECT_EQ(h.RegionBase(T("comdlg32"), T("GetOpenFileNameW")), -1);
    EXPECT_FALSE(h.Pause(T("comdlg32"), T("GetOpenFileNameW")));
    EXPECT_FALSE(h.Resume(T("comdlg32"), T("GetOpenFileNameW")));
    EXPECT_FALSE(h.Remove(T("comdlg32"), T("GetOpenFileNameW")));
    EXPECT_EQ(Chooser(), "own");

    ASSERT_TRUE(h.Divert(T("comdlg32"), T("GetOpenFileNameW"), answer));
    EXPECT_EQ(Chooser(), "/图/a.jpg");
    EXPECT_TRUE(h.IsDiverted(T("COMDLG32.DLL"), T("getopenfilenamew")));
    EXPECT_NE(h.RegionBase(T("comdlg32.dll"), T("GetOpenFileNameW")), -1);
    EXPECT_TRUE(h.Pause(T("comdlg32"), T("GetOpenFileNameW")));
    EXPECT_EQ(Chooser(), "own");
    EXPECT_TRUE(h.Pause(T("comdlg32"), T("GetOpenFileNameW")));
    EXPECT_EQ(Chooser(), "own");
    EXPECT_TRUE(h.Resume(T("comdlg32"), T("GetOpenFileNameW")));
    EXPECT_EQ(Chooser(), "/图/a.jpg");
    EXPECT_TRUE(h.Resume(T("comdlg32"), T("GetOpenFileNameW")));
    EXPECT_EQ(Chooser(), "/图/a.jpg");
    // An upload armed for one click comes first.
    ui::ArmPageFileChooser(T("/armed.jpg"));
    EXPECT_EQ(Chooser(), "/armed.jpg");
    EXPECT_EQ(Chooser(), "/图/a.jpg");
    // Remove takes the name's ending as written: "DLL" in capitals is no "dll", so
    // "COMDLG32.DLL" names "comdlg32.dll.dll", which nothing diverts.
    EXPECT_FALSE(h.Remove(T("COMDLG32.DLL"), T("GetOpenFileNameW")));
    EXPECT_FALSE(h.Remove(T("comdlg32.Dll"), T("GetOpenFileNameW")));
    EXPECT_TRUE(h.IsDiverted(T("comdlg32"), T("GetOpenFileNameW")));
    EXPECT_EQ(Chooser(), "/图/a.jpg");
    EXPECT_TRUE(h.Remove(T("COMDLG32"), T("GetOpenFileNameW")));
    EXPECT_FALSE(h.IsDiverted(T("comdlg32"), T("GetOpenFileNameW")));
    ASSERT_TRUE(h.Divert(T("comdlg32"), T("GetOpenFileNameW"), answer));
    EXPECT_TRUE(h.Remove(T("comdlg32"), T("GetOpenFileNameW")));
    EXPECT_EQ(Chooser(), "own");
    EXPECT_FALSE(h.Remove(T("comdlg32"), T("GetOpenFileNameW")));
    EXPECT_FALSE(h.IsDiverted(T("comdlg32"), T("GetOpenFileNameW")));
}

TEST(FileDialogHelper, ACancellingReplacementAndDestroyingTheObject) {
    {
        FileDialogHelper h;
        ASSERT_TRUE(h.Divert(T("comdlg32.dll"), T("GetOpenFileNameW"), [] { return std::optional<Text>(); }));
        EXPECT_EQ(Chooser(), "cancelled");
        // A second Divert resumes the first replacement.
        h.Pause(T("comdlg32"), T("GetOpenFileNameW"));
        EXPECT_TRUE(h.Divert(T("comdlg32"), T("GetOpenFileNameW"), [] { return std::optional<Text>(T("/b")); }));
        EXPECT_EQ(Chooser(), "cancelled");
    }
    EXPECT_EQ(Chooser(), "own") << "destroying the object removes its diversions";
}

class DivertedUploadTest : public PageTest {};

TEST_F(DivertedUploadTest, APagesFileFieldIsAnsweredByTheDiversion) {
    Serve({{"/form.html", FormFixtureHtml()}});
    Open("/form.html");
    collect::PageDocument doc;
    ASSERT_TRUE(doc.Attach(Viewer().Handle()));
    FileDialogHelper h;
    ASSERT_TRUE(h.Divert(T("comdlg32"), T("GetOpenFileNameW"), [] { return std::optional<Text>(T("/图/主图.jpg")); }));
    EXPECT_TRUE(doc.Click(T("name=up")));
    EXPECT_EQ(doc.GetValue(T("name=up")), T("C:\\fakepath\\主图.jpg"));
}

}  // namespace
}  // namespace vornel::test

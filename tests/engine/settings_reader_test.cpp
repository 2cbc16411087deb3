// SettingsReader: listing the saved settings, filtering, and the cache record a choice
// writes.
#include "engine/settings_reader.h"
#include "engine_test_support.h"

namespace vornel::test {
namespace {

class SettingsReaderTest : public EngineTest {
protected:
    void SetUp() override { ASSERT_TRUE(MakeDirectory(SettingsFolder())); }
    // A saved-settings file with the given values under keys "1", "2", ...
    static void Saved(const char* name, std::vector<const char*> values) {
        const Text path = SettingsFolder() + T("\\") + T(name);
        for (std::size_t i = 0; i < values.size(); ++i)
            ASSERT_TRUE(WriteIniValue(path, T("软件数据"), ValueToText(static_cast<std::int64_t>(i + 1)), T(values[i])));
    }
    static std::vector<std::pair<Text, Text>> Rows(const ui::ControlRef& list) {
        std::vector<std::pair<Text, Text>> rows;
        for (int r = 0; r < list.RowCount(); ++r) rows.emplace_back(list.Cell(r, 0), list.Cell(r, 1));
        return rows;
    }
    // The record of `values` followed by empty values, 71 in all.
    static Bytes Record(std::vector<const char*> values) {
        std::string bytes;
        for (int k = 0; k < 71; ++k)
            bytes += (k < static_cast<int>(values.size()) ? T(values[k]).bytes() : std::string()) + "\r\n";
        return bytes;
    }
    Bytes Cache() const { return d.ReadFile(SettingsCacheFile()); }
};

using RowList = std::vector<std::pair<Text, Text>>;

TEST_F(SettingsReaderTest, ListsEveryFileByNameWithoutItsExtension) {
    Saved("专业单张全屏软件数据2021年3月5日14时7分.ini", {"1920"});
    Saved("基础源码全屏软件数据2021年7月4日.ini", {"1"});
    ASSERT_TRUE(Write(SettingsFolder() + T("\\notes.txt"), "x"));
    ui::WindowRef r = d.Load("SettingsReader");
    EXPECT_EQ(r.Self().Text(), T("软件数据读取器"));
    // In the order of their GBK names.
    EXPECT_EQ(Rows(r["超级列表框1"]), (RowList{{T("1"), T("notes")},
                                          {T("2"), T("基础源码全屏软件数据2021年7月4日")},
                                          {T("3"), T("专业单张全屏软件数据2021年3月5日14时7分")}}));
    EXPECT_FALSE(r["超级列表框2"].Visible());
}

TEST_F(SettingsReaderTest, AMissingFolderGivesAnEmptyList) {
    std::filesystem::remove_all(NativePath(SettingsFolder()));
    ui::WindowRef r = d.Load("SettingsReader");
    EXPECT_EQ(r["超级列表框1"].RowCount(), 0);
}

TEST_F(SettingsReaderTest, FilterIsCaseSensitiveAndKeepsTheFullListsNumbers) {
    for (const char* n : {"a单张.ini", "b源码.ini", "c源码ABC.ini", "d源码abc.ini"}) Saved(n, {"v"});
    ui::WindowRef r = d.Load("SettingsReader");
    ASSERT_TRUE(d.Type(r["编辑框999"], "源码"));
    EXPECT_TRUE(r["超级列表框2"].Visible());
    EXPECT_EQ(Rows(r["超级列表框2"]), (RowList{{T("2"), T("b源码")}, {T("3"), T("c源码ABC")}, {T("4"), T("d源码abc")}}));
    r["编辑框999"].SetText(T("abc"));
    EXPECT_EQ(Rows(r["超级列表框2"]), (RowList{{T("4"), T("d源码abc")}}));
    r["编辑框999"].SetText(Text());
    EXPECT_FALSE(r["超级列表框2"].Visible());
    EXPECT_EQ(r["超级列表框1"].RowCount(), 4);
}

TEST_F(SettingsReaderTest, AChoiceWritesSeventyOneValuesAndKeepsMissingKeysFromTheLastChoice) {
    Saved("a.ini", {"1920", "550", "http://a/1.jpg", "http://shop/1"});
    Saved("b.ini", {"800", "", "http://b/2.jpg"});
    std::vector<const char*> many;
    std::vector<std::string> texts;
    for (int k = 1; k <= 72; ++k) texts.push_back("值" + std::to_string(k));
    for (const auto& t : texts) many.push_back(t.c_str());
    Saved("c.ini", many);
    ui::WindowRef r = d.Load("SettingsReader");
    ASSERT_TRUE(d.DoubleClickRow(r["超级列表框1"], 0));
    EXPECT_EQ(Cache(), Record({"1920", "550", "http://a/1.jpg", "http://shop/1"}));
    ASSERT_TRUE(d.DoubleClickRow(r["超级列表框1"], 1));
    EXPECT_EQ(Cache(), Record({"800", "", "http://b/2.jpg", "http://shop/1"}));
    // Key 72 contributes nothing.
    ASSERT_TRUE(d.DoubleClickRow(r["超级列表框1"], 2));
    many.pop_back();
    EXPECT_EQ(Cache(), Record(many));
    // No row chosen (a double-click below the rows): nothing is loaded, no record written.
    ASSERT_TRUE(DeleteFile(SettingsCacheFile()));
    ASSERT_TRUE(d.DoubleClickRow(r["超级列表框1"], -1));
    EXPECT_FALSE(FileExists(SettingsCacheFile()));
    // The filtered list chooses its own current row.
    r["编辑框999"].SetText(T("b"));
    ASSERT_TRUE(d.DoubleClickRow(r["超级列表框2"], 0));
    EXPECT_EQ(Cache().substr(0, 5), "800\r\n");
}

TEST_F(SettingsReaderTest, AValueOfAnyLengthLoadsWhole) {
    // A long paste (a whole page of code) saved as one value comes back byte for byte; the
    // double-byte characters around the old 10,239-byte limit stay whole.
    std::string longValue;
    while (longValue.size() < 100000) longValue += T("图片").bytes() + "<div>x</div>";
    const std::string shortValue(10238, 'a');
    const Text path = SettingsFolder() + T("\\long.ini");
    ASSERT_TRUE(WriteIniValue(path, T("软件数据"), T("1"), Text(longValue)));
    ASSERT_TRUE(WriteIniValue(path, T("软件数据"), T("2"), Text(shortValue + T("图").bytes())));
    ui::WindowRef r = d.Load("SettingsReader");
    ASSERT_TRUE(d.DoubleClickRow(r["超级列表框1"], 0));
    const std::vector<Text> pieces = SplitText(Text(Cache()), T("\r\n"));
    ASSERT_EQ(pieces.size(), 71u);
    EXPECT_EQ(pieces[0].bytes(), longValue);
    EXPECT_EQ(pieces[1].bytes(), shortValue + T("图").bytes());
}

TEST_F(SettingsReaderTest, ADoubleClickBelowTheRowsLeavesAWaitingGeneratorAsTyped) {
    Saved("源码甲.ini", {"1", "2", "<p>甲</p>"});
    ui::WindowRef g = d.Load("TestPro");
    ShowSourceMode(g);
    g["编辑框8"].SetText(T("typed"));
    ASSERT_TRUE(d.Click(g["按钮11"]));
    ui::WindowRef r = d.Window("SettingsReader");
    d.Advance(300);
    ASSERT_TRUE(d.DoubleClickListAt(r["超级列表框1"], 20, 400));  // far below the one row
    d.Advance(2000);
    EXPECT_EQ(d.Field(g["编辑框8"]), T("typed"));
}

// What GBK cannot hold arrives in a field as its numeric reference (the desktop's edit boxes
// convert typed text so); it goes into the code, the saved file and back whole.
TEST_F(SettingsReaderTest, TypedCharactersOutsideGbkReachTheCodeAndComeBackFromASave) {
    SetClockForTests([] { return DateTime{2026, 12, 27, 10, 0, 0}; });
    const char* typed[] = {"🔥爆款", "\U00020000", "€", "中", "&#128293;"};
    for (const char* utf8 : typed) {
        SCOPED_TRACE(utf8);
        ui::WindowRef g = d.Load("TestPro");
        ShowSourceMode(g);
        const Text value = GbkKeepingReferences(utf8);
        EXPECT_TRUE(IsValidGbk(value.bytes()));
        g["编辑框7"].SetText(T("<p>源码</p>"));
        g["编辑框11"].SetText(value);
        ASSERT_TRUE(d.Click(g["按钮6"]));
        EXPECT_EQ(d.Clipboard(), T("<p>") + value + T("</p>"));
        ASSERT_TRUE(d.Click(g["按钮12"]));
        g["编辑框11"].SetText(Text());
        ASSERT_TRUE(d.Click(g["按钮11"]));
        ui::WindowRef r = d.Window("SettingsReader");
        d.Advance(300);
        ASSERT_TRUE(d.DoubleClickRow(r["超级列表框1"], 0));
        d.Advance(1000);
        EXPECT_EQ(d.Field(g["编辑框11"]), value);
        d.Close(r);
        d.Close(g);
        std::filesystem::remove_all(NativePath(SettingsFolder()));
        ASSERT_TRUE(MakeDirectory(SettingsFolder()));
    }
}

TEST_F(SettingsReaderTest, EveryRecordHasSeventyOneLineEndsAlsoWhenEmpty) {
    std::array<Text, 71> values;
    EXPECT_EQ(SettingsCacheRecord(values).bytes(), Record({}));
    EXPECT_EQ(SplitText(SettingsCacheRecord(values), T("\r\n")).size(), 71u);
}

// A zero byte inside a saved value ends that value; the record keeps its 71 pieces, so the
// waiting window fills every field.
TEST_F(SettingsReaderTest, AZeroByteInASavedValueEndsOnlyThatValue) {
    ASSERT_TRUE(WriteFileBytes(SettingsFolder() + T("\\zero.ini"),
                               T("[软件数据]\r\n").bytes() + std::string("1=v1\r\n2=v2\r\n3=v3\0x\r\n4=v4\r\n", 26)));
    ui::WindowRef r = d.Load("SettingsReader");
    ASSERT_TRUE(d.DoubleClickRow(r["超级列表框1"], 0));
    EXPECT_EQ(Cache(), Record({"v1", "v2", "v3", "v4"}));
    EXPECT_EQ(CrlfPieceCount(ReadExchangeText(SettingsCacheFile())), T("71"));
    // However a value came to be, the record has its 71 pieces.
    std::array<Text, 71> values;
    values[0] = Text(std::string("a\0b", 3));
    values[1] = T("c\r\nd");
    EXPECT_EQ(SplitText(SettingsCacheRecord(values), T("\r\n")).size(), 71u);
    EXPECT_EQ(SettingsCacheRecord(values).bytes().substr(0, 6), "a\r\nc\r\n");
}

TEST_F(SettingsReaderTest, ALoadWaitingInAGeneratorIsFilledByADoubleClick) {
    Saved("专业源码全屏软件数据甲.ini", {"1", "2", "<p>甲</p>"});
    Saved("专业源码全屏软件数据乙.ini", {"3", "4", "<p>乙</p>"});
    ui::WindowRef g = d.Load("TestPro");
    ShowSourceMode(g);
    ASSERT_TRUE(d.Click(g["按钮11"]));
    ui::WindowRef r = d.Window("SettingsReader");
    ASSERT_TRUE(r.IsCreated());
    d.Advance(300);
    ASSERT_TRUE(d.DoubleClickRow(r["超级列表框1"], 0));
    d.Advance(1000);
    EXPECT_EQ(d.Field(g["编辑框8"]), T("1"));
    EXPECT_EQ(d.Field(g["编辑框11"]), T("<p>甲</p>"));
    EXPECT_FALSE(FileExists(SettingsCacheFile()));
    // The timer keeps polling: another file refills the fields within a second.
    ASSERT_TRUE(d.DoubleClickRow(r["超级列表框1"], 1));
    d.Advance(1000);
    EXPECT_EQ(d.Field(g["编辑框9"]), T("4"));
    EXPECT_EQ(d.Field(g["编辑框11"]), T("<p>乙</p>"));
    // 读取数据 while the reader is open deletes the cache and brings the reader forward.
    ASSERT_TRUE(d.DoubleClickRow(r["超级列表框1"], 0));
    ASSERT_TRUE(d.Click(g["按钮11"]));
    EXPECT_FALSE(FileExists(SettingsCacheFile()));
    EXPECT_EQ(d.backend().broughtForward().back(), "SettingsReader");
}

}  // namespace
}  // namespace vornel::test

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
    // No row chosen: the record of the values held.
    ASSERT_TRUE(d.DoubleClickRow(r["超级列表框1"], -1));
    EXPECT_EQ(Cache(), Record(many));
    // The filtered list chooses its own current row.
    r["编辑框999"].SetText(T("b"));
    ASSERT_TRUE(d.DoubleClickRow(r["超级列表框2"], 0));
    EXPECT_EQ(Cache().substr(0, 5), "800\r\n");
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
    Saved("源码甲.ini", {"1", "2", "<p>甲</p>"});
    Saved("源码乙.ini", {"3", "4", "<p>乙</p>"});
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

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/ui/form.h"
#include "platform/ui/resources.h"
#include "ui_test_support.h"

namespace vornel::ui {
namespace {

const Control* Find(const Form& f, const std::string& name) {
    for (auto& c : f.controls)
        if (c.name() == name) return &c;
    return nullptr;
}

std::string Problems(const Form& f) {
    std::string s;
    for (auto& p : f.problems) s += p + "\n";
    return s;
}

TEST(Resources, DemoFormIsEmbeddedByteForByte) {
    std::filesystem::path source =
        std::filesystem::path(__FILE__).parent_path() / "../../../resources/forms/DemoWindow.json";
    std::ifstream in(source, std::ios::binary);
    ASSERT_TRUE(in) << source;
    std::ostringstream disk;
    disk << in.rdbuf();
    const Bytes* embedded = FindResource("forms/DemoWindow.json");
    ASSERT_NE(embedded, nullptr);
    EXPECT_EQ(*embedded, disk.str());
    EXPECT_EQ(FindResource("forms/DemoWindow.json"), embedded);  // the same bytes each time
}

TEST(Resources, EmbeddingConvertsUtf8TemplatesToGbk) {
    const Bytes* sample = FindResource("data/gbk_sample.txt");
    ASSERT_NE(sample, nullptr);
    // "生成并复制" CRLF "tp5", without a final line break, in GBK.
    EXPECT_EQ(*sample, Bytes("\xC9\xFA\xB3\xC9\xB2\xA2\xB8\xB4\xD6\xC6\r\ntp5"));
}

TEST(Resources, MissingNamesAndRunTimeResources) {
    EXPECT_EQ(FindResource("forms/NoSuchWindow.json"), nullptr);
    EXPECT_EQ(FindResource(""), nullptr);
    RegisterResource("test/one.bin", Bytes("a\0b", 3));
    const Bytes* first = FindResource("test/one.bin");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(*first, Bytes("a\0b", 3));
    RegisterResource("test/one.bin", Bytes("new"));
    EXPECT_EQ(*FindResource("test/one.bin"), "new");
    EXPECT_EQ(*first, Bytes("a\0b", 3));  // handed-out bytes stay valid
    auto names = ResourceNames("test/");
    EXPECT_NE(std::find(names.begin(), names.end(), "test/one.bin"), names.end());
    for (auto& n : names) EXPECT_EQ(n.rfind("test/", 0), 0u);
}

TEST(Resources, LazyResourcesAreMadeOnceAtTheirFirstLookup) {
    RegisterResource("test/part.txt", Bytes("part"));
    int made = 0;
    RegisterLazyResource("test/lazy.txt", [&made] {
        ++made;
        // The maker may look up other resources.
        const Bytes* part = FindResource("test/part.txt");
        return part ? *part + "+lazy" : Bytes();
    });
    EXPECT_TRUE(HasResource("test/lazy.txt"));
    EXPECT_EQ(made, 0);  // registering makes nothing
    const Bytes* lazy = FindResource("test/lazy.txt");
    ASSERT_NE(lazy, nullptr);
    EXPECT_EQ(*lazy, "part+lazy");
    EXPECT_EQ(FindResource("test/lazy.txt"), lazy);
    EXPECT_EQ(ResourceView("test/lazy.txt"), "part+lazy");
    EXPECT_EQ(made, 1);

    // A view of a lazy resource makes it; a later registration replaces it, a plain one as a lazy one.
    RegisterLazyResource("test/lazy.txt", [] { return Bytes("second"); });
    EXPECT_EQ(ResourceView("test/lazy.txt"), "second");
    EXPECT_EQ(*lazy, "part+lazy");  // handed-out bytes stay valid
    RegisterResource("test/lazy.txt", Bytes("plain"));
    EXPECT_EQ(*FindResource("test/lazy.txt"), "plain");
    RegisterLazyResource("test/lazy.txt", [] { return Bytes("third"); });
    EXPECT_EQ(*FindResource("test/lazy.txt"), "third");

    EXPECT_FALSE(HasResource("test/none.txt"));
    EXPECT_EQ(ResourceView("test/none.txt"), "");
    EXPECT_EQ(ResourceView("forms/DemoWindow.json"), *FindResource("forms/DemoWindow.json"));
}

TEST(Form, DemoWindowLoadsEveryControl) {
    Form f;
    ASSERT_TRUE(LoadForm("DemoWindow", f));
    EXPECT_TRUE(f.problems.empty()) << Problems(f);
    EXPECT_EQ(f.window.Raw("Title").AsText(), T("【Vornel】演示窗口"));
    EXPECT_EQ(f.window.Raw("Left").AsInt(), 100);
    EXPECT_EQ(f.window.Raw("Width").AsInt(), 520);
    EXPECT_EQ(f.window.Raw("Height").AsInt(), 420);

    const Control* edit = Find(f, "编辑框1");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->kind(), Kind::EditBox);
    EXPECT_EQ(edit->nameText(), T("编辑框1"));
    EXPECT_EQ(edit->Raw("Text").AsText(), T("https://img.example.com/sample.jpg"));
    EXPECT_EQ(edit->Raw("Left").AsInt(), 68);
    EXPECT_EQ(edit->Raw("Top").AsInt(), 10);
    EXPECT_EQ(edit->Raw("Width").AsInt(), 300);
    EXPECT_EQ(edit->Raw("Height").AsInt(), 20);
    EXPECT_TRUE(edit->Raw("Visible").AsBool());

    EXPECT_EQ(Find(f, "按钮1")->Raw("Caption").AsText(), T("生成并复制"));
    EXPECT_EQ(Find(f, "透明标签1")->kind(), Kind::TransLabel);

    const Control* combo = Find(f, "组合框1");
    EXPECT_EQ(combo->Raw("Items").AsList(), (TextList{T("默认"), T("-20"), T("-10"), T("自定义")}));
    EXPECT_EQ(combo->Raw("CurrentItem").AsInt(), 0);

    EXPECT_FALSE(Find(f, "编辑框3")->Raw("Visible").AsBool());
    EXPECT_TRUE(Find(f, "单选框1")->Raw("Checked").AsBool());
    EXPECT_FALSE(Find(f, "单选框2")->Raw("Checked").AsBool());
    EXPECT_EQ(Find(f, "颜色选择器1")->Raw("Color").AsInt(), 16751052);
    EXPECT_EQ(Find(f, "时钟1")->Raw("Period").AsInt(), 0);
    EXPECT_EQ(Find(f, "时钟2")->Raw("Period").AsInt(), 1000);
    // A template box keeps its CRLF line breaks exactly.
    EXPECT_EQ(Find(f, "编辑框9")->Raw("Text").AsText(),
              T("<div class=\"J_TWidget\">\r\n<img src=\"tp5\"/>\r\n</div>"));

    const Control* tab = Find(f, "选择夹1");
    EXPECT_EQ(tab->Raw("Pages").AsList(), (TextList{T("绘制"), T("输出")}));
    EXPECT_EQ(tab->Raw("CurrentPage").AsInt(), 0);
    EXPECT_EQ(Find(f, "标签1")->parent, "选择夹1");
    EXPECT_EQ(Find(f, "标签1")->page, 1);

    const Control* list = Find(f, "超级列表框1");
    ASSERT_EQ(list->columns.size(), 3u);
    EXPECT_EQ(list->columns[0], (ListColumn{T("ID"), 40}));
    EXPECT_EQ(list->columns[2], (ListColumn{T("图片链接"), 200}));
    EXPECT_EQ(list->Raw("CurrentItem").AsInt(), -1);

    EXPECT_EQ(Find(f, "通用对话框1")->Raw("Filter").AsText(), T("文本文件(*.txt)|*.txt"));
    EXPECT_EQ(Find(f, "气泡提示框1")->kind(), Kind::QTip);
    const Control* item = Find(f, "删除");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind(), Kind::MenuItem);
    EXPECT_EQ(item->parent, "菜单");
    EXPECT_EQ(item->Raw("Caption").AsText(), T("删除"));
}

TEST(Form, PicturesAndTextsComeFromResources) {
    RegisterResource("pictures/n.png", Bytes("N\0png", 5));
    RegisterResource("pictures/h.png", Bytes("H"));
    RegisterResource("templates/t.html", Bytes("\xC9\xFA\r\nend"));  // GBK bytes as they are
    Form f;
    ASSERT_TRUE(ParseForm(R"({"controls": [
        {"kind": "PicBtn", "name": "首页", "pictures": {"normal": "pictures/n.png", "hover": "pictures/h.png",
                                                       "pressed": "pictures/h.png", "disabled": "pictures/h.png"}},
        {"kind": "PicBox", "name": "图片框1", "picture": "pictures/n.png"},
        {"kind": "EditBox", "name": "编辑框9", "textResource": "templates/t.html"}]})", f));
    EXPECT_TRUE(f.problems.empty()) << Problems(f);
    EXPECT_EQ(Find(f, "首页")->Raw("NormalPicture").AsBytes(), Bytes("N\0png", 5));
    EXPECT_EQ(Find(f, "首页")->Raw("DisabledPicture").AsBytes(), "H");
    EXPECT_EQ(Find(f, "图片框1")->Raw("Picture").AsBytes(), Bytes("N\0png", 5));
    EXPECT_EQ(Find(f, "编辑框9")->Raw("Text").AsText().bytes(), "\xC9\xFA\r\nend");
}

struct BadForm {
    const char* what;
    const char* json;
    bool usable;        // the form still loads
    const char* problem;  // part of the reported problem
    std::size_t controls; // controls kept
};

TEST(Form, DamagedFormsAreReportedNotFatal) {
    const BadForm cases[] = {
        {"damaged JSON", R"({"controls": [)", false, "not a JSON object", 0},
        {"not an object", R"([1, 2])", false, "not a JSON object", 0},
        {"no controls", R"({"window": {}})", false, "no controls", 0},
        {"invalid UTF-8", "{\"controls\": [{\"kind\": \"Label\", \"name\": \"\xC9\xFA\"}]}", false, "not a JSON", 0},
        {"unknown kind", R"({"controls": [{"kind": "Gizmo", "name": "a"}, {"kind": "Label", "name": "b"}]})", true,
         "unknown kind", 1},
        {"no name", R"({"controls": [{"kind": "Label"}]})", true, "no name", 0},
        {"duplicate name", R"({"controls": [{"kind": "Label", "name": "a"}, {"kind": "Button", "name": "a"}]})",
         true, "duplicate name", 1},
        {"unknown parent", R"({"controls": [{"kind": "Label", "name": "a", "parent": "zz"}]})", true,
         "unknown parent", 1},
        {"page out of range",
         R"({"controls": [{"kind": "Tab", "name": "t", "pages": ["x"]}, {"kind": "Label", "name": "a", "parent": "t", "page": 3}]})",
         true, "page out of range", 2},
        {"contains itself",
         R"({"controls": [{"kind": "GroupBox", "name": "a", "parent": "b"}, {"kind": "GroupBox", "name": "b", "parent": "a"}]})",
         true, "contains itself", 2},
        {"missing picture", R"({"controls": [{"kind": "PicBox", "name": "p", "picture": "pictures/none.png"}]})", true,
         "missing picture", 1},
        {"wrong value", R"({"controls": [{"kind": "Timer", "name": "t", "period": "soon"}]})", true, "wrong value", 1},
        {"bad place", R"({"controls": [{"kind": "Label", "name": "a", "place": [1, 2]}]})", true, "place", 1},
        {"unknown property", R"({"controls": [{"kind": "Label", "name": "a", "sparkle": true}]})", true,
         "unknown property Sparkle", 1},
        {"unknown top-level key", R"({"controls": [], "extra": 1})", true, "unknown key extra", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Form f;
        EXPECT_EQ(ParseForm(c.json, f), c.usable);
        EXPECT_NE(Problems(f).find(c.problem), std::string::npos) << Problems(f);
        if (c.usable) {
            EXPECT_EQ(f.controls.size(), c.controls);
        }
    }
}

TEST(Form, BrokenParentLinksAreCut) {
    Form f;
    ASSERT_TRUE(ParseForm(R"({"controls": [{"kind": "GroupBox", "name": "a", "parent": "b"},
                                           {"kind": "GroupBox", "name": "b", "parent": "a"},
                                           {"kind": "Label", "name": "c", "parent": "nowhere"}]})", f));
    EXPECT_TRUE(Find(f, "a")->parent.empty() || Find(f, "b")->parent.empty());
    EXPECT_TRUE(Find(f, "c")->parent.empty());
}

TEST(Form, MissingFormResource) {
    Form f;
    EXPECT_FALSE(LoadForm("NoSuchForm", f));
    EXPECT_FALSE(f.problems.empty());
}

}  // namespace
}  // namespace vornel::ui

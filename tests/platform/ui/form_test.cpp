/*
 * Checks how forms get from JSON text to a Form, and the resource store they draw on. Resources
 * are found by name, some built in, some registered by the tests, some made at first use. LoadForm
 * takes a form by name from a registered reader or a resource; ParseForm reads the text, applies
 * patches and lists problems; ReadFormNames reads a subset. Most form tests turn the result into
 * text with Describe and compare it whole, so the order of properties and problems counts as well.
 * Registrations outlive the test that makes them, so tests use their own names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/ui/form.h"
#include "platform/ui/resources.h"
#include "ui_test_support.h"

namespace vornel::ui {
namespace {

// Returns the first control of that name, or null. The pointer goes into f.controls, so it must
// not be used after the form is read again.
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

// The expected bytes come from the source tree, found by climbing three directories from this
// file, so the test needs that tree at run time. The file is opened in binary mode because
// translated line breaks would hide a difference.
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
    // Compares pointers, not contents: a repeated lookup must not produce a new copy.
    EXPECT_EQ(FindResource("forms/DemoWindow.json"), embedded);  // the same bytes each time
}

// Unlike the form's JSON, which stays byte for byte, this text is stored in another encoding: five
// Chinese characters at two bytes each, CRLF and "tp5" make 15 bytes.
TEST(Resources, EmbeddingConvertsUtf8TemplatesToGbk) {
    const Bytes* sample = FindResource("data/gbk_sample.txt");
    ASSERT_NE(sample, nullptr);
    // "生成并复制" CRLF "tp5", without a final line break, in GBK.
    EXPECT_EQ(*sample, Bytes("\xC9\xFA\xB3\xC9\xB2\xA2\xB8\xB4\xD6\xC6\r\ntp5"));
}

TEST(Resources, MissingNamesAndRunTimeResources) {
    EXPECT_EQ(FindResource("forms/NoSuchWindow.json"), nullptr);
    EXPECT_EQ(FindResource(""), nullptr);
    // The length is given because the data contains a NUL, at which a plain literal would be cut
    // after one byte.
    RegisterResource("test/one.bin", Bytes("a\0b", 3));
    const Bytes* first = FindResource("test/one.bin");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(*first, Bytes("a\0b", 3));
    // Registering a name again replaces what later lookups find, but must not free or overwrite
    // the old bytes, since callers keep the pointers.
    RegisterResource("test/one.bin", Bytes("new"));
    EXPECT_EQ(*FindResource("test/one.bin"), "new");
    EXPECT_EQ(*first, Bytes("a\0b", 3));  // handed-out bytes stay valid
    auto names = ResourceNames("test/");
    EXPECT_NE(std::find(names.begin(), names.end(), "test/one.bin"), names.end());
    // rfind with position 0 matches only at the start, so this tests for the prefix.
    for (auto& n : names) EXPECT_EQ(n.rfind("test/", 0), 0u);
}

TEST(Resources, LazyResourcesAreMadeOnceAtTheirFirstLookup) {
    RegisterResource("test/part.txt", Bytes("part"));
    int made = 0;
    // The maker calls FindResource while a FindResource call is running it, so the store has to
    // allow a nested lookup, for instance by not holding a plain lock while it makes the bytes.
    RegisterLazyResource("test/lazy.txt", [&made] {
        ++made;
        // The maker may look up other resources.
        const Bytes* part = FindResource("test/part.txt");
        return part ? *part + "+lazy" : Bytes();
    });
    // Asking whether the resource exists answers yes without running the maker, as the count of 0
    // shows.
    EXPECT_TRUE(HasResource("test/lazy.txt"));
    EXPECT_EQ(made, 0);  // registering makes nothing
    const Bytes* lazy = FindResource("test/lazy.txt");
    ASSERT_NE(lazy, nullptr);
    EXPECT_EQ(*lazy, "part+lazy");
    EXPECT_EQ(FindResource("test/lazy.txt"), lazy);
    EXPECT_EQ(ResourceView("test/lazy.txt"), "part+lazy");
    // One existence check, two lookups and one view have run the maker once in all.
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
    // A view of a missing name is simply empty, so only HasResource or a null from FindResource
    // tells a missing resource from an empty one.
    EXPECT_EQ(ResourceView("test/none.txt"), "");
    EXPECT_EQ(ResourceView("forms/DemoWindow.json"), *FindResource("forms/DemoWindow.json"));
}

// Walks through the demo form with at least one control for each special rule: hidden and checked
// flags, item lists, list columns, pages, CRLF texts and menu items. An empty problem list is
// required first, because a control with a problem may still be loaded.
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
    // Controls stay in one flat list; nesting is expressed by the parent's name and a page index
    // counted from 0, so page 1 is the tab's second page.
    EXPECT_EQ(Find(f, "标签1")->parent, "选择夹1");
    EXPECT_EQ(Find(f, "标签1")->page, 1);

    const Control* list = Find(f, "超级列表框1");
    ASSERT_EQ(list->columns.size(), 3u);
    EXPECT_EQ(list->columns[0], (ListColumn{T("ID"), 40}));
    EXPECT_EQ(list->columns[2], (ListColumn{T("图片链接"), 200}));
    // A list without rows has no current item, unlike the combo box above, which starts at item 0.
    EXPECT_EQ(list->Raw("CurrentItem").AsInt(), -1);

    EXPECT_EQ(Find(f, "通用对话框1")->Raw("Filter").AsText(), T("文本文件(*.txt)|*.txt"));
    EXPECT_EQ(Find(f, "气泡提示框1")->kind(), Kind::QTip);
    // An item of a menu is a control of its own, whose parent is the menu's name.
    const Control* item = Find(f, "删除");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind(), Kind::MenuItem);
    EXPECT_EQ(item->parent, "菜单");
    EXPECT_EQ(item->Raw("Caption").AsText(), T("删除"));
}

// Picture bytes are copied into the properties whole, including the NUL in the middle. Each key
// under "pictures" becomes a property of its own, so "disabled" fills DisabledPicture. A text
// resource is taken as GBK bytes and not converted again.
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

// Separates two degrees of damage. Text that is no JSON object, or has no list of controls, makes
// ParseForm return false. Anything wrong inside a control is reported and the rest is kept: a
// control of unknown kind, without a name or with a name already used is dropped, while one with a
// bad parent, page, picture or value stays.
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
        // Only a part of the report is compared, so the surrounding wording may change without
        // touching this table.
        EXPECT_NE(Problems(f).find(c.problem), std::string::npos) << Problems(f);
        if (c.usable) {
            EXPECT_EQ(f.controls.size(), c.controls);
        }
    }
}

// A form as one line per control ("Kind name in parent/page: Prop=value ...") and one per
// problem ("! ..."), in the form's order.
std::string Describe(const Form& f) {
    std::string s;
    auto show = [&s](const Control& c) {
        // Properties come out in the order of the container, which the expected texts below rely
        // on: a place reads Height, Left, Top, Width.
        for (const auto& [prop, v] : c.properties()) {
            s += ' ' + prop + '=';
            if (v.IsInt()) s += std::to_string(v.AsInt());
            else if (v.IsBool()) s += v.AsBool() ? "true" : "false";
            else if (v.IsText()) s += '"' + v.AsText().ToUtf8() + '"';
            else if (v.IsBytes()) s += std::to_string(v.AsBytes().size()) + " bytes";
            else if (v.IsList()) {
                s += '[';
                for (const auto& t : v.AsList()) s += t.ToUtf8() + ';';
                s += ']';
            }
        }
        s += '\n';
    };
    // A window without properties gets no line at all, which keeps the expected text of most cases
    // short.
    if (!f.window.properties().empty()) {
        s += "window:";
        show(f.window);
    }
    for (const auto& c : f.controls) {
        s += std::string(KindName(c.kind())) + ' ' + c.name();
        // The page is printed even for a parent without pages, so the item of a menu m reads "in
        // m/-1".
        if (!c.parent.empty()) s += " in " + c.parent + '/' + std::to_string(c.page);
        s += ':';
        show(c);
    }
    for (const auto& p : f.problems) s += "! " + p + '\n';
    return s;
}

struct ReadCase {
    const char* what;
    // A std::string and not a pointer, because some cases contain a NUL that is part of the text
    // under test.
    std::string json;
    bool usable;
    std::string form;  // Describe() of the result
};

std::string Controls(const std::string& list) { return R"({"controls": [)" + list + "]}"; }
// The members follow the kind and the name after a comma, so the argument must not be empty: a
// trailing comma makes the whole form unreadable.
std::string Label(const std::string& members) { return Controls(R"({"kind": "Label", "name": "a", )" + members + "}"); }

// The complete description of a refused text: this one problem and nothing else, so comparing with
// it also proves that no window or control was left in the form.
const std::string kRefused = "! form: not a JSON object\n";

// Fixes how strict the reader is. Any error of syntax or encoding refuses the whole form, wherever
// it stands, while a well-formed value of the wrong type costs only that property. Keys are
// handled in sorted order, so in the sorted-keys case "left": 9 is applied before "place" and is
// overwritten with 1. Property names get a capital first letter, which is why the problems name
// Sparkle and Zeta.
TEST(Form, TheTextIsReadAsJson) {
    // At 100000 levels a reader that calls itself once per bracket could run out of stack. The
    // closed form must be skipped as an unknown property, the open one refused.
    const std::string deep(100000, '[');
    const std::string deepClosed = deep + std::string(100000, ']');
    // Numbers become whole by dropping the fraction: the place [1.9, -2.5, 1e2, true] gives Left
    // 1, Top -2, Width 100, Height 1, and an "enabled" of 0.5 becomes 0 and so false. Beyond 64
    // bits the results are fixed too: 18446744073709551615 wraps to -1, while 1e19 gives the
    // smallest 64-bit number. When a key is repeated, the last value alone counts, so in the
    // picture case "y" is not even looked up.
    const ReadCase cases[] = {
        // Strings and their escapes.
        {"escapes", Label(R"("caption": "q\"b\\s\/n\nt\tr\rb\bf\f")"), true, "Label a: Caption=\"q\"b\\s/n\nt\tr\rb\bf\f\"\n"},
        {"unicode escapes", Controls(R"({"kind": "Label", "name": "\u6807\u7B7e", "\u0063aption": "\u0041\u00e9"})"), true,
         "Label 标签: Caption=\"Aé\"\n"},
        {"surrogate pair", Label(R"("s\ud83d\ude00": true)"), true, "Label a: S😀=true\n! a: unknown property S😀\n"},
        {"lone high surrogate", Label(R"("caption": "\ud83d")"), false, kRefused},
        {"high surrogate before a letter", Label(R"("caption": "\ud83dx")"), false, kRefused},
        {"high surrogate before another escape", Label(R"("caption": "\ud83d\u0041")"), false, kRefused},
        {"lone low surrogate", Label(R"("caption": "\ude00")"), false, kRefused},
        {"short unicode escape", Label(R"("caption": "\u12g4")"), false, kRefused},
        {"unknown escape", Label(R"("caption": "\x41")"), false, kRefused},
        {"control character in a string", Label("\"caption\": \"a\tb\""), false, kRefused},
        {"DEL and four-byte UTF-8 as they are", Label("\"caption\": \"\x7F\xF0\x9F\x98\x80\""), true,
         "Label a: Caption=\"\x7F?\"\n"},
        {"overlong UTF-8", Label("\"caption\": \"\xC0\xAF\""), false, kRefused},
        {"UTF-8 surrogate", Label("\"caption\": \"\xED\xA0\x80\""), false, kRefused},
        {"UTF-8 beyond U+10FFFF", Label("\"caption\": \"\xF4\x90\x80\x80\""), false, kRefused},
        {"UTF-8 cut short", Label("\"caption\": \"\xE4\xB8\""), false, kRefused},
        // Numbers, flags and null.
        {"numbers as places", Label(R"("place": [1.9, -2.5, 1e2, true])"), true,
         "Label a: Height=1 Left=1 Top=-2 Width=100\n"},
        {"numbers beyond 64 bits", Label(R"("place": [18446744073709551615, -9223372036854775809, 1e19, -0])"), true,
         "Label a: Height=0 Left=-1 Top=-9223372036854775808 Width=-9223372036854775808\n"},
        {"numbers and flags as texts and flags", Label(R"("caption": 12.7, "text": false, "visible": 0, "enabled": 0.5)"), true,
         "Label a: Caption=\"12\" Enabled=false Text=\"0\" Visible=false\n"},
        {"null", Label(R"("visible": null)"), true, "Label a:\n! a: wrong value for Visible\n"},
        {"number too big for a double", Label(R"("period": 1e400)"), false, kRefused},
        {"leading zero", Label(R"("period": 01)"), false, kRefused},
        {"bare fraction", Label(R"("period": .5)"), false, kRefused},
        {"fraction without digits", Label(R"("period": 1.)"), false, kRefused},
        {"plus sign", Label(R"("period": +1)"), false, kRefused},
        {"exponent without digits", Label(R"("period": 1e+)"), false, kRefused},
        {"misspelt word", Label(R"("visible": tru)"), false, kRefused},
        // Keys: met in sorted order, the last of the same name kept.
        {"keys in sorted order", Label(R"("zeta": 1, "alpha": 2, "left": 9, "place": [1, 2, 3, 4])"), true,
         "Label a: Alpha=2 Height=4 Left=1 Top=2 Width=3 Zeta=1\n! a: unknown property Alpha\n! a: unknown property Zeta\n"},
        {"the last of a key wins", Controls(R"({"kind": "Gizmo", "name": "x", "caption": "one", "kind": "Label", "caption": "two", "name": "a"})"),
         true, "Label a: Caption=\"two\"\n"},
        {"the window after its controls", R"({"controls": [{"kind": "Timer", "name": "t", "period": "x"}], "window": {"zz": 1}, "b": 1})",
         true, "window: Zz=1\nTimer t:\n! form: unknown key b\n! window: unknown property Zz\n! t: wrong value for Period\n"},
        {"the last controls list wins", R"({"controls": [{"kind": "Label", "name": "a"}], "controls": []})", true, ""},
        {"pictures in sorted order", Controls(R"({"kind": "PicBtn", "name": "p", "pictures": {"pressed": "x", "hover": "y", "hover": "z"}})"),
         true, "PicBtn p: HoverPicture=0 bytes PressedPicture=0 bytes\n! p: missing picture resource z\n! p: missing picture resource x\n"},
        {"menu items of the last list", Controls(R"({"kind": "Menu", "name": "m", "items": ["x"], "items": [{"caption": "C", "name": "n", "name": "o"}]})"),
         true, "Menu m:\nMenuItem o in m/-1: Caption=\"C\"\n"},
        // Nesting.
        {"nested lists where texts belong", Label(R"("items": [["x"]], "columns": [["c", 5], {"caption": "d", "width": 6}, ["e"]])"), true,
         "Label a:\n! a: a column is [caption, width]\n! a: items must be a list of texts\n"},
        {"deep nesting", Label("\"sparkle\": " + deepClosed), true, "Label a:\n! a: unknown property Sparkle\n"},
        {"deep nesting left open", Label("\"sparkle\": " + deep), false, kRefused},
        {"nested objects skipped", Controls(R"({"kind": "Label", "name": "a", "caption": {"x": [1, {"y": "}"}]}}, {"kind": "Label", "name": "b"})"),
         true, "Label a:\nLabel b:\n! a: wrong value for Caption\n"},
        // Around the value.
        {"byte order mark and white space", "\xEF\xBB\xBF \t\r\n" + Controls("") + " \n", true, ""},
        {"byte order mark cut short", "\xEF\xBB" + Controls(""), false, kRefused},
        {"byte order mark after white space", " \xEF\xBB\xBF" + Controls(""), false, kRefused},
        {"trailing garbage", Controls("") + " x", false, kRefused},
        {"two objects", Controls("") + Controls(""), false, kRefused},
        {"trailing comma", Controls(R"({"kind": "Label", "name": "a"},)"), false, kRefused},
        {"trailing comma in an object", Label(R"("caption": "x",)"), false, kRefused},
        {"form feed between members", Label("\f\"caption\": \"x\""), false, kRefused},
        {"a NUL ends the text", Controls("") + std::string(1, '\0') + "x", true, ""},
        {"a NUL in place of a value", R"({"controls": )" + std::string(1, '\0') + "[]}", false, kRefused},
        {"empty text", "", false, kRefused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Form f;
        EXPECT_EQ(ParseForm(c.json, f), c.usable);
        // Compares everything at once, so an extra property, a missing problem or a change in
        // their order fails the case.
        EXPECT_EQ(Describe(f), c.form);
    }
}

TEST(Form, EveryCutOfAFormIsRefused) {
    // The text packs in the places where a cut is easy to miss: the byte order mark, escapes, a
    // surrogate pair, a number with an exponent, a literal word, an escaped quote and a multi-byte
    // character.
    const std::string json = "\xEF\xBB\xBF" + Controls(
        R"({"kind": "Label", "name": "\u6807\ud83d\ude00", "place": [1, -2.5e1, 3, 4], "visible": true, "caption": "中\"x"},)"
        R"({"kind": "Menu", "name": "m", "items": [{"name": "n", "caption": "c"}], "enabled": null})");
    Form whole;
    // The uncut text must be readable, or the refusals below would prove nothing. Its three
    // controls are the label, the menu and the menu's item.
    ASSERT_TRUE(ParseForm(json, whole));
    EXPECT_EQ(whole.controls.size(), 3u);
    // Starts with the empty text and ends one byte short of the whole, where only the last closing
    // brace is missing.
    for (std::size_t n = 0; n < json.size(); ++n) {
        Form f;
        // The view ends at n but the remaining bytes still follow it in memory, so a reader that
        // looked past the given length would find the rest of the form and accept it.
        EXPECT_FALSE(ParseForm(std::string_view(json).substr(0, n), f)) << n;
        EXPECT_EQ(Describe(f), kRefused) << n;
    }
}

// A tab's hidden pages count against its pages wherever the two keys stand.
TEST(Form, HiddenPagesAreMarkedAfterTheTabsPages) {
    Form f;
    ASSERT_TRUE(ParseForm(R"({"controls": [{"kind": "Tab", "name": "t", "hiddenPages": [2, 0, 7, "x"],
                                            "pages": ["a", "b", "c"]}]})", f));
    // Of the list [2, 0, 7, "x"], the first two mark pages c and a. The 7 and the text are each
    // reported as out of range. In sorted order "hiddenPages" is met before "pages", so the marks
    // can only be set once the pages are known.
    EXPECT_EQ(Find(f, "t")->hiddenPages, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(f.problems, (std::vector<std::string>{"t: hidden page out of range", "t: hidden page out of range"}));
}

TEST(Form, BrokenParentLinksAreCut) {
    Form f;
    ASSERT_TRUE(ParseForm(R"({"controls": [{"kind": "GroupBox", "name": "a", "parent": "b"},
                                           {"kind": "GroupBox", "name": "b", "parent": "a"},
                                           {"kind": "Label", "name": "c", "parent": "nowhere"}]})", f));
    // One cut is enough to open the loop, and the test leaves it to the reader which of the two
    // links goes. Without a cut, following the parents from a would never end.
    EXPECT_TRUE(Find(f, "a")->parent.empty() || Find(f, "b")->parent.empty());
    EXPECT_TRUE(Find(f, "c")->parent.empty());
}

// A form read with patches reads as the form written with the patches made by hand.
TEST(Form, PatchesReadAsIfTheFormHeldThem) {
    // A patch names a control, a member and the new value as JSON text; an empty control name
    // means the window.
    struct Case {
        const char* what;
        std::string json;
        std::vector<FormPatch> patches;
        std::string patched;  // the form with the patches made by hand
        std::vector<std::string> unreadable = {};  // the patches skipped, reported first
    };
    // Two controls share the name "a". A patch reaches the first one, which is also the one kept;
    // the second is dropped as a duplicate in both readings and reported alike.
    const std::string form = R"({"window": {"title": "甲", "place": [0, 0, 300, 200]}, "controls": [)"
                             R"({"kind": "Label", "name": "a", "place": [1, 2, 3, 4], "caption": "x"},)"
                             R"({"kind": "EditBox", "name": "b", "text": "y"},)"
                             R"({"kind": "Label", "name": "a", "caption": "second"}]})";
    // Patches apply in order. In the place case left becomes 7, the whole place [5, 6, 7, 8] then
    // discards that, and top 9 gives [5, 9, 7, 8]. A single number for b, which has no place,
    // changes nothing, and so does a patch for an unknown control; neither is reported. A value
    // such as "1, 2" is not one JSON value, so that patch is skipped and reported.
    const Case cases[] = {
        {"no patch", form, {}, form},
        {"a member replaced and one added", form, {{"a", "caption", R"("新")"}, {"a", "visible", "false"}},
         R"({"window": {"title": "甲", "place": [0, 0, 300, 200]}, "controls": [)"
         R"({"kind": "Label", "name": "a", "place": [1, 2, 3, 4], "caption": "新", "visible": false},)"
         R"({"kind": "EditBox", "name": "b", "text": "y"},)"
         R"({"kind": "Label", "name": "a", "caption": "second"}]})"},
        {"the window's title and one number of its place", form, {{"", "title", R"("乙")"}, {"", "width", "320"}},
         R"({"window": {"title": "乙", "place": [0, 0, 320, 200]}, "controls": [)"
         R"({"kind": "Label", "name": "a", "place": [1, 2, 3, 4], "caption": "x"},)"
         R"({"kind": "EditBox", "name": "b", "text": "y"},)"
         R"({"kind": "Label", "name": "a", "caption": "second"}]})"},
        {"the later of two patches of a member", form, {{"b", "text", R"("1")"}, {"b", "text", R"("2")"}},
         R"({"window": {"title": "甲", "place": [0, 0, 300, 200]}, "controls": [)"
         R"({"kind": "Label", "name": "a", "place": [1, 2, 3, 4], "caption": "x"},)"
         R"({"kind": "EditBox", "name": "b", "text": "2"},)"
         R"({"kind": "Label", "name": "a", "caption": "second"}]})"},
        {"numbers of a place, a whole place dropping those before it", form,
         {{"a", "left", "7"}, {"a", "place", "[5, 6, 7, 8]"}, {"a", "top", "9"}, {"b", "left", "1"}},
         R"({"window": {"title": "甲", "place": [0, 0, 300, 200]}, "controls": [)"
         R"({"kind": "Label", "name": "a", "place": [5, 9, 7, 8], "caption": "x"},)"
         R"({"kind": "EditBox", "name": "b", "text": "y"},)"
         R"({"kind": "Label", "name": "a", "caption": "second"}]})"},
        {"a kind, a text resource and an unknown control", form,
         {{"a", "kind", R"("EditBox")"}, {"b", "textResource", R"("test/patch.txt")"}, {"nowhere", "text", "1"}},
         R"({"window": {"title": "甲", "place": [0, 0, 300, 200]}, "controls": [)"
         R"({"kind": "EditBox", "name": "a", "place": [1, 2, 3, 4], "caption": "x"},)"
         R"({"kind": "EditBox", "name": "b", "text": "y", "textResource": "test/patch.txt"},)"
         R"({"kind": "Label", "name": "a", "caption": "second"}]})"},
        {"a window the form lacks", R"({"controls": []})", {{"", "title", R"("乙")"}},
         R"({"window": {"title": "乙"}, "controls": []})"},
        {"a value that is no JSON", form, {{"b", "text", "\"open"}, {"b", "caption", "1, 2"}},
         R"({"window": {"title": "甲", "place": [0, 0, 300, 200]}, "controls": [)"
         R"({"kind": "Label", "name": "a", "place": [1, 2, 3, 4], "caption": "x"},)"
         R"({"kind": "EditBox", "name": "b", "text": "y"},)"
         R"({"kind": "Label", "name": "a", "caption": "second"}]})",
         {"b: unreadable patch of text", "b: unreadable patch of caption"}},
        {"a damaged form", "{\"controls\": [", {{"a", "caption", "1"}}, "{\"controls\": ["},
    };
    RegisterResource("test/patch.txt", Bytes("from the resource"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form patched, byHand;
        // Both readings must also agree on whether the form is usable, which covers the damaged
        // form: a patch cannot rescue it.
        EXPECT_EQ(ParseForm(c.json, patched, c.patches), ParseForm(c.patched, byHand));
        // Unreadable patches have no counterpart in the form written by hand, so their reports are
        // put in front of its problems, where the patched reading lists them.
        byHand.problems.insert(byHand.problems.begin(), c.unreadable.begin(), c.unreadable.end());
        EXPECT_EQ(Describe(patched), Describe(byHand));
    }
}

// The controls left out for their kind are named with the kind they name.
TEST(Form, ControlsOfNoKindAreNamed) {
    Form f;
    ASSERT_TRUE(ParseForm(Controls(R"({"kind": 3, "name": "a"}, {"kind": "Gizmo", "name": "b"}, {"kind": "Window", "name": "c"},)"
                                   R"({"kind": "Gizmo"}, {"kind": "Label", "name": "d"})"), f));
    using LeftOut = std::pair<std::string, std::optional<Kind>>;
    // A kind that is not a text or not known is recorded without a kind. Window is a known kind
    // but cannot stand among the controls, so it is kept with the entry. The Gizmo without a name
    // does not appear, as there is nothing to name it by.
    EXPECT_EQ(f.leftOut, (std::vector<LeftOut>{{"a", std::nullopt}, {"b", std::nullopt}, {"c", Kind::Window}}));
    EXPECT_EQ(f.controls.size(), 1u);
}

// Reading only the names gives the controls, kinds and edit boxes' texts a whole reading
// gives, and nothing else; it refuses what a whole reading refuses.
TEST(Form, ReadingOnlyTheNamesKeepsKindsNamesAndTheBoxesTexts) {
    RegisterResource("test/names.txt", Bytes("from the resource"));
    const std::string form = R"({"window": {"title": "甲"}, "controls": [)"
                             R"({"kind": "EditBox", "name": "a", "text": "一", "place": [1, 2, 3, 4]},)"
                             R"({"kind": "EditBox", "name": "b", "text": "x", "textResource": "test/names.txt"},)"
                             R"({"kind": "Label", "name": "c", "caption": "丙", "parent": "nowhere"},)"
                             R"({"kind": "Menu", "name": "m", "items": ["item"]}, {"kind": "Gizmo", "name": "g"}]})";
    Form whole, names;
    ASSERT_TRUE(ParseForm(form, whole));
    ASSERT_TRUE(ReadFormNames(form, names));
    // What is absent matters as much: no window title, place or caption of the label, and no
    // report of its unknown parent. The menu's item keeps its caption. For b the text resource
    // wins over the "text" member.
    EXPECT_EQ(Describe(names), "EditBox a: Text=\"一\"\nEditBox b: Text=\"from the resource\"\nLabel c:\nMenu m:\n"
                               "MenuItem item in m/-1: Caption=\"item\"\n! control 4: unknown kind\n");
    ASSERT_EQ(names.controls.size(), whole.controls.size());
    // Compared by index, so both readings must also keep the controls in the same order.
    for (std::size_t i = 0; i < names.controls.size(); ++i) {
        EXPECT_EQ(names.controls[i].kind(), whole.controls[i].kind());
        EXPECT_EQ(names.controls[i].name(), whole.controls[i].name());
    }
    EXPECT_EQ(names.leftOut, whole.leftOut);
    // Both forms still hold the result of an earlier reading, and at first only the whole one has
    // a window. Equal descriptions after a refusal therefore also show that neither keeps its old
    // contents.
    for (const char* refused : {"", "[]", R"({"controls": 3})", R"({"controls": [)"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(ParseForm(refused, whole));
        EXPECT_FALSE(ReadFormNames(refused, names));
        EXPECT_EQ(Describe(names), Describe(whole));
    }
}

// The names-only reading takes an edit box's text from the members the whole reading takes
// it from, however the member is spelt, the last one winning in both.
TEST(Form, ReadingOnlyTheNamesTakesTheBoxTextsAsTheWholeReadingDoes) {
    RegisterResource("test/spelt.txt", Bytes("from the resource"));
    // Covers each source of the text alone, pairs of them in both orders, a box with no text
    // member and a spelling in capitals.
    const char* members[] = {
        R"("text": "一")",
        R"("Text": "二")",
        R"("textResource": "test/spelt.txt")",
        R"("text": "一", "Text": "二")",
        R"("Text": "二", "textResource": "test/spelt.txt")",
        R"("textResource": "test/spelt.txt", "Text": "二")",
        R"("caption": "三")",
        R"("TEXT": "四")",
    };
    for (const char* m : members) {
        SCOPED_TRACE(m);
        const std::string form = Controls(std::string(R"({"kind": "EditBox", "name": "a", )") + m + "}");
        Form whole, names;
        ASSERT_TRUE(ParseForm(form, whole));
        ASSERT_TRUE(ReadFormNames(form, names));
        ASSERT_EQ(whole.controls.size(), 1u);
        ASSERT_EQ(names.controls.size(), 1u);
        // Compares the two readings with each other and not with a fixed text, so a change in
        // which member wins must be made in both.
        EXPECT_EQ(names.controls[0].Raw("Text").AsText(), whole.controls[0].Raw("Text").AsText());
    }
}

// A form read by a registered reader, the newest reader when one registers another meanwhile.
TEST(Form, ARegisteredReaderReadsTheForm) {
    // The resource behind LoadForm is named "forms/", the form's name and ".json". Loading it once
    // before any reader exists shows that it would be found.
    RegisterResource("forms/ReaderTest.json", Bytes(Controls(R"({"kind": "Label", "name": "resource"})")));
    Form f;
    ASSERT_TRUE(LoadForm("ReaderTest", f));
    EXPECT_NE(Find(f, "resource"), nullptr);
    int first = 0;
    // A registered reader takes precedence over the resource of the same form.
    RegisterFormReader("ReaderTest", [&first](Form& form) {
        ++first;
        // The reader replaces itself while it is running, so LoadForm has to keep the running
        // function alive until it returns. Its own result is then discarded and the newer reader
        // is asked, which is why "first" never shows up in the form.
        RegisterFormReader("ReaderTest", [](Form& again) { return ParseForm(Controls(R"({"kind": "Label", "name": "second"})"), again); });
        return ParseForm(Controls(R"({"kind": "Label", "name": "first"})"), form);
    });
    // The first load runs both readers, the second only the newer one, so the counter stays at 1.
    for (int load = 0; load < 2; ++load) {
        ASSERT_TRUE(LoadForm("ReaderTest", f));
        EXPECT_EQ(Find(f, "first"), nullptr);
        EXPECT_NE(Find(f, "second"), nullptr);
    }
    EXPECT_EQ(first, 1);
    RegisterFormReader("ReaderTest", [](Form& form) { return ParseForm("", form); });
    // A reader that fails makes the load fail. The resource still exists but is not used instead,
    // and the controls of the previous load are gone from the form.
    EXPECT_FALSE(LoadForm("ReaderTest", f));
    EXPECT_EQ(Describe(f), kRefused);
}

TEST(Form, MissingFormResource) {
    Form f;
    EXPECT_FALSE(LoadForm("NoSuchForm", f));
    // The failure also leaves a problem in the form, so a caller can report why nothing was
    // loaded.
    EXPECT_FALSE(f.problems.empty());
}

}  // namespace
}  // namespace vornel::ui

// A form page and the element lookup table over it, shared by the headless and the WebEngine
// tests of the page scroller: both backends must give the same answers.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collect/page/page_document.h"
#include "collect/page/page_scroller.h"

namespace vornel::test {

// Text boxes: "2" (a), pw, up (file), dup (d1), dup (d2) with two radio boxes between pw and
// up; then check boxes, submit and reset inputs, two button elements, picture inputs and
// pictures, div, span, list, text area, link and cite elements.
inline const char* FormFixtureHtml() {
    return "<!DOCTYPE html><html><head><title>表单</title></head><body>"
           "<form id=\"f\" action=\"/done.html\">"
           "<input name=\"2\" id=\"u1\" value=\"a\">"
           "<input type=\"password\" name=\"pw\" value=\"b\">"
           "<input type=\"radio\" name=\"r\" id=\"r1\" value=\"r1\">"
           "<input type=\"radio\" name=\"r\" id=\"r2\" value=\"r2\" checked onmousedown=\"this.title='按下'\">"
           "<input type=\"file\" name=\"up\">"
           "<input type=\"TEXT\" name=\"dup\" value=\"d1\">"
           "<input type=\"text\" name=\"dup\" value=\"d2\">"
           "<input type=\"checkbox\" name=\"c1\" checked>"
           "<input type=\"checkbox\" name=\"c2\" title=\"第二\">"
           "<input type=\"submit\" name=\"go\" value=\"提交\">"
           "<input type=\"reset\" name=\"rs\">"
           "<button type=\"button\" name=\"b1\">按</button>"
           "<button name=\"b2\">交</button>"
           "<input type=\"image\" name=\"ib\" src=\"/btn.png\">"
           "<img name=\"p1\" src=\"/pic/one.jpg\" width=\"10\" height=\"20\">"
           "<textarea name=\"ta\" class=\"big\">多行</textarea>"
           "</form>"
           "<div class=\"box\" id=\"d1\">一<span title=\"s\" name=\"sp\">二</span></div><div>三</div>"
           "<ul><li>甲</li><li class=\"l\">乙</li></ul>"
           "<a href=\"/x.html\" id=\"a1\">链</a><a href=\"/y.html\" name=\"a2\">接</a>"
           "<cite id=\"c\">高</cite>"
           "</body></html>";
}

struct LookupCase {
    const char* finder;      // input, image, div, span, li, textarea, link, cite
    const char* types;
    const char* identifier;
    int skip;
    const char* found;       // the element's name, else its text; empty: none
    int position;
};

inline const std::vector<LookupCase>& LookupTable() {
    static const std::vector<LookupCase> cases = {
        // A text match comes first within each candidate: the box named 2 is box 1.
        {"input", "text|password|file", "2", 0, "2", 1},
        {"input", "text|password|file", "pw", 0, "pw", 2},
        // Radio inputs between the text boxes are not counted; the file input is.
        {"input", "text|password|file", "3", 0, "up", 3},
        {"input", "text|password|file", "dup", 0, "dup=d1", 4},
        {"input", "text|password|file", "dup", 1, "dup=d2", 5},
        {"input", "text|password|file", "dup", 2, "", -1},
        // Skip passes the box named 2; the next one is taken by its position all the same.
        {"input", "text|password|file", "2", 1, "pw", 2},
        {"input", "text|password|file", "u1", 0, "2", 1},
        {"input", "text|password|file", "nothing", 0, "", -1},
        {"input", "text|password|file", "6", 0, "", -1},
        // Buttons continue the inputs when the list holds "button".
        {"input", "button|submit|reset", "b1", 0, "b1", 3},
        {"input", "button|submit|reset", "4", 0, "b2", 4},
        {"input", "submit|reset", "b1", 0, "", -1},
        {"input", "radio", "b1", 0, "", -1},
        {"input", "radio", "2", 0, "r", 2},
        {"input", "checkbox", "第二", 0, "c2", 2},
        // Pictures: "src" containing the identifier; "img" continues with "image" listed.
        {"image", "image", "btn", 0, "ib", 1},
        {"image", "image", "one.jpg", 0, "p1", 2},
        {"image", "image", "2", 0, "p1", 2},
        {"image", "submit", "one.jpg", 0, "", -1},
        {"div", "", "box", 0, "一二", 1},
        {"div", "", "三", 0, "三", 2},
        {"div", "", "一二", 0, "一二", 1},
        {"span", "", "s", 0, "sp", 1},
        {"li", "", "乙", 0, "乙", 2},
        {"li", "", "l", 0, "乙", 2},
        {"li", "", "1", 0, "甲", 1},
        {"textarea", "", "ta", 0, "ta", 1},
        {"textarea", "", "big", 0, "ta", 1},
        // A link's href is the whole address it leads to: the attribute as written is none.
        {"link", "", "/y.html", 0, "", -1},
        {"link", "", "a1", 0, "链", 1},
        {"link", "", "接", 0, "a2", 2},
        {"cite", "", "高", 0, "高", 1},
        {"cite", "", "2", 0, "", -1},
    };
    return cases;
}

// The element's name, with its value where several share it; else its text.
inline std::string Describe(collect::PageDocument& reader, const collect::PageObject& e) {
    if (e.empty()) return std::string();
    const std::string name = reader.ElementProperty(e, T("name")).ToUtf8();
    if (name == "dup") return name + "=" + reader.ElementProperty(e, T("value")).ToUtf8();
    return name.empty() ? reader.ElementProperty(e, T("innerText")).ToUtf8() : name;
}

inline collect::PageObject RunFinder(collect::PageScroller& s, const LookupCase& c, int* position) {
    const std::string f = c.finder;
    const Text types = T(c.types), id = T(c.identifier);
    if (f == "input") return s.FindInput(types, id, c.skip, position);
    if (f == "image") return s.FindImage(types, id, c.skip, position);
    if (f == "div") return s.FindDiv(types, id, c.skip, position);
    if (f == "span") return s.FindSpan(types, id, c.skip, position);
    if (f == "li") return s.FindListItem(types, id, c.skip, position);
    if (f == "textarea") return s.FindTextarea(types, id, c.skip, position);
    if (f == "link") return s.FindLink(types, id, c.skip, position);
    return s.FindCite(types, id, c.skip, position);
}

// The scroller must be attached to the form page.
inline void RunLookupTable(collect::PageScroller& s) {
    collect::PageDocument reader;
    for (const LookupCase& c : LookupTable()) {
        SCOPED_TRACE(std::string(c.finder) + " \"" + c.types + "\" \"" + c.identifier + "\" skip " +
                     std::to_string(c.skip));
        int position = 0;
        const collect::PageObject e = RunFinder(s, c, &position);
        EXPECT_EQ(Describe(reader, e), c.found);
        EXPECT_EQ(position, c.position);
        EXPECT_EQ(Describe(reader, RunFinder(s, c, nullptr)), c.found) << "the position is optional";
    }
}

// The form fields by kind: find, read, write, tick, position and information. The scroller
// must be attached to a fresh form page; the page is changed.
inline void RunFieldTable(collect::PageScroller& s) {
    collect::PageDocument reader;
    collect::PageScroller::FieldInfo info;
    // Text boxes: password and file inputs count, the radio inputs between them do not.
    EXPECT_EQ(s.MarkTextBoxes(), 5);
    EXPECT_EQ(Describe(reader, s.FindTextBox(T("pw"))), "pw");
    EXPECT_EQ(s.GetTextBoxText(T("pw")), T("b"));
    EXPECT_EQ(s.GetTextBoxText(T("dup"), 1), T("d2"));
    EXPECT_EQ(s.GetTextBoxText(T("none")), Text());
    EXPECT_EQ(s.TextBoxPosition(T("up")), 3);
    EXPECT_EQ(s.TextBoxPosition(T("dup")), 4);
    EXPECT_EQ(s.TextBoxPosition(T("none")), -1);
    // Position 2 is looked up as an identifier: the box named 2 is the first one.
    ASSERT_TRUE(s.TextBoxInfo(2, info));
    EXPECT_EQ(std::vector<Text>({info.value, info.name, info.id, info.type}),
              std::vector<Text>({T("a"), T("2"), T("u1"), T("text")}));
    ASSERT_TRUE(s.TextBoxInfo(3, info));
    EXPECT_EQ(std::vector<Text>({info.name, info.type}), std::vector<Text>({T("up"), T("file")}));
    EXPECT_FALSE(s.TextBoxInfo(6, info));
    EXPECT_TRUE(info.element.empty());
    EXPECT_TRUE(s.SetTextBoxText(T("dup"), T("新值"), 1));
    EXPECT_FALSE(s.SetTextBoxText(T("none"), T("x")));
    EXPECT_EQ(s.GetTextBoxText(T("dup"), 1), T("新值"));
    EXPECT_EQ(s.GetTextBoxText(T("dup")), T("d1"));
    EXPECT_TRUE(s.FocusTextBox(T("pw")));
    EXPECT_FALSE(s.FocusTextBox(T("none")));

    // Multi-line boxes.
    EXPECT_EQ(s.MarkMultiLineBoxes(), 1);
    EXPECT_EQ(s.GetMultiLineBoxText(T("ta")), T("多行"));
    EXPECT_EQ(s.MultiLineBoxPosition(T("big")), 1);
    EXPECT_EQ(s.MultiLineBoxPosition(T("ta"), 1), -1);
    ASSERT_TRUE(s.MultiLineBoxInfo(1, info));
    EXPECT_EQ(std::vector<Text>({info.value, info.name, info.id}), std::vector<Text>({T("多行"), T("ta"), Text()}));
    EXPECT_TRUE(s.SetMultiLineBoxText(T("ta"), T("两行")));
    EXPECT_EQ(s.GetMultiLineBoxText(T("ta")), T("两行"));
    const auto display = [&](const collect::PageObject& e) {
        return ReplaceText(reader.ElementProperty(e, T("style")), T(" "), Text());
    };
    EXPECT_TRUE(s.HideMultiLineBox(T("ta"), 0, true));
    EXPECT_EQ(display(s.FindMultiLineBox(T("ta"))), T("display:none;"));
    EXPECT_TRUE(s.HideMultiLineBox(T("ta")));
    EXPECT_EQ(display(s.FindMultiLineBox(T("ta"))), Text()) << "hide omitted: shown again";
    EXPECT_TRUE(s.FocusMultiLineBox(T("ta")));

    // Radio boxes.
    EXPECT_EQ(s.MarkRadioBoxes(), 2);
    EXPECT_EQ(reader.ElementProperty(s.FindRadioBox(T("r")), T("id")), T("r1"));
    EXPECT_FALSE(s.IsRadioBoxChecked(T("r")));
    EXPECT_TRUE(s.IsRadioBoxChecked(T("r"), 1));
    EXPECT_EQ(s.RadioBoxPosition(T("r"), 1), 2);
    EXPECT_EQ(s.RadioBoxPosition(T("none")), -1);
    ASSERT_TRUE(s.RadioBoxInfo(1, info));
    EXPECT_EQ(std::vector<Text>({info.title, info.name, info.id, info.type}),
              std::vector<Text>({Text(), T("r"), T("r1"), T("radio")}));
    EXPECT_FALSE(s.CheckRadioBox(T("none")));
    EXPECT_TRUE(s.UncheckRadioBox(T("r2")));
    EXPECT_FALSE(s.IsRadioBoxChecked(T("r2")));
    EXPECT_TRUE(s.CheckRadioBox(T("r1")));
    EXPECT_TRUE(s.IsRadioBoxChecked(T("r1")));
    EXPECT_TRUE(s.HideRadioBox(T("r1"), 0, true));
    EXPECT_EQ(display(s.FindRadioBox(T("r1"))), T("display:none;"));
    EXPECT_TRUE(s.FocusRadioBox(T("r2")));

    // Check boxes.
    EXPECT_EQ(s.MarkCheckBoxes(), 2);
    EXPECT_TRUE(s.IsCheckBoxChecked(T("c1")));
    EXPECT_FALSE(s.IsCheckBoxChecked(T("c2")));
    EXPECT_FALSE(s.IsCheckBoxChecked(T("none")));
    EXPECT_EQ(Describe(reader, s.FindCheckBox(T("2"))), "c2");
}

}  // namespace vornel::test

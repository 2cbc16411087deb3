// A page with every element family of the page scroller's second tier (check boxes, buttons,
// cites, picture buttons, links, pictures, selection boxes, tables, forms, hidden fields,
// div, list and span elements) and the table of answers over it, shared by the headless and
// the WebEngine tests: both backends must give the same answers. Clicks that would leave the
// page are the backends' own tests; the elements clicked here mark themselves
// ("data-clicked") where the page's scripts run.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collect/page/page_document.h"
#include "collect/page/page_scroller.h"

namespace vornel::test {

#define VORNEL_MARK_CLICK " onclick=\"this.setAttribute('data-clicked','1')\""

inline const char* FamilyFixtureHtml() {
    return "<!DOCTYPE html><html><head><meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\"><title>族</title></head><body>"
           "<form id=\"f1\" name=\"first\" action=\"/a.html\" method=\"get\">"
           "<input type=\"hidden\" name=\"h1\" id=\"hid1\" value=\"甲\">"
           "<input type=\"checkbox\" name=\"c1\">"
           "<input type=\"checkbox\" name=\"c2\" title=\"二\">"
           "<input type=\"checkbox\" name=\"c3\">"
           "<input type=\"checkbox\" name=\"3\" id=\"cb4\" checked>"
           "<input type=\"button\" name=\"b1\" id=\"ib1\" title=\"按钮一\" value=\"值一\"" VORNEL_MARK_CLICK ">"
           "<input type=\"submit\" name=\"go\" value=\"提交\">"
           "<button type=\"button\" name=\"b3\" id=\"bb3\">按三</button>"
           "<input type=\"image\" name=\"pb1\" src=\"/pb.png\" title=\"图一\">"
           "<input type=\"hidden\" name=\"h2\" value=\"乙\">"
           "</form>"
           "<form name=\"second\" action=\"/b.html\" method=\"post\"><input name=\"t\" value=\"v\"></form>"
           "<form name=\"2\" id=\"f3\" action=\"/c.html\"></form>"
           "<cite id=\"c1\" class=\"cc\"" VORNEL_MARK_CLICK ">高一</cite><cite title=\"二\">高二</cite>"
           "<img name=\"p1\" src=\"/pic/one.jpg\" width=\"4\" height=\"4\" title=\"图片一\">"
           "<img id=\"p2\" src=\"/pic/two.png\" width=\"5\" height=\"6\">"
           "<a href=\"/x.html\" id=\"a1\">链一</a><a href=\"/y.html\" name=\"a2\" target=\"_blank\">链二</a>"
           "<select name=\"s1\" id=\"sel1\"><option value=\"v1\">一</option><option value=\"v2\" selected>二</option>"
           "<option>三</option></select>"
           "<select name=\"s2\"><option>甲</option></select>"
           "<table id=\"t1\"><tbody><tr><td>11</td><td>12</td></tr><tr><td>21</td><td>22</td><td>23</td></tr></tbody></table>"
           "<table><tbody><tr><th>头</th></tr></tbody></table>"
           "<div class=\"d\" id=\"d1\" title=\"第一\"" VORNEL_MARK_CLICK ">一<span class=\"s\" title=\"跨\" id=\"s1\"" VORNEL_MARK_CLICK ">二</span></div>"
           "<div id=\"d2\">三</div>"
           "<ul><li" VORNEL_MARK_CLICK ">甲</li><li class=\"l\">乙</li></ul>"
           "</body></html>";
}

#undef VORNEL_MARK_CLICK

inline std::vector<Text> Fields(const collect::PageScroller::FieldInfo& i) {
    return {i.text, i.value, i.title, i.name, i.id, i.type, i.href, i.src, i.width, i.height, i.className};
}

// Find, count, read, write, position and information over every family; the clicks that stay
// on the page. The scroller must be attached to a fresh family page; the page is changed.
// The address a path of the page's own site leads to ("/x.html" on the page's scheme, host
// and port), as a link's href property gives it.
inline Text OnSite(collect::PageScroller& s, const std::string& path) {
    const std::string at = s.GetLocation().bytes();
    const std::size_t scheme = at.find("://");
    return Text(at.substr(0, at.find('/', scheme == std::string::npos ? 0 : scheme + 3)) + path);
}

inline void RunFamilyTable(collect::PageScroller& s) {
    collect::PageScroller::FieldInfo info;
    const Text none;
    // Check boxes: "3" is the third box, not the fourth one named 3.
    EXPECT_EQ(s.CheckBoxPosition(T("3")), 3);
    EXPECT_EQ(s.CheckBoxPosition(T("3"), 1), 3) << "a position hit is never skipped";
    EXPECT_EQ(s.CheckBoxPosition(T("cb4")), 4);
    EXPECT_EQ(s.CheckBoxPosition(T("none")), -1);
    ASSERT_TRUE(s.CheckBoxInfo(2, info));
    EXPECT_EQ(Fields(info), std::vector<Text>({none, none, T("二"), T("c2"), none, T("checkbox"), none, none, none, none, none}));
    EXPECT_FALSE(s.CheckBoxInfo(9, info));
    EXPECT_TRUE(info.element.empty());
    EXPECT_EQ(Fields(info), std::vector<Text>(11));
    EXPECT_TRUE(s.CheckCheckBox(T("c1")));
    EXPECT_TRUE(s.IsCheckBoxChecked(T("c1")));
    EXPECT_TRUE(s.UncheckCheckBox(T("cb4")));
    EXPECT_FALSE(s.IsCheckBoxChecked(T("cb4")));
    EXPECT_FALSE(s.CheckCheckBox(T("none")));
    EXPECT_TRUE(s.FocusCheckBox(T("c3")));
    EXPECT_TRUE(s.HideCheckBox(T("c2"), 0, true));
    EXPECT_FALSE(s.HideCheckBox(T("none"), 0, true));

    // Buttons: the inputs, then the button element; an input's caption is its title.
    EXPECT_EQ(s.MarkButtons(), 3);
    EXPECT_EQ(s.ButtonPosition(T("go")), 2);
    EXPECT_EQ(s.ButtonPosition(T("bb3")), 3);
    ASSERT_TRUE(s.ButtonInfo(1, info));
    EXPECT_EQ(std::vector<Text>({info.text, info.name, info.id, info.type}),
              std::vector<Text>({T("按钮一"), T("b1"), T("ib1"), T("button")}));
    ASSERT_TRUE(s.ButtonInfo(3, info));
    EXPECT_EQ(std::vector<Text>({info.text, info.name, info.type}), std::vector<Text>({T("按三"), T("b3"), T("button")}));
    EXPECT_TRUE(s.FocusButton(T("go")));
    EXPECT_TRUE(s.HideButton(T("b3"), 0, true));
    EXPECT_FALSE(s.ClickButton(T("none")));

    // Advanced buttons.
    EXPECT_EQ(s.MarkAdvancedButtons(), 2);
    EXPECT_EQ(s.AdvancedButtonPosition(T("二")), 2);
    EXPECT_EQ(s.AdvancedButtonPosition(T("cc")), 1);
    ASSERT_TRUE(s.AdvancedButtonInfo(2, info));
    EXPECT_EQ(std::vector<Text>({info.text, info.name, info.id}), std::vector<Text>({T("高二"), none, none}));
    EXPECT_EQ(s.GetAdvancedButtonOuterHtml(T("高二")), T("<cite title=\"二\">高二</cite>"));
    EXPECT_TRUE(s.FocusAdvancedButton(T("c1")));
    EXPECT_TRUE(s.HideAdvancedButton(T("高二"), 0, true));

    // Picture buttons.
    EXPECT_EQ(s.MarkPictureButtons(), 1);
    EXPECT_EQ(s.PictureButtonPosition(T("图一")), 1);
    ASSERT_TRUE(s.PictureButtonInfo(1, info));
    EXPECT_EQ(std::vector<Text>({info.title, info.name, info.type}), std::vector<Text>({T("图一"), T("pb1"), T("image")}));
    EXPECT_EQ(s.GetPictureButtonOuterHtml(T("pb1")), T("<input type=\"image\" name=\"pb1\" src=\"/pb.png\" title=\"图一\">"));
    EXPECT_TRUE(s.FocusPictureButton(T("pb1")));
    EXPECT_FALSE(s.FocusPictureButton(T("2")));

    // Links.
    EXPECT_EQ(s.MarkLinkElements(), 2);
    EXPECT_EQ(s.LinkElementPosition(T("链二")), 2);
    ASSERT_TRUE(s.LinkElementInfo(1, info));
    // A link's href is the address it leads to, also for matching; the markup keeps the
    // attribute as written.
    EXPECT_EQ(std::vector<Text>({info.text, info.href, info.name, info.id}),
              std::vector<Text>({T("链一"), OnSite(s, "/x.html"), none, T("a1")}));
    EXPECT_EQ(s.GetLinkElementText(OnSite(s, "/y.html")), T("链二"));
    EXPECT_EQ(s.GetLinkElementText(T("/y.html")), none);
    EXPECT_EQ(s.GetLinkElementText(T("a2")), none) << "a link's name is not compared";
    EXPECT_EQ(s.GetLinkElementOuterHtml(T("a1")), T("<a href=\"/x.html\" id=\"a1\">链一</a>"));
    collect::PageScroller::LinkLists links;
    links.href.push_back(T("before"));
    EXPECT_EQ(s.ListLinkElements(links), 2);
    EXPECT_EQ(links.href, std::vector<Text>({T("before"), OnSite(s, "/x.html"), OnSite(s, "/y.html")}))
        << "appended, not emptied";
    EXPECT_EQ(links.name, std::vector<Text>({none, T("a2")}));
    EXPECT_TRUE(s.FocusLinkElement(T("a1")));
    EXPECT_TRUE(s.HideLinkElement(T("链二"), 0, true));

    // Pictures: the picture input, then every img; "src" containing the identifier matches.
    EXPECT_EQ(s.MarkPictures(), 3);
    EXPECT_EQ(s.PicturePosition(T("two.png")), 3);
    ASSERT_TRUE(s.PictureInfo(2, info));
    EXPECT_EQ(std::vector<Text>({info.src, info.width, info.height, info.title, info.name, info.id}),
              std::vector<Text>({T("/pic/one.jpg"), T("4"), T("4"), T("图片一"), T("p1"), none}));
    collect::PageScroller::ImageLists pictures;
    EXPECT_EQ(s.ListPictures(pictures), 3);
    EXPECT_EQ(pictures.src, std::vector<Text>({T("/pb.png"), T("/pic/one.jpg"), T("/pic/two.png")}));
    EXPECT_EQ(pictures.height, std::vector<Text>({none, T("4"), T("6")}));
    EXPECT_TRUE(s.HidePicture(T("p2"), 0, true));

    // Selection boxes, boxes and options counted from 1.
    EXPECT_EQ(s.MarkSelectionBoxes(), 2);
    EXPECT_EQ(s.GetOptionCount(1), 3);
    EXPECT_EQ(s.GetOptionText(1, 3), T("三"));
    EXPECT_EQ(s.GetOptionValue(1, 1), T("v1"));
    EXPECT_EQ(s.GetOptionValue(1, 3), T("三")) << "an option without a value gives its text";
    EXPECT_EQ(s.GetSelectedIndex(1), 1);
    EXPECT_TRUE(s.SetOptionText(1, 3, T("叁")));
    EXPECT_EQ(s.GetOptionText(1, 3), T("叁"));
    EXPECT_FALSE(s.SetOptionText(1, 4, T("肆")));
    EXPECT_TRUE(s.SetOptionValue(2, 1, T("j")));
    EXPECT_EQ(s.GetOptionValue(2, 1), T("j"));
    EXPECT_TRUE(s.ChooseOptionByPosition(1, 1));
    EXPECT_EQ(s.GetSelectedIndex(1), 0);
    EXPECT_TRUE(s.ChooseOptionByText(1, T("叁")));
    EXPECT_EQ(s.GetSelectedIndex(1), 2);
    EXPECT_FALSE(s.ChooseOptionByText(1, T("无")));
    EXPECT_EQ(s.GetSelectedIndex(1), 2) << "nothing chosen";
    // A box position beyond the boxes leaves the walk's last box as the element: focus and
    // hide act on the last box of the page; the reads give nothing.
    collect::PageScroller::SelectionBoxCall call;
    call.box = 3;
    EXPECT_FALSE(s.OperateSelectionBox(call));
    EXPECT_EQ(call.element.tag(), "select");
    EXPECT_EQ(call.boxCount, 2);
    EXPECT_EQ(s.GetOptionCount(3), 0);
    EXPECT_TRUE(s.FocusSelectionBox(3));
    EXPECT_TRUE(s.HideSelectionBox(3, true));
    collect::PageScroller::SelectionLists hidden;
    s.ListSelectionBoxes(hidden);
    ASSERT_EQ(hidden.outerHtml.size(), 2u);
    EXPECT_EQ(FindText(hidden.outerHtml[0], T("none")), -1);
    const Text last = ReplaceText(hidden.outerHtml[1], T(" "), Text());
    EXPECT_GT(FindText(last, T("name=\"s2\"")), 0);
    EXPECT_GT(FindText(last, T("display:none")), 0) << "the last box is hidden";
    EXPECT_TRUE(s.HideSelectionBox(4));
    EXPECT_TRUE(s.FocusSelectionBox(2));
    collect::PageScroller::SelectionLists boxes;
    EXPECT_EQ(s.ListSelectionBoxes(boxes), 2);
    EXPECT_EQ(boxes.optionCounts, std::vector<int>({3, 1}));
    EXPECT_EQ(boxes.types, std::vector<Text>({T("select-one"), T("select-one")}));
    EXPECT_EQ(boxes.ids, std::vector<Text>({T("sel1"), none}));

    // Tables.
    EXPECT_EQ(s.GetTableCount(), 2);
    EXPECT_EQ(s.GetTableRowCount(1), 2);
    EXPECT_EQ(s.GetRowCellCount(1, 2), 3);
    EXPECT_EQ(s.GetTableCellCount(1), 5);
    EXPECT_EQ(s.GetCellText(1, 2, 3), T("23"));
    EXPECT_EQ(s.GetCellOuterHtml(2, 1, 1), T("<th>头</th>"));
    EXPECT_EQ(s.GetTableText(2), T("头"));
    EXPECT_EQ(s.SetCellText(1, 1, 1, T("壹")), T("真"));
    EXPECT_EQ(s.GetCellText(1, 1, 1), T("壹"));
    EXPECT_EQ(s.SetCellText(1, 9, 1, T("x")), T("假"));
    EXPECT_EQ(s.OperateTable(9, 1), T("0"));
    EXPECT_EQ(s.OperateTable(4, 5), T("0"));
    EXPECT_EQ(s.GetCellText(3, 1, 1), none);

    // Forms: "2" is the second form, not the third one named 2.
    EXPECT_EQ(s.GetFormCount(), 3);
    EXPECT_EQ(s.FormPosition(T("2")), 2);
    EXPECT_EQ(s.FormPosition(T("f3")), 3);
    EXPECT_EQ(s.FormPosition(T("none")), -1);
    Text method(T("x")), action(T("x"));
    EXPECT_TRUE(s.FormInfo(T("second"), &method, &action));
    EXPECT_EQ(std::vector<Text>({method, action}), std::vector<Text>({T("post"), T("/b.html")}));
    EXPECT_FALSE(s.FormInfo(T("none"), &method, &action));
    EXPECT_EQ(std::vector<Text>({method, action}), std::vector<Text>({none, none}));
    EXPECT_EQ(s.GetFormOuterHtml(T("f3")), T("<form name=\"2\" id=\"f3\" action=\"/c.html\"></form>"));

    // Hidden fields.
    EXPECT_EQ(s.CountHiddenFields(), 2);
    EXPECT_EQ(s.HiddenFieldPosition(T("h2")), 2);
    EXPECT_EQ(s.GetHiddenFieldText(T("h1")), T("甲"));
    ASSERT_TRUE(s.HiddenFieldInfo(2, info));
    EXPECT_EQ(std::vector<Text>({info.value, info.name, info.type}), std::vector<Text>({T("乙"), T("h2"), T("hidden")}));
    EXPECT_TRUE(s.SetHiddenFieldText(T("h2"), T("丙")));
    EXPECT_EQ(s.GetHiddenFieldText(T("h2")), T("丙"));
    EXPECT_FALSE(s.SetHiddenFieldText(T("none"), T("x")));

    // Div, list-item and span elements.
    EXPECT_EQ(s.MarkDivElements(), 2);
    EXPECT_EQ(s.DivElementPosition(T("三")), 2);
    EXPECT_EQ(s.DivElementPosition(T("d")), 1);
    ASSERT_TRUE(s.DivElementInfo(1, info));
    EXPECT_EQ(std::vector<Text>({info.className, info.title, info.id}), std::vector<Text>({T("d"), T("第一"), T("d1")}));
    EXPECT_EQ(s.GetDivElementInnerHtml(T("d2")), T("三"));
    EXPECT_TRUE(s.SetDivElementInnerHtml(T("d2"), T("<b>四</b>")));
    EXPECT_EQ(s.GetDivElementOuterHtml(T("d2")), T("<div id=\"d2\"><b>四</b></div>"));
    EXPECT_FALSE(s.HideDivElement(T("none"), 0, true));
    EXPECT_EQ(s.MarkListItemElements(), 2);
    EXPECT_EQ(s.ListItemElementPosition(T("l")), 2);
    EXPECT_EQ(s.GetListItemElementOuterHtml(T("乙")), T("<li class=\"l\">乙</li>"));
    EXPECT_EQ(s.MarkSpanElements(), 1);
    EXPECT_EQ(s.SpanElementPosition(T("跨")), 1);
    ASSERT_TRUE(s.SpanElementInfo(1, info));
    EXPECT_EQ(std::vector<Text>({info.title, info.className, info.text, info.id}),
              std::vector<Text>({T("跨"), T("s"), T("二"), T("s1")}));
    EXPECT_TRUE(s.SetSpanElementInnerHtml(T("s1"), T("贰")));
    EXPECT_EQ(s.GetSpanElementInnerHtml(T("s")), T("贰"));
    EXPECT_TRUE(s.HideSpanElement(T("s1"), 0, true));

    // Plain element access.
    std::vector<collect::PageObject> items = s.GetElementsByTagName(T("LI"));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(s.SetElementOuterHtml(items[1], T("<li id=\"n\">丁</li>")));
    items = s.GetElementsByTagName(T("li"));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(s.GetElementOuterHtml(items[1]), T("<li id=\"n\">丁</li>"));
    EXPECT_TRUE(s.SetElementInnerText(items[1], T("戊")));
    EXPECT_EQ(s.GetElementInnerText(s.GetElementsByTagName(T("li"))[1]), T("戊"));

    // Clicks that stay on the page.
    EXPECT_TRUE(s.ClickButton(T("b1")));
    EXPECT_TRUE(s.ClickAdvancedButton(T("高一")));
    EXPECT_TRUE(s.ClickDivElement(T("d1")));
    EXPECT_TRUE(s.ClickSpanElement(T("s1")));
    EXPECT_TRUE(s.ClickListItemElement(T("甲")));
}

}  // namespace vornel::test

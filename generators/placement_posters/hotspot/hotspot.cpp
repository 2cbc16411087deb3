// Form HotspotTool: address "编辑框1"; "按钮2" tutorial, "按钮3" add an area, "按钮4" the code
// window; the tab "选择夹1" with the canvas "动画框1" and the four handles on page "绘制", the
// list "超级列表框1" and the picture's size "编辑框_宽度" / "编辑框_高度" on page "设置"; the
// status line "标签_提示"; the pop-up menu "菜单" ("内容", "删除").
//
// Form HotspotContentEditor: "编辑框_提示文字", "编辑框_链接地址", the hidden row index
// "编辑框_表项值", "按钮1" confirm.
//
// Form HotspotCodeWindow: the code "编辑框_源码", edition "组合框1", top gap "编辑框_上间距",
// hidden offset "编辑框_偏移" and picture size "编辑框_宽度" / "编辑框_高度", the professional
// preview page "编辑框28" + "编辑框27", the file dialog "通用对话框1"; buttons "按钮2" wrap,
// "按钮4" copy, "按钮7" rebuild, "按钮5" save, "按钮6" open, "按钮3" preview, "按钮8" outline
// removal, "按钮1" tutorial (no action).
#include "generators/placement_posters/hotspot/hotspot.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/addresses.h"
#include "engine/code_replace.h"
#include "engine/edition.h"
#include "engine/family.h"
#include "engine/preview.h"
#include "engine/probe.h"
#include "engine/standard_form.h"
#include "generators/placement_posters/hotspot/sample_table.h"
#include "platform/image/image.h"
#include "platform/net/sample_pictures.h"
#include "platform/skin/skin.h"
#include "platform/sys/sys.h"
#include "platform/ui/ui.h"

namespace vornel::hotspot {
namespace {

// --- HotspotTool's controls ------------------------------------------------------------------

constexpr const char* kAddressField = "编辑框1";
constexpr const char* kTab = "选择夹1";
constexpr const char* kCanvas = "动画框1";
constexpr const char* kList = "超级列表框1";
constexpr const char* kWidthBox = "编辑框_宽度";
constexpr const char* kHeightBox = "编辑框_高度";
constexpr const char* kStatus = "标签_提示";
constexpr const char* kMenu = "菜单";
constexpr const char* kPictureUnreadMessage = "图片载入失败，无法读取这张图片。";
// By handle mode: 1 left edge, 2 top edge, 3 right edge, 4 bottom edge.
constexpr const char* kHandles[] = {"标签左中", "标签上中", "标签右中", "标签下中"};
constexpr int kToolWidth = 1000;
constexpr int kToolHeight = 680;
constexpr int kHandleSize = 5;

// --- HotspotCodeWindow's controls ------------------------------------------------------------

constexpr const char* kCodeBox = "编辑框_源码";
constexpr const char* kEditionCombo = "组合框1";
constexpr const char* kGapBox = "编辑框_上间距";
constexpr const char* kOffsetBox = "编辑框_偏移";
constexpr const char* kDialog = "通用对话框1";
constexpr const char* kEditionOffsets[] = {"-960", "-485", "-685"};

// What the tool knows beyond its controls. It lives as long as the tool's window; the editor
// and the code window reach it through OpenTool() while the window is open.
struct ToolState {
    int current = 0;  // CurrentSpriteId
    int picture = 0;  // PictureSpriteId
    int grabX = 0, grabY = 0;
    int handleMode = 0;
    int lastLeft = 0, lastTop = 0;
    ProbeCounter loads;  // the newest picture load wins
};

std::weak_ptr<ToolState>& OpenToolSlot() {
    static std::weak_ptr<ToolState> slot;  // UI thread only
    return slot;
}

std::shared_ptr<ToolState> OpenTool() {
    if (!ui::IsCreated(kToolWindow)) return nullptr;
    return OpenToolSlot().lock();
}

Text Replace(const Text& text, const char* placeholder, const Text& value, int count) {
    return ReplaceInCode(text, T(placeholder), value, 1, count, false);
}

// The first area row (rows 1 to n - 1) whose id column reads `id`; -1 when none.
int AreaRow(const ui::ControlRef& list, int id) {
    const Text key = ValueToText(id);
    const int n = list.RowCount();
    for (int i = 1; i < n; ++i)
        if (list.Cell(i, 0) == key) return i;
    return -1;
}

Rect SpriteRect(const ui::ControlRef& canvas, int id) {
    return {canvas.SpriteLeft(id), canvas.SpriteTop(id), canvas.SpriteWidth(id), canvas.SpriteHeight(id)};
}

void AddAreaRow(const ui::WindowRef& tool, int id, const Text& tooltip, const Text& link) {
    const ui::ControlRef list = tool[kList];
    const int row = list.InsertRow();
    list.SetCell(row, 0, ValueToText(id));
    list.SetCell(row, 1, tooltip);
    list.SetCell(row, 2, link);
}

void HideHandles(const ui::WindowRef& tool) {
    for (const char* h : kHandles) tool[h].SetVisible(false);
}

// Steps 2 to 9 of a picture load, on the UI thread once the newest load's bytes are in.
void FinishLoad(const ui::WindowRef& tool, ToolState& s, const Bytes& bytes) {
    const ui::ControlRef canvas = tool[kCanvas];
    canvas.DestroyAllSprites();
    tool[kList].ClearRows();
    canvas.SetPicture(Bytes());
    HideHandles(tool);
    s.current = 0;
    s.grabX = s.grabY = 0;
    s.lastLeft = s.lastTop = 0;
    s.current = canvas.CreateSprite(0, 0);
    canvas.SetSpritePicture(s.current, bytes);
    tool[kWidthBox].SetText(ValueToText(canvas.SpriteWidth(s.current)));
    tool[kHeightBox].SetText(ValueToText(canvas.SpriteHeight(s.current)));
    AddAreaRow(tool, s.current, Text(), Text());
    // Bytes that are no picture (or none at all) leave an empty picture sprite: the canvas
    // shows nothing, and the status says the picture could not be read.
    const bool read = canvas.SpriteWidth(s.current) > 0 && canvas.SpriteHeight(s.current) > 0;
    tool[kStatus].SetText(read ? T("图片载入完成....宽度为：") + tool[kWidthBox].Text() + T("；高度为：") +
                                     tool[kHeightBox].Text() + T(" PX")
                               : T(kPictureUnreadMessage));
    s.picture = s.current;
}

class HotspotToolWindow : public ui::WindowHandler {
public:
    void Bind() override {
        OpenToolSlot() = state_;
        OnWindow(ui::Ev::Created, [this] { Create(); });
        OnWindow(ui::Ev::MouseMoved, [this] {
            if (Self().Get("State").AsInt() != 3 && Self().Width() <= kToolWidth) Self().Set("MoveByDrag", true);
        });
        On(kAddressField, ui::Ev::Changed, [this] { LoadPicture(); });
        On("按钮2", ui::Ev::Clicked, [this] { OpenSettingAddress(window(), "MakerSiteAddress", T("/thread-239-1-1.html")); });
        On("按钮3", ui::Ev::Clicked, [this] { AddArea(); });
        On("按钮4", ui::Ev::Clicked, [this] { OpenCodeWindow(); });
        On(kCanvas, ui::Ev::LeftButtonDown, [this](const ui::Event& e) {
            state_->grabX = e.x;
            state_->grabY = e.y;
        });
        On(kCanvas, ui::Ev::SpriteLeftDown, [this](const ui::Event& e) { Select(e.sprite); });
        On(kCanvas, ui::Ev::MouseMoved, [this](const ui::Event& e) { DragAndResize(e.x, e.y, e.sprite); });
        On(kCanvas, ui::Ev::LeftButtonUp, [this] { Release(); });
        // Over an area the right button makes it the current one (its handles and status with
        // it) before the menu opens, so "内容" and "删除" act on the area under the pointer.
        On(kCanvas, ui::Ev::SpriteRightDown, [this](const ui::Event& e) {
            if (e.sprite < 1 || e.sprite == state_->picture) return;
            state_->current = e.sprite;
            PlaceHandles(e.sprite);
            Ctl(kMenu).Popup(ui::GetMouseX(), ui::GetMouseY());
        });
        for (int mode = 1; mode <= 4; ++mode) {
            On(kHandles[mode - 1], ui::Ev::LeftButtonDown, [this, mode] { state_->handleMode = mode; });
            On(kHandles[mode - 1], ui::Ev::LeftButtonUp, [this] { Release(); });
        }
        On("内容", ui::Ev::Selected, [] { ui::LoadWindow(kEditorWindow, false); });
        On("删除", ui::Ev::Selected, [this] { Delete(); });
    }

private:
    ui::ControlRef Canvas() const { return Ctl(kCanvas); }
    void SetStatus(const Text& text) const { Ctl(kStatus).SetText(text); }

    void Create() {
        skin::AttachSkin();
        // LayoutHotspotTool
        Self().SetWidth(kToolWidth);
        Self().SetHeight(kToolHeight);
        const ui::ControlRef tab = Tab(kTab);
        tab.SetWidth(kToolWidth - 4);
        tab.SetHeight(kToolHeight - 56);
        Canvas().SetWidth(tab.Width());
        Canvas().SetHeight(tab.Height());
        Ctl(kStatus).SetTop(tab.Top() + tab.Height());
        Ctl(kStatus).SetWidth(kToolWidth - 10);
    }

    // The worker only fetches; the canvas is rebuilt on the UI thread when the newest load's
    // bytes arrive, so overlapping loads end with one picture sprite and its row 0.
    void LoadPicture() {
        SetStatus(T("正在载入图片，请稍候..."));
        const ProbeTicket ticket = state_->loads.Begin("picture");
        const Text address = Field(kAddressField);
        std::weak_ptr<ToolState> weak = state_;
        StartThread([ticket, address, weak](ui::WindowRef tool) {
            Bytes bytes = FetchPicturePlain(address);
            PostIfCurrent(ticket, [tool, weak, bytes = std::move(bytes)] {
                if (std::shared_ptr<ToolState> s = weak.lock()) FinishLoad(tool, *s, bytes);
            });
        });
    }

    void AddArea() {
        ToolState& s = *state_;
        s.current = Canvas().CreateSprite(kNewAreaSize, kNewAreaSize);
        Canvas().SetSpritePicture(s.current, MakeAreaPicture(kNewAreaSize, kNewAreaSize));
        Canvas().SetSpriteTransparency(s.current, kAreaTransparency);
        AddAreaRow(window(), s.current, Text(), T("#"));
    }

    void Select(int id) {
        ToolState& s = *state_;
        s.current = id;
        s.grabX -= Canvas().SpriteLeft(id);
        s.grabY -= Canvas().SpriteTop(id);
        PlaceHandles(id);
        ShowAreaStatus(id);
    }

    void PlaceHandles(int id) {
        if (id == state_->picture) return;
        if (id < 2) {
            HideHandles(window());
            return;
        }
        const ui::ControlRef canvas = Canvas();
        const std::array<Spot, 4> places = HandlePlaces(SpriteRect(canvas, id));
        // Placed in the order left, bottom, right, top.
        constexpr int kOrder[] = {0, 3, 2, 1};
        for (int i = 0; i < 4; ++i) {
            const ui::ControlRef h = Ctl(kHandles[kOrder[i]]);
            const Spot p = places[static_cast<std::size_t>(i)];
            h.Move(p.left, p.top, kHandleSize, kHandleSize);
            const bool outside = p.left < canvas.Left() || p.left > canvas.Width() || p.top < canvas.Top() ||
                                 p.top > canvas.Height();
            h.SetVisible(!outside);
        }
        ShowAreaStatus(id);
    }

    bool IsArea(int id) const { return id >= 1 && AreaRow(List(kList), id) >= 1; }

    void DragAndResize(int x, int y, int pressed) {
        Self().Set("MoveByDrag", false);
        ToolState& s = *state_;
        if (s.picture == 0 || pressed == -1) return;
        const ui::ControlRef canvas = Canvas();
        if (s.handleMode != 0 && pressed != TextToInt(List(kList).Cell(0, 0))) {
            if (s.current != s.picture && IsArea(s.current)) ResizeCurrentArea(x, y);
            return;
        }
        if (pressed == s.picture) {
            canvas.MoveSprite(s.picture, x - s.grabX, y - s.grabY);
            const int left = canvas.SpriteLeft(s.picture), top = canvas.SpriteTop(s.picture);
            ShiftAreas(left - s.lastLeft, top - s.lastTop);
            s.lastLeft = left;
            s.lastTop = top;
            ShowAreaStatus(s.picture);
        } else if (pressed >= 1 && pressed == s.current) {
            canvas.MoveSprite(pressed, x - s.grabX, y - s.grabY);
            PlaceHandles(pressed);
            ShowAreaStatus(pressed);
        }
    }

    void ResizeCurrentArea(int x, int y) {
        const ToolState& s = *state_;
        const ui::ControlRef canvas = Canvas();
        const Rect before = SpriteRect(canvas, s.current);
        const Rect after = ResizedArea(before, s.handleMode, x, y);
        canvas.SetSpritePicture(s.current, MakeAreaPicture(after.width, after.height));
        if (after.left != before.left || after.top != before.top) canvas.MoveSprite(s.current, after.left, after.top);
        ShowAreaStatus(s.current);
    }

    void ShiftAreas(int dx, int dy) {
        HideHandles(window());
        const ui::ControlRef list = List(kList), canvas = Canvas();
        const int n = list.RowCount();
        for (int i = 1; i < n; ++i) {
            const int id = static_cast<int>(TextToInt(list.Cell(i, 0)));
            canvas.MoveSprite(id, canvas.SpriteLeft(id) + dx, canvas.SpriteTop(id) + dy);
        }
    }

    void Release() {
        state_->handleMode = 0;
        PlaceHandles(state_->current);
    }

    void ShowAreaStatus(int id) const {
        const ToolState& s = *state_;
        if (s.picture == 0) {
            SetStatus(T("点击左上角 背景设置 添加背景图片"));
            return;
        }
        const ui::ControlRef canvas = Canvas();
        const Rect pic = SpriteRect(canvas, s.picture);
        if (id == s.picture) {
            SetStatus(T("背景图尺寸：") + ValueToText(pic.width) + T("×") + ValueToText(pic.height) + T(" PX； 距左：") +
                      ValueToText(pic.left) + T(" PX； 距顶：") + ValueToText(pic.top) + T(" PX；共绘制了：") +
                      ValueToText(canvas.SpriteCount() - 1) + T(" 个热点区"));
            return;
        }
        // An area, or no sprite at all (0 after a press on empty canvas), whose left, top,
        // width and height count as 0.
        const Rect a = SpriteRect(canvas, id);
        const int l = a.left - pic.left, t = a.top - pic.top;
        const ui::ControlRef list = List(kList);
        const int row = AreaRow(list, id);
        const Text link = row >= 1 ? list.Cell(row, 2) : Text();
        SetStatus(T("当前热区坐标：左= ") + ValueToText(l) + T(" px；顶= ") + ValueToText(t) + T(" px；右= ") +
                  ValueToText(l + a.width) + T(" px；底= ") + ValueToText(t + a.height) + T(" px；链接地址：") + link);
    }

    void Delete() {
        ToolState& s = *state_;
        if (s.current == s.picture) {
            SetStatus(T("删除失败，没有选中要操作的热点区"));
            return;
        }
        HideHandles(window());
        const int row = AreaRow(List(kList), s.current);
        if (row < 1) return;
        List(kList).DeleteRow(row);
        Canvas().DestroySprite(s.current);
        SetStatus(T("选中的热点区已删除"));
    }

    void OpenCodeWindow() {
        const ui::WindowRef code = ui::LoadWindow(kCodeWindow, false);
        code[kCodeBox].SetText(BuildImageMapCode(window()));
        code[kWidthBox].SetText(ValueToText(Canvas().SpriteWidth(state_->picture)));
        code[kHeightBox].SetText(ValueToText(Canvas().SpriteHeight(state_->picture)));
    }

    std::shared_ptr<ToolState> state_ = std::make_shared<ToolState>();
};

// --- The area editor -------------------------------------------------------------------------

class HotspotContentEditorWindow : public ui::WindowHandler {
public:
    void Bind() override {
        OnWindow(ui::Ev::Created, [this] { Fill(); });
        On("按钮1", ui::Ev::Clicked, [this] { Confirm(); });
    }

private:
    void Fill() {
        const std::shared_ptr<ToolState> s = OpenTool();
        if (!s) return;
        const ui::ControlRef list = ui::FindWindow(kToolWindow)[kList];
        const int row = AreaRow(list, s->current);
        if (row < 1) return;
        const Text tooltip = list.Cell(row, 1);
        SetField("编辑框_提示文字", tooltip.empty() ? T("输入提示文字") : tooltip);
        SetField("编辑框_链接地址", list.Cell(row, 2));
        SetField("编辑框_表项值", ValueToText(row));
        sprite_ = s->current;
    }

    // The row is looked up again by the sprite the editor was opened for: a delete since then
    // has moved the rows, and an area deleted meanwhile has none.
    void Confirm() {
        const ui::WindowRef tool = ui::FindWindow(kToolWindow);
        if (sprite_ > 0 && OpenTool()) {
            const ui::ControlRef list = tool[kList];
            const int row = AreaRow(list, sprite_);
            if (row >= 1) {
                list.SetCell(row, 1, Field("编辑框_提示文字"));
                list.SetCell(row, 2, Field("编辑框_链接地址"));
                tool[kStatus].SetText(T("选中热区内容修改完成"));
            }
        }
        Close();
    }

    int sprite_ = 0;  // the area the editor shows; 0 when it shows none
};

// --- The code window -------------------------------------------------------------------------

class HotspotCodeWindowHandler : public ui::WindowHandler {
public:
    void Bind() override {
        On(kEditionCombo, ui::Ev::Selected, [this] {
            const int item = Combo(kEditionCombo).CurrentItem();
            if (item >= 0 && item < 3) SetField(kOffsetBox, T(kEditionOffsets[item]));
        });
        On("按钮2", ui::Ev::Clicked, [this] {
            const Text code = WrapImageMap(Combo(kEditionCombo).CurrentItem(), Field(kWidthBox), Field(kHeightBox),
                                           Field(kGapBox), Field(kOffsetBox), Field(kCodeBox));
            SetField(kCodeBox, code);
            ui::SetClipboardText(code);
        });
        On("按钮4", ui::Ev::Clicked, [this] { ui::SetClipboardText(Field(kCodeBox)); });
        // With the tool closed there is nothing to rebuild from: the code stays.
        On("按钮7", ui::Ev::Clicked, [this] {
            if (OpenTool()) SetField(kCodeBox, BuildImageMapCode());
        });
        On("按钮5", ui::Ev::Clicked, [this] { Save(); });
        On("按钮6", ui::Ev::Clicked, [this] { Open(); });
        On("按钮3", ui::Ev::Clicked, [this] {
            ShowPreviewPage(Field("编辑框28") + Field("编辑框27"), Edition(StoreEdition::Pro).marker, Field(kCodeBox));
        });
        On("按钮8", ui::Ev::Clicked, [this] {
            const Text code = Field(kCodeBox);
            if (FindText(code, T("<area shape=")) > 0) SetField(kCodeBox, RemoveAreaOutlines(code));
        });
    }

private:
    void Save() {
        const ui::ControlRef dlg = Ctl(kDialog);
        dlg.Set("Kind", 1);
        if (!dlg.OpenDialog()) return;
        const Text path = CodeFileName(dlg.FileName());
        if (!WriteFileBytes(path, Field(kCodeBox).bytes()))
            ui::ShowMessageBox(window(), T("代码未能保存到“") + path + T("”，请检查该位置是否可写"), ui::kMbOk, T("提示"));
    }

    void Open() {
        const ui::ControlRef dlg = Ctl(kDialog);
        dlg.Set("Kind", 0);
        if (!dlg.OpenDialog()) return;
        const Text path = dlg.FileName();
        if (!FileExists(path) || IsDirectory(path)) {
            ui::ShowMessageBox(window(), T("未能读取“") + path + T("”，代码框保持不变"), ui::kMbOk, T("提示"));
            return;
        }
        SetField(kCodeBox, Text(ReadFileBytes(path)));
    }
};

}  // namespace

Bytes MakeAreaPicture(int width, int height, std::uint32_t fill, std::uint32_t frame) {
    Bitmap b = CreateBlankBitmap(width, height, fill);
    for (int y = 0; y < height; ++y)
        for (int x : {0, 1, width - 2, width - 1}) SetBitmapPixel(b, x, y, frame);
    for (int x = 0; x < width; ++x)
        for (int y : {0, 1, height - 2, height - 1}) SetBitmapPixel(b, x, y, frame);
    return BitmapFileBytes(b);
}

std::array<Spot, 4> HandlePlaces(const Rect& a) {
    const int right = a.left + a.width, bottom = a.top + a.height;
    return {{{a.left - 5, a.top + a.height / 2},
             {a.left + a.width / 2, bottom + 2},
             {right + 2, a.top + a.height / 2 + 2},
             {a.left + a.width / 2, a.top - 2}}};
}

Rect ResizedArea(const Rect& a, int handle, int x, int y) {
    const int right = a.left + a.width, bottom = a.top + a.height;
    Rect r = a;
    switch (handle) {
        case 1: r.left = std::min(x, right - 1); r.width = right - r.left; break;
        case 2: r.top = std::min(y, bottom - 1); r.height = bottom - r.top; break;
        case 3: r.width = std::max(x - a.left, 1); break;
        case 4: r.height = std::max(y - a.top, 1); break;
        default: break;
    }
    return r;
}

Text BuildImageMapCode(int mapNumber) { return BuildImageMapCode(ui::FindWindow(kToolWindow), mapNumber); }

Text BuildImageMapCode(const ui::WindowRef& tool, int mapNumber) {
    const std::shared_ptr<ToolState> s = OpenTool();
    if (!tool.IsCreated() || !s) return Text();
    const ui::ControlRef list = tool[kList], canvas = tool[kCanvas];
    const int n = list.RowCount();
    if (n <= 0) return Text();
    const Rect pic = SpriteRect(canvas, s->picture);
    Text code = T("<img src=\"背景图\" width=\"图宽\" height=\"图高\" usemap=\"#类名\" border=\"0\">\r\n<map name=\"类名\">");
    code = Replace(code, "背景图", tool[kAddressField].Text(), 1);
    code = Replace(code, "图宽", ValueToText(pic.width), 1);
    code = Replace(code, "图高", ValueToText(pic.height), 1);
    const int number = mapNumber > 0 ? mapNumber : static_cast<int>(RandomNumber(1, 90000));
    code = Replace(code, "类名", T("tsmk") + ValueToText(number), 2);
    for (int i = 1; i < n; ++i) {
        const int id = static_cast<int>(TextToInt(list.Cell(i, 0)));
        const Rect a = SpriteRect(canvas, id);
        const int l = a.left - pic.left, t = a.top - pic.top;
        Text line = T("  <area shape=\"rect\" coords=\"左,上,右,下\" href=\"#链接\" target=\"_blank\" alt=\"提示\">");
        line = Replace(line, "左", ValueToText(l), 1);
        line = Replace(line, "上", ValueToText(t), 1);
        line = Replace(line, "右", ValueToText(l + a.width), 1);
        line = Replace(line, "下", ValueToText(t + a.height), 1);
        line = Replace(line, "#链接", list.Cell(i, 2), 1);
        line = Replace(line, "提示", list.Cell(i, 1), 1);
        code += T("\r\n") + line;
    }
    return code + T("\r\n</map>");
}

const Text& TmallHotspotWrapper() {
    static const Text wrapper = EmbeddedTemplate("templates/hotspot/tmall_wrapper.html");
    return wrapper;
}

const Text& TaobaoHotspotWrapper() {
    static const Text wrapper = EmbeddedTemplate("templates/hotspot/taobao_wrapper.html");
    return wrapper;
}

Text WrapImageMap(int edition, const Text& width, const Text& height, const Text& gap, const Text& offset,
                  const Text& content, int suffix) {
    const bool tmall = edition == 0;
    const int twice = tmall ? 2 : 1;
    Text code = tmall ? TmallHotspotWrapper() : TaobaoHotspotWrapper();
    if (!tmall)
        code = Replace(code, "标识", ValueToText(suffix > 0 ? suffix : static_cast<int>(RandomNumber(10000, 999999))), 2);
    // Numbers too large for a whole sum are added as decimals rather than overflowing.
    std::int64_t total = 0;
    const Text totalText = __builtin_add_overflow(TextToInt(height), TextToInt(gap), &total)
                               ? ValueToText(static_cast<double>(TextToInt(height)) + static_cast<double>(TextToInt(gap)))
                               : ValueToText(total);
    code = Replace(code, "总高", totalText, twice);
    code = Replace(code, "宽度", width, twice);
    code = Replace(code, "高度", height, twice);
    code = Replace(code, "距顶", gap, 1);
    code = Replace(code, "偏移", offset, twice);
    return Replace(code, "lumlumqqmark", content, 1);
}

Text CodeFileName(const Text& chosen) {
    const Text ending = T(".txt");
    if (chosen.length() >= ending.length() && ToLowerAscii(RightText(chosen, ending.length())) == ending) return chosen;
    return chosen + ending;
}

}  // namespace vornel::hotspot

namespace vornel {

void RegisterHotspotWindows() {
    using namespace hotspot;
    // The sample picture, for trying the tool offline.
    RegisterFamilyTool(
        kToolWindow, kToolWindow, [] { return std::make_unique<HotspotToolWindow>(); }, samples::kAllPictures);
    // The tool's own windows, which only the tool opens.
    ui::RegisterWindow<HotspotContentEditorWindow>(kEditorWindow, kEditorWindow);
    ui::RegisterWindow<HotspotCodeWindowHandler>(kCodeWindow, kCodeWindow);
}

}  // namespace vornel

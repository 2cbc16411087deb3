// The page scroller's pictures (with capture from the view and re-encoding), selection boxes
// and tables.
#include "collect/page/page_internal.h"
#include "collect/page/page_scroller.h"
#include "platform/image/image.h"
#include "platform/sys/sys.h"

namespace vornel::collect {
namespace {

const char* Extension(int format) {
    switch (format) {
        case 1: return ".bmp";
        case 2: return ".jpg";
        case 3: return ".gif";
        case 4: return ".tiff";
        case 5: return ".png";
        default: return nullptr;
    }
}

}  // namespace

Text PictureFileName(const Text& savePath, int format) {
    const char* ext = Extension(format);
    if (!ext) return savePath;
    const std::string e = ext;
    const std::string& p = savePath.bytes();
    const bool has = p.size() >= e.size() && ToLowerAscii(Text(p.substr(p.size() - e.size()))).bytes() == e;
    return has ? savePath : Text(p + e);
}

bool ConvertImageFormat(const Bytes& image, int format, const Text& savePath, Bytes* out, bool flatten) {
    if (image.size() < 3 || !Extension(format)) return false;
    DecodedImage decoded = DecodeImage(image);
    if (decoded.empty()) return false;
    if (flatten) decoded = FlattenOnWhite(decoded);
    const Bytes encoded = EncodeImage(decoded, static_cast<ImageFormat>(format));
    if (encoded.empty()) return false;
    // A file that cannot be written leaves the result as it is.
    if (!TrimAsciiBlanks(savePath).empty()) WriteFileBytes(PictureFileName(savePath, format), encoded);
    if (out) *out = encoded;
    return true;
}

// --- Capture --------------------------------------------------------------------------------

Bytes PageScroller::CapturePicture(const Text& identifier, int format) {
    const PageObject picture = FindPicture(identifier);
    if (picture.empty()) return Bytes();
    pictureSlot_ = PageAccess::GrabBitmap(picture);
    const Bytes bmp = GetClipboardBitmap();
    if (format == 0 || bmp.empty()) return bmp;
    Bytes converted;
    return ConvertImageFormat(bmp, format, Text(), &converted) ? converted : bmp;
}

Bytes PageScroller::GetClipboardBitmap() {
    Bytes out;
    out.swap(pictureSlot_);
    return out;
}

// --- Pictures -------------------------------------------------------------------------------

PageObject PageScroller::FindPicture(const Text& identifier, int skip) { return FindImage(Text(kImageTypes), identifier, skip); }

bool PageScroller::ClickPicture(const Text& identifier, int skip) { return Call(FindPicture(identifier, skip), "click"); }

int PageScroller::ListPictures(ImageLists& lists) {
    return MarkImages(Text(kImageTypes), Text::FromUtf8("图片"), false, true, &lists);
}

int PageScroller::MarkPictures(bool show) { return MarkImages(Text(kImageTypes), Text::FromUtf8("图片"), show); }

bool PageScroller::PictureInfo(int position, FieldInfo& info) {
    return InfoOf(FindPicture(PositionText(position)), info, {"src", "width", "height", "title", "name", "id"});
}

int PageScroller::PicturePosition(const Text& identifier, int skip) {
    return PositionOf(&PageScroller::FindImage, kImageTypes, identifier, skip);
}

bool PageScroller::HidePicture(const Text& identifier, int skip, bool hide) { return Hide(FindPicture(identifier, skip), hide); }

// --- Selection boxes ------------------------------------------------------------------------

std::vector<PageObject> PageScroller::SelectionBoxes() const {
    if (document_.empty() || !StillShown(*PageAccess::Page(document_))) return {};
    return PageAccess::Elements(PageAccess::DocumentOf(document_), "select");
}

bool PageScroller::OperateSelectionBox(SelectionBoxCall& call) {
    const std::vector<PageObject> boxes = SelectionBoxes();
    // The walk passes every box: when it ends without acting, the element is the last box.
    call.element = boxes.empty() ? PageObject() : boxes.back();
    const auto option = [&](const PageObject& box, int index) {
        const std::vector<PageObject> options = PageAccess::Elements(box, "option");
        return index >= 0 && index < static_cast<int>(options.size()) ? options[static_cast<std::size_t>(index)]
                                                                       : PageObject();
    };
    const auto choose = [&](const PageObject& box, int index) {
        ui::ProcessEvents();
        ui::DelayWithEvents(10);
        const bool written = WriteElement(box, Text("selectedIndex"), ValueToText(index));
        FireElementEvent(box, Text("onchange"));
        return written;
    };
    if (call.code == 10) {
        std::vector<Label> labels;
        for (std::size_t i = 0; call.show && i < boxes.size(); ++i) {
            labels.push_back({boxes[i], Text("selectedIndex"), Text("0")});
            const PageObject first = option(boxes[i], 0);
            if (!first.empty()) {
                labels.push_back({first, Text("text"), Text(Text::FromUtf8("组合框").bytes() + ValueToText(static_cast<int>(i) + 1).bytes())});
            }
        }
        // In document order here: neither write moves an element.
        for (const Label& l : labels) PageAccess::WriteInPlace(l.element, l.name, l.value);
        if (!labels.empty()) DocumentFromWindow(PageAccess::Page(document_)->viewer.Handle(), document_);
        call.boxCount = static_cast<int>(boxes.size());
        return false;
    }
    if (call.box >= 1 && call.box <= static_cast<int>(boxes.size())) {
        const PageObject& box = boxes[static_cast<std::size_t>(call.box - 1)];
        call.element = box;
        switch (call.code) {
            case 0: call.optionCount = static_cast<int>(TextToInt(Read(box, "length"))); return true;
            case 1: call.optionText = Read(option(box, call.option - 1), "text"); return true;
            case 2: return WriteElement(option(box, call.option - 1), Text("text"), call.newText);
            case 3: call.optionValue = Read(option(box, call.option - 1), "value"); return true;
            case 4: return WriteElement(option(box, call.option - 1), Text("value"), call.newValue);
            case 5: call.selectedIndex = static_cast<int>(TextToInt(Read(box, "selectedindex"))); return true;
            case 6: return choose(box, call.option - 1);
            case 7: {
                call.optionCount = static_cast<int>(TextToInt(Read(box, "length")));
                const std::vector<PageObject> options = PageAccess::Elements(box, "option");
                for (std::size_t i = 0; i < options.size(); ++i) {
                    if (Read(options[i], "text") == call.wanted) return choose(box, static_cast<int>(i));
                }
                break;
            }
            default: break;
        }
    }
    call.boxCount = static_cast<int>(boxes.size());
    return false;
}

int PageScroller::ListSelectionBoxes(SelectionLists& lists, bool show) {
    const std::vector<PageObject> boxes = SelectionBoxes();
    for (const PageObject& box : boxes) {
        lists.types.push_back(Read(box, "type"));
        lists.names.push_back(Read(box, "name"));
        lists.ids.push_back(Read(box, "id"));
        lists.optionCounts.push_back(static_cast<int>(TextToInt(Read(box, "length"))));
        lists.outerHtml.push_back(Read(box, "outerhtml"));
    }
    if (show) MarkSelectionBoxes(true);
    return static_cast<int>(boxes.size());
}

namespace {

struct BoxAnswer {
    bool done;
    PageScroller::SelectionBoxCall call;
};

// One selection-box operation; the text is what a write or a choice by text takes.
BoxAnswer Operate(PageScroller& s, int box, int code, int option = 0, const Text& text = Text()) {
    PageScroller::SelectionBoxCall c;
    c.box = box;
    c.code = code;
    c.option = option;
    c.newText = c.newValue = c.wanted = text;
    const bool done = s.OperateSelectionBox(c);
    return {done, std::move(c)};
}

}  // namespace

int PageScroller::MarkSelectionBoxes(bool show) {
    SelectionBoxCall c;
    c.code = 10;
    c.show = show;
    OperateSelectionBox(c);
    return c.boxCount;
}

int PageScroller::GetOptionCount(int box) { return Operate(*this, box, 0).call.optionCount; }
Text PageScroller::GetOptionText(int box, int option) { return Operate(*this, box, 1, option).call.optionText; }
bool PageScroller::SetOptionText(int box, int option, const Text& text) { return Operate(*this, box, 2, option, text).done; }
Text PageScroller::GetOptionValue(int box, int option) { return Operate(*this, box, 3, option).call.optionValue; }
bool PageScroller::SetOptionValue(int box, int option, const Text& value) {
    return Operate(*this, box, 4, option, value).done;
}
int PageScroller::GetSelectedIndex(int box) { return Operate(*this, box, 5).call.selectedIndex; }
bool PageScroller::ChooseOptionByPosition(int box, int option) { return Operate(*this, box, 6, option).done; }
bool PageScroller::ChooseOptionByText(int box, const Text& wanted) { return Operate(*this, box, 7, 0, wanted).done; }
bool PageScroller::FocusSelectionBox(int box) { return Call(Operate(*this, box, 0).call.element, "focus"); }
bool PageScroller::HideSelectionBox(int box, bool hide) { return Hide(Operate(*this, box, 0).call.element, hide); }

// --- Tables ---------------------------------------------------------------------------------

std::vector<PageObject> PageScroller::Tables() const { return BodyElements("table"); }

Text PageScroller::OperateTable(int kind, int table, int row, int cell, const Text& text) {
    const std::vector<PageObject> tables = Tables();
    const auto pick = [](const std::vector<PageObject>& list, int n) {
        return n >= 1 && n <= static_cast<int>(list.size()) ? list[static_cast<std::size_t>(n - 1)] : PageObject();
    };
    const PageObject t = pick(tables, table);
    const std::vector<PageObject> rows = PageAccess::Rows(t);
    const PageObject r = pick(rows, row);
    const PageObject c = pick(PageAccess::Cells(r), cell);
    const auto count = [](std::size_t n) { return ValueToText(static_cast<double>(n)); };
    switch (kind) {
        case 0: return count(tables.size());
        case 1: return Read(t, "outertext");
        case 2: return Read(t, "outerhtml");
        case 3: {
            std::size_t cells = 0;
            for (const PageObject& each : rows) cells += PageAccess::Cells(each).size();
            return count(cells);
        }
        case 4: return count(rows.size());
        case 5: return count(PageAccess::Cells(r).size());
        case 6: return Read(c, "outertext");
        case 7: return Read(c, "outerhtml");
        case 8: return Text::FromUtf8(WriteElement(c, Text("innerText"), text) ? "真" : "假");
        default: return Text("0");
    }
}

int PageScroller::GetTableCount() { return static_cast<int>(TextToNumber(OperateTable(0))); }
Text PageScroller::GetTableText(int table) { return OperateTable(1, table); }
Text PageScroller::GetTableOuterHtml(int table) { return OperateTable(2, table); }
int PageScroller::GetTableRowCount(int table) { return static_cast<int>(TextToNumber(OperateTable(4, table))); }
int PageScroller::GetRowCellCount(int table, int row) { return static_cast<int>(TextToNumber(OperateTable(5, table, row))); }
Text PageScroller::GetCellText(int table, int row, int cell) { return OperateTable(6, table, row, cell); }
Text PageScroller::SetCellText(int table, int row, int cell, const Text& text) {
    return OperateTable(8, table, row, cell, text);
}
Text PageScroller::GetCellOuterHtml(int table, int row, int cell) { return OperateTable(7, table, row, cell); }
int PageScroller::GetTableCellCount(int table) { return static_cast<int>(TextToNumber(OperateTable(3, table))); }

}  // namespace vornel::collect

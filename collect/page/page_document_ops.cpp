// The page document's further operations: values, texts, HTML, check boxes, select boxes
// and tables, over the one search of FindElement and the one property access of PageAccess.
#include <algorithm>

#include "collect/page/page_internal.h"

namespace vornel::collect {
namespace {

constexpr int kPageTimeoutMs = ui::ControlRef::kScriptTimeoutMs;

std::string Lower(const Text& t) { return ToLowerAscii(t).bytes(); }

void Fill(const std::vector<PageObject>& found, std::vector<PageObject>* list) {
    if (list) list->insert(list->end(), found.begin(), found.end());
}

}  // namespace

std::vector<PageObject> PageAccess::Rows(const PageObject& given) {
    const PageObject table = Current(given);
    std::vector<PageObject> rows;
    if (table.empty() || !table.node_ || table.node_->tag != "table") return rows;
    // The table's own rows: those of its head, bodies and foot, or written straight in it.
    const auto take = [&](const ui::PageNode& n) {
        for (const ui::PageNode& c : n.children) {
            if (c.kind == ui::PageNode::Kind::Element && c.tag == "tr") rows.push_back(PageObject(table.page_, table.doc_, &c));
        }
    };
    take(*table.node_);
    for (const ui::PageNode& c : table.node_->children) {
        if (c.kind == ui::PageNode::Kind::Element && (c.tag == "thead" || c.tag == "tbody" || c.tag == "tfoot")) take(c);
    }
    return rows;
}

std::vector<PageObject> PageAccess::Cells(const PageObject& given) {
    const PageObject row = Current(given);
    std::vector<PageObject> cells;
    if (row.empty() || !row.node_) return cells;
    for (const ui::PageNode& c : row.node_->children) {
        if (c.kind == ui::PageNode::Kind::Element && (c.tag == "td" || c.tag == "th")) {
            cells.push_back(PageObject(row.page_, row.doc_, &c));
        }
    }
    return cells;
}

void PageDocument::PageChanged() {
    ResetCaches();
    if (document_.empty() || Stale(document_)) return;
    MarkPageWritten(*document_.page_);
    EnsureAttached();
}

Text PageDocument::UserAgent() {
    EnsureAttached();
    if (document_.empty()) return Text();
    return WithEngine<std::optional<Text>>(viewer_, [](ui::HtmlEngine& e) {
        return e.RunScript(Text("navigator.userAgent"), kPageTimeoutMs);
    }, std::nullopt).value_or(Text());
}

bool PageDocument::LocateElement(const Text& query, PageObject& element, const Text& tag) {
    return FindElement(query, element, tag);
}

int PageDocument::DocumentElements(const PageObject& document, std::vector<PageObject>* list, const Text& tag) {
    if (!document.IsDocument() || Stale(document)) return 0;
    std::string t = Lower(tag);
    if (t.empty()) t = "*";
    const std::vector<PageObject> found = PageAccess::Elements(document, t);
    Fill(found, list);
    return static_cast<int>(found.size());
}

Text PageDocument::Location() {
    EnsureAttached();
    return ElementProperty(document_, Text("location"));
}

Text PageDocument::Domain() {
    // The host of the address, without port or user.
    std::string a = Location().bytes();
    const std::size_t scheme = a.find("://");
    if (scheme == std::string::npos) return Text();
    a = a.substr(scheme + 3);
    a = a.substr(0, a.find_first_of("/?#"));
    if (const std::size_t at = a.rfind('@'); at != std::string::npos) a = a.substr(at + 1);
    if (!a.empty() && a.front() == '[') return Text(a.substr(0, a.find(']') + 1));
    return Text(a.substr(0, a.find(':')));
}

void PageDocument::Navigate(const Text& address) {
    EnsureAttached();
    if (document_.empty()) return;
    viewer_.SetAddress(address);
    ResetCaches();
}

PageObject PageDocument::ElementById(const PageObject& document, const Text& id) {
    if (!document.IsDocument() || Stale(document)) return PageObject();
    for (const PageObject& e : PageAccess::Elements(document, "*")) {
        if (PageAccess::Read(e, "id") == id) return e;
    }
    return PageObject();
}

int PageDocument::ElementsByName(const PageObject& document, const Text& name, std::vector<PageObject>* list) {
    if (list) list->clear();
    if (!document.IsDocument() || Stale(document)) return 0;
    std::vector<PageObject> found;
    for (const PageObject& e : PageAccess::Elements(document, "*")) {
        if (PageAccess::Read(e, "name") == name) found.push_back(e);
    }
    Fill(found, list);
    return static_cast<int>(found.size());
}

int PageDocument::ElementsByTagName(const PageObject& document, const Text& tag, std::vector<PageObject>* list) {
    if (!document.IsDocument() || Stale(document) || tag.empty()) return 0;
    const std::vector<PageObject> found = PageAccess::Elements(document, Lower(tag));
    Fill(found, list);
    return static_cast<int>(found.size());
}

int PageDocument::CountElements(const Text& tag) {
    std::vector<PageObject> list;
    return ElementsByTag(tag, list);
}

void PageDocument::CallMethod(const PageObject& e, const Text& method) {
    if (method.empty()) return;
    PageAccess::Write(e, Text("!" + method.bytes()), Text());
    PageChanged();
}

bool PageDocument::WriteFound(const Text& query, const Text& tag, const char* name, const Text& value) {
    PageObject e;
    return FindElement(query, e, tag) && PageAccess::Write(e, Text(name), value);
}

Text PageDocument::ReadFound(const Text& query, const Text& tag, const char* name) {
    PageObject e;
    return FindElement(query, e, tag) ? ElementProperty(e, Text(name)) : Text();
}

bool PageDocument::SetValue(const Text& query, const Text& value, const Text& tag) {
    return WriteFound(query, tag, "value", value);
}

Text PageDocument::GetValue(const Text& query, const Text& tag) { return ReadFound(query, tag, "value"); }

bool PageDocument::SetInnerHtml(const Text& query, const Text& html, const Text& tag) {
    return WriteFound(query, tag, "innerHTML", html);
}

bool PageDocument::SetInnerText(const Text& query, const Text& text, const Text& tag) {
    return WriteFound(query, tag, "innerText", text);
}

Text PageDocument::GetInnerText(const Text& query, const Text& tag) { return ReadFound(query, tag, "innerText"); }

int PageDocument::CountMatches(const Text& query, const Text& tag) {
    const std::vector<Text> parts = SplitText(query, Text("="));
    // Exactly two pieces: a trailing "=" leaves one, as SplitText drops a last empty piece.
    if (parts.size() != 2 || query.bytes().back() == '=') return 0;
    std::string key = Lower(parts[0]);
    const Text value = ToLowerAscii(parts[1]);
    if (key == "class") key = "classname";
    if (key != "classname" && key != "src" && key != "href" && (key.empty() || key[0] != '?')) return 0;
    if (key[0] == '?') key.erase(0, 1);
    std::vector<PageObject> list;
    ElementsByTag(tag, list);
    int count = 0;
    for (const PageObject& e : list) count += FindText(PageAccess::Read(e, key), value, 1, true) > 0 ? 1 : 0;
    return count;
}

bool PageDocument::SetChecked(const Text& query, bool state) {
    return WriteFound(query, Text("input"), "checked", Text(state ? "1" : "0"));
}

bool PageDocument::IsChecked(const Text& query) { return ReadFound(query, Text("input"), "checked") == Text("-1"); }

bool PageDocument::Click(const Text& query, const Text& tag) {
    PageObject e;
    if (!FindElement(query, e, tag)) return false;
    InvokeMethod(e, Text("click"));
    return true;
}

bool PageDocument::SetBodyHtml(int n, const Text& html) {
    std::vector<PageObject> bodies;
    ElementsByTag(Text("body"), bodies);
    if (n < 1 || n > static_cast<int>(bodies.size())) return false;
    return PageAccess::Write(bodies[static_cast<std::size_t>(n - 1)], Text("innerHTML"), html);
}

Text PageDocument::GetBodyHtml(int n) {
    std::vector<PageObject> bodies;
    ElementsByTag(Text("body"), bodies);
    if (n < 1 || n > static_cast<int>(bodies.size())) return Text();
    return ElementProperty(bodies[static_cast<std::size_t>(n - 1)], Text("innerHTML"));
}

bool PageDocument::Bind(const Text& query, const char* tag, const ElementBinder& bind) {
    PageObject e;
    if (!FindElement(query, e, Text(tag))) return false;
    if (bind) bind(e);
    return true;
}

bool PageDocument::BindSelect(const Text& query, const ElementBinder& bind) { return Bind(query, "select", bind); }
bool PageDocument::BindTable(const Text& query, const ElementBinder& bind) { return Bind(query, "table", bind); }

// --- Select boxes ---------------------------------------------------------------------------

bool PageDocument::SetSelectedIndex(const PageObject& select, int index) {
    return select.tag() == "select" && PageAccess::Write(select, Text("selectedIndex"), ValueToText(index));
}

int PageDocument::OptionCount(const PageObject& select) {
    return static_cast<int>(TextToInt(ElementProperty(select, Text("length"))));
}

int PageDocument::SelectedIndex(const PageObject& select) {
    return static_cast<int>(TextToInt(ElementProperty(select, Text("selectedIndex"))));
}

int PageDocument::FindOptionIndex(const PageObject& select, const Text& text) {
    if (select.tag() != "select" || Stale(select)) return 0;
    const std::vector<PageObject> options = PageAccess::Elements(select, "option");
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (PageAccess::Read(options[i], "text") == text) return static_cast<int>(i);
    }
    return 0;
}

PageObject PageDocument::Option(const PageObject& select, const Text& choice) {
    if (select.tag() != "select" || Stale(select)) return PageObject();
    const std::vector<PageObject> options = PageAccess::Elements(select, "option");
    long long index = -1;
    const std::int64_t number = TextToInt(choice);
    if (ValueToText(number) == choice) {
        index = number - 1;  // counted from 1
    } else {
        // The option with that text; none is no option at all, never the first one.
        for (std::size_t i = 0; i < options.size() && index < 0; ++i) {
            if (PageAccess::Read(options[i], "text") == choice) index = static_cast<long long>(i);
        }
    }
    if (index < 0 || index >= static_cast<long long>(options.size())) return PageObject();
    return options[static_cast<std::size_t>(index)];
}

bool PageDocument::SetOptionValue(const PageObject& select, const Text& choice, const Text& value) {
    return PageAccess::Write(Option(select, choice), Text("value"), value);
}

bool PageDocument::SetOptionText(const PageObject& select, const Text& choice, const Text& text) {
    return PageAccess::Write(Option(select, choice), Text("text"), text);
}

Text PageDocument::GetOptionValue(const PageObject& select, const Text& choice) {
    return PageAccess::Read(Option(select, choice), "value");
}

Text PageDocument::GetOptionText(const PageObject& select, const Text& choice) {
    return PageAccess::Read(Option(select, choice), "text");
}

// --- Tables ---------------------------------------------------------------------------------

int PageDocument::RowCount(const PageObject& table) {
    return Stale(table) ? 0 : static_cast<int>(PageAccess::Rows(table).size());
}

int PageDocument::ColumnCount(const PageObject& table) {
    if (Stale(table) || table.tag() != "table") return 0;
    std::size_t most = 1;
    for (const PageObject& row : PageAccess::Rows(table)) most = std::max(most, PageAccess::Cells(row).size());
    return static_cast<int>(most);
}

PageObject PageDocument::Cell(const PageObject& table, int row, int column) {
    if (Stale(table)) return PageObject();
    const std::vector<PageObject> rows = PageAccess::Rows(table);
    if (row < 1 || row > static_cast<int>(rows.size())) return PageObject();
    const std::vector<PageObject> cells = PageAccess::Cells(rows[static_cast<std::size_t>(row - 1)]);
    if (column < 1 || column > static_cast<int>(cells.size())) return PageObject();
    return cells[static_cast<std::size_t>(column - 1)];
}

Text PageDocument::CellText(const PageObject& table, int row, int column) {
    return PageAccess::Read(Cell(table, row, column), "outertext");
}

Text PageDocument::CellHtml(const PageObject& table, int row, int column) {
    return PageAccess::Read(Cell(table, row, column), "innerhtml");
}

bool PageDocument::SetCellText(const PageObject& table, int row, int column, const Text& text) {
    return PageAccess::Write(Cell(table, row, column), Text("innerText"), text);
}

bool PageDocument::SetCellHtml(const PageObject& table, int row, int column, const Text& html) {
    return PageAccess::Write(Cell(table, row, column), Text("innerHTML"), html);
}

}  // namespace vornel::collect

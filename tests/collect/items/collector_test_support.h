// The item collectors on the headless backend, with shop pages of our own served to their
// browser boxes, in a private data folder.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collect/items/item_collectors.h"
#include "engine/exchange.h"
#include "engine/notices.h"
#include "platform/headless/driver.h"
#include "platform/sys/sys.h"
#include "support/temp_dir.h"

namespace vornel::test {

inline constexpr const char* kShop = "http://127.0.0.1:8124/shop";

class CollectorTest : public ::testing::Test {
protected:
    CollectorTest() {
        collect::RegisterItemCollectorWindows();
        RegisterNoticeWindows();
    }
    void Serve(const Text& address, const std::string& html, const std::string& compatibility = "") {
        headless::HeadlessBackend::Page page;
        page.html = T(html);
        page.compatibility = T(compatibility);
        page.maxScrollTop = 20000;
        driver.backend().ServePage(address, page);
    }
    // The rows of a list as UTF-8, one vector per row.
    static std::vector<std::vector<std::string>> RowsOf(const ui::ControlRef& list) {
        std::vector<std::vector<std::string>> rows;
        for (int r = 0; r < list.RowCount(); ++r) {
            std::vector<std::string> row;
            for (int c = 0; c < 7; ++c) row.push_back(list.Cell(r, c).ToUtf8());
            rows.push_back(row);
        }
        return rows;
    }
    static void AddRow(const ui::ControlRef& list, const std::vector<std::string>& cells) {
        const int r = list.InsertRow();
        for (int c = 0; c < static_cast<int>(cells.size()); ++c) list.SetCell(r, c, T(cells[c]));
    }
    std::string FileUtf8(const Text& path) { return Text(driver.ReadFile(path)).ToUtf8(); }

    TempDataDir dir;
    headless::Driver driver;
};

}  // namespace vornel::test

// Shared pieces of the navigation carousel tests: a form made of plain maps, golden files,
// occurrence counts.
#pragma once

#include <map>
#include <string>

#include "generators/nav_carousels/nav_carousels.h"
#include "support/generator_test_support.h"

namespace vornel::navtest {

using namespace vornel::nav;

// A form as the window would hold it right after opening, with short picture and link texts
// of the test's own: picture k "https://img.example.com/pk.jpg", link k
// "https://item.example.com/k", width 1920, height 500, "6张", and every combo on its form
// default.
struct TestForm : test::MapForm {
    TestForm() {
        fields = {{"编辑框1", "1920"}, {"编辑框2", "500"}, {"编辑框3", ""},
                  {"编辑框4", "#ffffff"}, {"编辑框25", "#000000"}};
        for (int k = 1; k <= 6; ++k) {
            fields["编辑框" + std::to_string(6 + 2 * k)] = "https://img.example.com/p" + std::to_string(k) + ".jpg";
            fields["编辑框" + std::to_string(7 + 2 * k)] = "https://item.example.com/" + std::to_string(k);
        }
        combos = {{"组合框1", 0}, {"组合框2", 0}, {"组合框3", 0}, {"组合框4", 3},
                  {"组合框5", 0}, {"组合框6", 9}, {"组合框7", 4}, {"组合框8", 2}};
    }
};

// A golden file of this folder, UTF-8 as written, converted to program text.
inline Text Golden(const std::string& name) { return test::GoldenNextTo(__FILE__, name); }
using test::Count;

}  // namespace vornel::navtest

// Every generator window of the program, each with every field a seller types into: emoji
// typed there arrive as their numeric references (what the desktop's edit box hands over,
// GbkKeepingReferences) and reach the code as they were written, whatever literals the
// window's steps replace after them. Each field gets its own marker ("甲" and a character of
// its own) before the references and "乙" after them; wherever a marker stands in the code,
// exactly that text follows it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/family.h"
#include "generators/generators.h"
#include "support/generator_test_support.h"

namespace vornel {
namespace {

// Among them those whose references hold the digits of the literals the steps replace: "44"
// and "647" (🚇, 🐬, 💐), "40" (🚀), "12" and "28" (nearly all), "60" (😰), "84" (❤).
constexpr const char* kEmoji[] = {"🚄", "🥀", "🚇", "🔥", "❤", "😀", "🚀", "🐬", "💐", "🍤", "😰", "🎉", "✨", "💯"};

std::string TypedEmoji() {
    std::string all;
    for (const char* e : kEmoji) all += e;
    return all;
}

// The marker of field k: "甲" and a character of its own from the CJK block.
Text Marker(int k) {
    const char32_t cp = 0x4E00 + 0x35 * static_cast<char32_t>(k + 1);
    std::string utf8 = "甲";
    utf8 += static_cast<char>(0xE0 | (cp >> 12));
    utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    utf8 += static_cast<char>(0x80 | (cp & 0x3F));
    return T(utf8);
}

class TypedReferencesTest : public test::GeneratorWindowTestBase {
protected:
    TypedReferencesTest() {
        RegisterEngineWindows();
        RegisterGeneratorFamilies();
    }

    // The edit boxes a seller types into: shown, one line, not read-only.
    std::vector<std::string> TypedFields(const ui::WindowRef& w) {
        std::vector<std::string> fields;
        const ui::Window* model = d.runtime().Resolve(w);
        if (!model) return fields;
        for (const auto& c : model->controls()) {
            if (c->kind() != ui::Kind::EditBox) continue;
            const ui::ControlRef f = w[c->name()];
            if (!f.Visible() || f.Get("MultiLine").AsBool() || f.Get("ReadOnly").AsBool()) continue;
            fields.push_back(c->name());
        }
        return fields;
    }
};

TEST_F(TypedReferencesTest, EmojiTypedIntoAnyFieldOfAnyGeneratorWindowReachTheCodeAsTheirReferences) {
    SetSampleForTests("*", Text());  // opening pictures fetch nothing
    const Text references = GbkKeepingReferences(TypedEmoji());
    ASSERT_EQ(FindText(references, T("?")), -1);
    const Text first = T("甲"), last = T("乙");
    int windows = 0, total = 0;
    for (const std::string& id : RegisteredFamilyWindows()) {
        SCOPED_TRACE(id);
        const std::shared_ptr<const GeneratorProfile> profile = RegisteredFamilyProfile(id);
        ASSERT_TRUE(profile);
        ui::WindowRef w = Open(id.c_str());
        ASSERT_TRUE(w.IsCreated());
        // Each mode's "生成并复制", and the window's own where it has its own handler.
        std::set<std::string> buttons;
        for (const GeneratorMode& mode : profile->modes)
            if (!mode.generateButton.empty()) buttons.insert(mode.generateButton);
        for (const auto& c : d.runtime().Resolve(w)->controls())
            if (c->kind() == ui::Kind::Button && w[c->name()].Text() == T("生成并复制")) buttons.insert(c->name());
        ASSERT_FALSE(buttons.empty());
        const std::vector<std::string> fields = TypedFields(w);
        std::map<Text, std::string> fieldOf;
        for (std::size_t k = 0; k < fields.size(); ++k) {
            const Text marker = Marker(static_cast<int>(k));
            fieldOf[marker] = fields[k];
            w[fields[k]].SetText(marker + references + last);
        }
        Settle();
        std::set<std::string> reached;
        int clicked = 0;
        for (const std::string& button : buttons) {
            SCOPED_TRACE(button);
            ui::SetClipboardText(Text());
            // A mode's button on a page not shown takes no click.
            if (!d.Click(w[button])) continue;
            ++clicked;
            Settle();
            const Text code = d.Clipboard();
            for (int at = FindText(code, first); at > 0; at = FindText(code, first, at + first.length())) {
                const Text marker = MidText(code, at, Marker(0).length());
                const auto field = fieldOf.find(marker);
                ASSERT_NE(field, fieldOf.end()) << "an unknown marker at " << at << ": "
                                                << MidText(code, at, 80).ToUtf8();
                EXPECT_EQ(MidText(code, at + marker.length(), references.length() + last.length()).ToUtf8(),
                          (references + last).ToUtf8())
                    << field->second;
                reached.insert(field->second);
            }
        }
        // Sizes, counts and the like become numbers on their way; the texts reach the code.
        EXPECT_GE(clicked, 1);
        EXPECT_GE(reached.size(), 2u) << "of " << fields.size();
        total += static_cast<int>(reached.size());
        ++windows;
        d.Close(w);
        d.ProcessEvents();
    }
    EXPECT_GT(windows, 140);
    EXPECT_GT(total, 2000);
    SetSampleForTests("*", std::nullopt);
}

}  // namespace
}  // namespace vornel

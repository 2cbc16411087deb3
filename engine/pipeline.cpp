/*
 * Turns a code template into finished code by running a list of steps in order, each over the text
 * the previous one left. ApplyLiteralMap drives the loop and ApplyStep picks the replacement by
 * the step's kind. The simple kinds go to ReplaceInCode or the option map routines, while option
 * groups and one-pass steps are first turned into a list of replacements for ReplaceInOnePass.
 * Nothing is kept between calls; the form is read through FormValues alone.
 */
#include "engine/pipeline.h"

#include <algorithm>

#include "engine/code_replace.h"

namespace vornel {
namespace {

// Merges one lambda per step kind into a single visitor. The visitors below have no catch-all
// lambda, so a kind added to a variant without its own lambda fails to compile.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

Text ReplaceInOnePass(const Text& code, const std::vector<Replacement>& replacements) {
    const std::string_view text = code.bytes();
    // The references the program made stay whole (ReplaceInCode): no literal begins or ends
    // inside one.
    const bool guarded = std::any_of(replacements.begin(), replacements.end(),
                                     [](const Replacement& r) { return CanCutReference(r.literal.bytes()); });
    // With an empty view there is no reference to keep, so the two checks on references in the
    // loop matter only when some literal could cut one.
    const KeptReferences references(guarded ? text : std::string_view());
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const Replacement* hit = nullptr;
        for (const Replacement& r : replacements) {
            const std::string& literal = r.literal.bytes();
            // compare clips at the end of the text, so a literal longer than the rest is simply
            // unequal. An empty literal has to be skipped: it would match without advancing i, and
            // the loop would not end.
            if (literal.empty() || text.compare(i, literal.size(), literal) != 0) continue;
            // This goes on to the next replacement, not the next byte, so a shorter literal listed
            // later can still match at i.
            if (references.Cuts(i + literal.size())) continue;
            hit = &r;
            break;
        }
        if (hit) {
            // The written text goes to out and is not scanned again. With a to b and b to a, "ab"
            // becomes "ba"; two whole-text replacements in turn would give "bb" and then "aa".
            out += hit->written.bytes();
            i += hit->literal.bytes().size();
            continue;
        }
        if (const std::size_t end = references.EndOfOneAt(i); end != i) {
            out.append(text, i, end - i);
            i = end;
            continue;
        }
        // Literals only begin on a character: a double-byte character is copied whole.
        const std::size_t width = IsLeadByteAt(text, i) ? 2 : 1;
        out.append(text, i, width);
        i += width;
    }
    return Text(std::move(out));
}

Text ApplyOptionGroup(const Text& code, const std::vector<OptionGroupMember>& members, const std::vector<int>& items) {
    // What each member writes over its literal: its word, or the literal itself.
    std::vector<Replacement> replacements;
    for (std::size_t k = 0; k < members.size(); ++k) {
        const OptionGroupMember& m = members[k];
        const int item = k < items.size() ? items[k] : -1;
        // The range test comes first, so an item of -1 or one past the end never indexes words.
        const bool hasWord = item >= 0 && item < static_cast<int>(m.map.words.size()) && m.map.words[item];
        // Writing a literal over itself leaves the text alone but moves the pass beyond it, so no
        // other member's literal can match inside it.
        replacements.push_back({m.literal, hasWord ? *m.map.words[item] : m.literal});
    }
    return ReplaceInOnePass(code, replacements);
}

// The lambda's explicit reference return is needed: a deduced type would be a copy, and the caller
// would get a dangling reference. The result is valid only as long as the step.
const Text& SubstitutionLiteral(const SubstitutionStep& step) {
    return std::visit([](const auto& s) -> const Text& { return s.literal; }, step);
}

Text SubstitutionValue(const SubstitutionStep& step, const FormValues& form) {
    return std::visit(Overloaded{
                          [&](const FieldStep& s) { return form.field(s.field); },
                          [&](const ComputedStep& s) { return s.value(form); },
                          [&](const FixedStep& s) { return s.value; },
                      },
                      step);
}

Text ApplyStep(Text code, const GenerationStep& step, const FormValues& form) {
    return std::visit(
        Overloaded{
            [&](const FieldStep& s) { return ReplaceInCode(std::move(code), s.literal, form.field(s.field)); },
            [&](const ComputedStep& s) { return ReplaceInCode(std::move(code), s.literal, s.value(form)); },
            [&](const FixedStep& s) { return ReplaceInCode(std::move(code), s.literal, s.value); },
            [&](const OptionStep& s) {
                return ApplyOptionMap(std::move(code), s.map, form.currentItem(s.combo), s.target);
            },
            [&](const GapStep& s) {
                return ApplyGapRule(std::move(code), form.currentItem(s.combo), form.field(s.heightField),
                                    form.field(s.customField), s.gapLiteral, s.zeroWord);
            },
            [&](const CustomStep& s) { return s.apply(code, form); },
            [&](const OptionGroupStep& s) {
                // Collected in member order, because ApplyOptionGroup pairs items[k] with
                // members[k].
                std::vector<int> items;
                for (const OptionGroupMember& m : s.members) items.push_back(form.currentItem(m.combo));
                return ApplyOptionGroup(code, s.members, items);
            },
            [&](const OnePassStep& s) {
                // Every value is read before the pass, in the steps' order.
                std::vector<Replacement> replacements;
                for (const SubstitutionStep& sub : s.steps)
                    replacements.push_back({SubstitutionLiteral(sub), SubstitutionValue(sub, form)});
                return ReplaceInOnePass(code, replacements);
            },
        },
        step);
}

Text ApplyLiteralMap(Text code, const LiteralMap& steps, const FormValues& form) {
    // Order matters: a step A to B followed by B to C turns "A" into "C", while the reverse order
    // leaves "B".
    for (const GenerationStep& step : steps) code = ApplyStep(std::move(code), step, form);
    return code;
}

}  // namespace vornel

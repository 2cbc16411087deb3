// Generation as a pure function: a code template and an ordered list of steps, each applied
// to the whole text that the steps before it produced (so later steps also rewrite values
// that earlier steps inserted).
#pragma once

#include <functional>
#include <variant>
#include <vector>

#include "engine/option_maps.h"
#include "platform/text/text.h"

namespace vornel {

// How the steps read the form: a field's text and a combo's current item.
struct FormValues {
    std::function<Text(const Text& field)> field;
    std::function<int(const Text& combo)> currentItem;
};

// Every occurrence of `literal` becomes the text of `field`.
struct FieldStep {
    Text literal;
    Text field;
};
// Every occurrence of `literal` becomes a value computed from the form. `reads` names the
// fields and combos the value reads, so that a family's registration can check them against
// its form.
struct ComputedStep {
    Text literal;
    std::function<Text(const FormValues&)> value;
    std::vector<Text> reads = {};
};
// A literal replaced by a fixed text.
struct FixedStep {
    Text literal;
    Text value;
};
// An option combo's word for its current item.
struct OptionStep {
    Text combo;
    OptionMap map;
    OptionTarget target;
};
// The gap rule with the family's gap literal and zero word.
struct GapStep {
    Text combo;
    Text heightField;
    Text customField;
    Text gapLiteral = T("top:-0px");
    Text zeroWord = T("top:-0px");
};
// Option combos that write over one another's literals (the layers of a carousel, each with
// its own effect combo): every member's literal becomes the word of that member's current
// item in one pass from left to right, so a word that one member inserts is never taken for
// another member's literal. A member whose item has no word keeps its literal (also in
// place: no other member reads into it). Where two literals begin at the same byte, the
// member listed first wins.
struct OptionGroupMember {
    Text combo;
    OptionMap map;
    Text literal;
};
struct OptionGroupStep {
    std::vector<OptionGroupMember> members;
};
// Anything a family does that the kinds above do not cover; `reads` as for ComputedStep.
struct CustomStep {
    std::function<Text(const Text& code, const FormValues&)> apply;
    std::vector<Text> reads = {};
};

using GenerationStep =
    std::variant<FieldStep, ComputedStep, FixedStep, OptionStep, GapStep, CustomStep, OptionGroupStep>;
using LiteralMap = std::vector<GenerationStep>;

Text ApplyStep(Text code, const GenerationStep& step, const FormValues& form);
Text ApplyLiteralMap(Text code, const LiteralMap& steps, const FormValues& form);

// The option group's pass with each member's current item given (items[k] for members[k];
// a missing item counts as one without a word).
Text ApplyOptionGroup(const Text& code, const std::vector<OptionGroupMember>& members, const std::vector<int>& items);

}  // namespace vornel

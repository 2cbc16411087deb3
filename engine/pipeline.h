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
// Anything a family does that the kinds above do not cover; `reads` as for ComputedStep.
struct CustomStep {
    std::function<Text(const Text& code, const FormValues&)> apply;
    std::vector<Text> reads = {};
};

using GenerationStep = std::variant<FieldStep, ComputedStep, FixedStep, OptionStep, GapStep, CustomStep>;
using LiteralMap = std::vector<GenerationStep>;

Text ApplyStep(Text code, const GenerationStep& step, const FormValues& form);
Text ApplyLiteralMap(Text code, const LiteralMap& steps, const FormValues& form);

}  // namespace vornel

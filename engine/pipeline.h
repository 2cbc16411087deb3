// Generation as a pure function: a code template and an ordered list of steps, each applied
// to the whole text that the steps before it produced (so later steps also rewrite values
// that earlier steps inserted). Every kind of step replaces as ReplaceInCode does
// (engine/code_replace.h): the references that stand for characters GBK lacks in what the
// seller typed stay whole.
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
// Field, computed and fixed steps applied together in one pass from left to right: every
// step's literal is replaced where it stands in the text the pass begins with, and what a
// step inserts is never searched again, so a value that holds another step's literal (a
// picture address with "492" in it) comes out as typed. Where two literals begin at the same
// byte, the step listed first wins. The option group's pass is the same routine.
using SubstitutionStep = std::variant<FieldStep, ComputedStep, FixedStep>;
struct OnePassStep {
    std::vector<SubstitutionStep> steps;
};
// Anything a family does that the kinds above do not cover; `reads` as for ComputedStep.
struct CustomStep {
    std::function<Text(const Text& code, const FormValues&)> apply;
    std::vector<Text> reads = {};
};

using GenerationStep =
    std::variant<FieldStep, ComputedStep, FixedStep, OptionStep, GapStep, CustomStep, OptionGroupStep, OnePassStep>;
using LiteralMap = std::vector<GenerationStep>;

Text ApplyStep(Text code, const GenerationStep& step, const FormValues& form);
Text ApplyLiteralMap(Text code, const LiteralMap& steps, const FormValues& form);

// One pass over `code`: at each byte the first of `replacements` (literal, written text) whose
// literal begins there is written in its place and the pass goes on after the literal; other
// bytes are copied (a double-byte character whole, so no literal begins inside one; a kept
// reference whole too, and no literal is taken that would end inside one). Empty literals
// never match.
struct Replacement {
    Text literal;
    Text written;
};
Text ReplaceInOnePass(const Text& code, const std::vector<Replacement>& replacements);

// The literal a substitution step rewrites, and what it writes for `form`.
const Text& SubstitutionLiteral(const SubstitutionStep& step);
Text SubstitutionValue(const SubstitutionStep& step, const FormValues& form);

// The option group's pass with each member's current item given (items[k] for members[k];
// a missing item counts as one without a word).
Text ApplyOptionGroup(const Text& code, const std::vector<OptionGroupMember>& members, const std::vector<int>& items);

}  // namespace vornel

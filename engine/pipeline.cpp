#include "engine/pipeline.h"

namespace vornel {
namespace {

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

Text ApplyStep(Text code, const GenerationStep& step, const FormValues& form) {
    return std::visit(
        Overloaded{
            [&](const FieldStep& s) { return ReplaceText(std::move(code), s.literal, form.field(s.field)); },
            [&](const ComputedStep& s) { return ReplaceText(std::move(code), s.literal, s.value(form)); },
            [&](const FixedStep& s) { return ReplaceText(std::move(code), s.literal, s.value); },
            [&](const OptionStep& s) {
                return ApplyOptionMap(std::move(code), s.map, form.currentItem(s.combo), s.target);
            },
            [&](const GapStep& s) {
                return ApplyGapRule(std::move(code), form.currentItem(s.combo), form.field(s.heightField),
                                    form.field(s.customField), s.gapLiteral, s.zeroWord);
            },
            [&](const CustomStep& s) { return s.apply(code, form); },
        },
        step);
}

Text ApplyLiteralMap(Text code, const LiteralMap& steps, const FormValues& form) {
    for (const GenerationStep& step : steps) code = ApplyStep(std::move(code), step, form);
    return code;
}

}  // namespace vornel

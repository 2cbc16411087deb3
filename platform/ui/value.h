// A property value of a control: nothing, a number, a flag, program text, raw bytes (pictures)
// or a list of texts (combo items, tab pages). Reads convert between the kinds the way the
// program expects: a number from text is its leading decimal number, text from a number its
// decimal form, a missing value reads as empty text, 0 or false.
#pragma once

#include <cstdint>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/text/text.h"

namespace vornel::ui {

using TextList = std::vector<Text>;

class Value {
public:
    Value() = default;
    template <class I>
        requires(std::is_integral_v<I> && !std::is_same_v<I, bool>)
    Value(I number) : v_(static_cast<std::int64_t>(number)) {}
    Value(bool flag) : v_(flag) {}
    Value(Text text) : v_(std::move(text)) {}
    Value(TextList list) : v_(std::move(list)) {}
    Value(const char*) = delete;  // say T("...") for text, Value::OfBytes for bytes
    static Value OfBytes(Bytes bytes) {
        Value v;
        v.v_ = std::move(bytes);
        return v;
    }

    bool IsEmpty() const { return v_.index() == 0; }
    bool IsInt() const { return std::holds_alternative<std::int64_t>(v_); }
    bool IsBool() const { return std::holds_alternative<bool>(v_); }
    bool IsText() const { return std::holds_alternative<Text>(v_); }
    bool IsBytes() const { return std::holds_alternative<Bytes>(v_); }
    bool IsList() const { return std::holds_alternative<TextList>(v_); }

    std::int64_t AsInt() const;
    bool AsBool() const;
    Text AsText() const&;
    Text AsText() &&;  // a value read once gives up its text rather than copying it
    Bytes AsBytes() const;
    TextList AsList() const;

    friend bool operator==(const Value&, const Value&) = default;

private:
    std::variant<std::monostate, std::int64_t, bool, Text, Bytes, TextList> v_;
};

}  // namespace vornel::ui

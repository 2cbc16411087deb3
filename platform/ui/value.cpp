/*
 * Each read tests the stored alternative with std::get_if, converts the kinds it knows and
 * otherwise falls back to 0 or an empty result, so no read throws for a value of the wrong kind.
 */
#include "platform/ui/value.h"

namespace vornel::ui {

std::int64_t Value::AsInt() const {
    if (auto* n = std::get_if<std::int64_t>(&v_)) return *n;
    if (auto* b = std::get_if<bool>(&v_)) return *b ? 1 : 0;
    if (auto* t = std::get_if<Text>(&v_)) return TextToInt(*t);
    // Raw bytes and lists end here just like a missing value, so AsBool gives false for them too,
    // even when they hold data.
    return 0;
}

bool Value::AsBool() const {
    if (auto* b = std::get_if<bool>(&v_)) return *b;
    return AsInt() != 0;
}

Text Value::AsText() && {
    if (auto* t = std::get_if<Text>(&v_)) return std::move(*t);
    return static_cast<const Value&>(*this).AsText();
}

Text Value::AsText() const& {
    if (auto* t = std::get_if<Text>(&v_)) return *t;
    if (auto* n = std::get_if<std::int64_t>(&v_)) return ValueToText(*n);
    if (auto* b = std::get_if<bool>(&v_)) return *b ? T("真") : T("假");
    if (auto* bytes = std::get_if<Bytes>(&v_)) return BytesToText(*bytes);
    return Text();
}

Bytes Value::AsBytes() const {
    if (auto* bytes = std::get_if<Bytes>(&v_)) return *bytes;
    if (auto* t = std::get_if<Text>(&v_)) return t->bytes();
    return Bytes();
}

TextList Value::AsList() const {
    if (auto* l = std::get_if<TextList>(&v_)) return *l;
    return TextList();
}

}  // namespace vornel::ui

// Build-time tool: turns a generator family's sample table (samples.json) into a C++ header of
// constants, so the family's code and its template-writing script read one table.
//
//   vornel_sample_table <out.h> <samples.json> <namespace>
//
// The table is one JSON object; each key (lower case, digits and "_") becomes a constant
// k<CamelCase> in <namespace>::samples, in the table's order:
//   "text"                                      -> const char*
//   123                                         -> int
//   {"picture": "<address>", "width": W, "height": H}
//                                               -> SamplePicture (engine/sample_table.h)
//   [ ... ] of one of these kinds               -> an array of it
// Every picture, alone or in an array, is also listed in kAllPictures, which the family hands
// to RegisterFamily (GeneratorFamily::samplePictures). Anything else stops the build with the key named.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/text/control.h"

namespace {

using Json = nlohmann::ordered_json;

struct Failure {
    std::string message;
};

[[noreturn]] void Fail(const std::string& key, const std::string& what) { throw Failure{"\"" + key + "\": " + what}; }

std::string Identifier(const std::string& key) {
    if (key.empty()) Fail(key, "an empty key");
    std::string id = "k";
    bool upper = true;
    for (char c : key) {
        if (c == '_') {
            upper = true;
            continue;
        }
        const bool lower = c >= 'a' && c <= 'z';
        const bool digit = c >= '0' && c <= '9';
        if (!lower && !digit) Fail(key, "a key holds only a-z, 0-9 and _");
        id += upper && lower ? static_cast<char>(c - 'a' + 'A') : c;
        upper = false;
    }
    if (id == "k" || id == "kAllPictures" || id == "kPictureList") Fail(key, "this key is taken");
    return id;
}

// A C++ string literal of UTF-8 text: quotes, backslashes and control bytes escaped (three octal
// digits, so a digit that follows never joins the escape).
std::string Literal(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (vornel::IsControlCharacter(c)) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\%03o", c);
            out += buffer;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

enum class Kind { Text, Number, Picture };

Kind KindOf(const std::string& key, const Json& value) {
    if (value.is_string()) return Kind::Text;
    if (value.is_number_integer()) return Kind::Number;
    if (value.is_object()) {
        const bool shaped = value.size() == 3 && value.contains("picture") && value["picture"].is_string() &&
                            value.contains("width") && value["width"].is_number_integer() && value.contains("height") &&
                            value["height"].is_number_integer();
        if (!shaped) Fail(key, "a picture is {\"picture\": address, \"width\": W, \"height\": H}");
        if (value["width"].get<long long>() <= 0 || value["height"].get<long long>() <= 0)
            Fail(key, "a picture's width and height are positive");
        return Kind::Picture;
    }
    Fail(key, "a value is a text, a whole number, a picture or an array of one of them");
}

std::string Value(Kind kind, const Json& value) {
    switch (kind) {
        case Kind::Text: return Literal(value.get<std::string>());
        case Kind::Number: return std::to_string(value.get<long long>());
        case Kind::Picture: break;
    }
    return "{" + Literal(value["picture"].get<std::string>()) + ", " + std::to_string(value["width"].get<long long>()) +
           ", " + std::to_string(value["height"].get<long long>()) + "}";
}

const char* TypeOf(Kind kind) {
    switch (kind) {
        case Kind::Text: return "const char*";
        case Kind::Number: return "int";
        case Kind::Picture: break;
    }
    return "SamplePicture";
}

std::string Header(const Json& table, const std::string& ns, const std::string& source) {
    if (!table.is_object()) throw Failure{"the table is one JSON object"};
    std::ostringstream out;
    out << "// Made from " << source << " by vornel_sample_table; edit the table, not this file.\n"
        << "#pragma once\n\n#include \"engine/sample_table.h\"\n\nnamespace " << ns << "::samples {\n\n";
    std::vector<std::string> pictures;
    std::set<std::string> ids;
    for (const auto& [key, value] : table.items()) {
        const std::string id = Identifier(key);
        if (!ids.insert(id).second) Fail(key, "two keys make the same name " + id);
        if (value.is_array()) {
            if (value.empty()) Fail(key, "an array holds at least one value");
            const Kind kind = KindOf(key, value.front());
            out << "inline constexpr " << TypeOf(kind) << " " << id << "[] = {";
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (KindOf(key, value[i]) != kind) Fail(key, "an array's values are of one kind");
                out << (i ? ",\n    " : "\n    ") << Value(kind, value[i]);
                if (kind == Kind::Picture) pictures.push_back(id + "[" + std::to_string(i) + "]");
            }
            out << ",\n};\n";
        } else {
            const Kind kind = KindOf(key, value);
            out << "inline constexpr " << TypeOf(kind) << " " << id << " = " << Value(kind, value) << ";\n";
            if (kind == Kind::Picture) pictures.push_back(id);
        }
    }
    out << "\n// Every picture of the table, for RegisterFamily.\n";
    if (pictures.empty()) {
        out << "inline constexpr std::span<const SamplePicture> kAllPictures{};\n";
    } else {
        out << "inline constexpr SamplePicture kPictureList[] = {";
        for (const std::string& p : pictures) out << "\n    " << p << ",";
        out << "\n};\ninline constexpr std::span<const SamplePicture> kAllPictures = kPictureList;\n";
    }
    out << "\n}  // namespace " << ns << "::samples\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: vornel_sample_table <out.h> <samples.json> <namespace>\n";
        return 2;
    }
    const std::string source = argv[2];
    try {
        std::ifstream in(source, std::ios::binary);
        if (!in) throw Failure{"cannot be read"};
        const Json table = Json::parse(in);
        const std::string header = Header(table, argv[3], source);
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out << header;
        if (!out) throw Failure{std::string("cannot write ") + argv[1]};
    } catch (const Failure& f) {
        std::cerr << source << ": " << f.message << "\n";
        return 1;
    } catch (const nlohmann::json::exception& e) {
        std::cerr << source << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}

// The build tool that makes a family's sample table header: what it writes for each kind of
// value, byte for byte, and the tables it refuses.
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_dir.h"

namespace vornel::test {
namespace {

// Runs the real tool through the shell on a JSON table and checks its exit status, the header it
// wrote and its error text. MakeTable does the whole run inside a temporary folder and hands back
// plain strings, so the tests need nothing from disk afterwards. Accepted tables are compared with
// expected output; refused ones come from a list and are matched by message.
struct ToolRun {
    int status = -1;
    std::string header;
    std::string errors;
};

// Both files are read into strings before dir goes out of scope, because its destructor deletes
// the folder.
ToolRun MakeTable(const std::string& json) {
    TempDataDir dir;
    const std::filesystem::path table = dir.root() / "samples.json";
    const std::filesystem::path header = dir.root() / "sample_table.h";
    const std::filesystem::path errors = dir.root() / "errors.txt";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the tool opens the table.
    std::ofstream(table, std::ios::binary) << json;
    const std::string command = std::string(VORNEL_SAMPLE_TABLE_TOOL) + " '" + header.string() + "' '" +
                                table.string() + "' vornel::demo 2>'" + errors.string() + "'";
    ToolRun run;
    // The raw result of the shell command, not the exit code itself (on Linux an exit code of 1
    // arrives as 256), so the tests compare it only with 0.
    run.status = std::system(command.c_str());
    // A file that was not made reads as an empty string. The header is one after a refusal, as the
    // tool opens its output only once the whole text is built.
    auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    };
    run.header = read(header);
    run.errors = read(errors);
    return run;
}

// title_2 becomes kTitle2: the underscore is dropped and a digit stays as it is. Pictures reach
// kPictureList in table order, array elements by index, while texts and numbers stay out of it.
TEST(SampleTableTool, WritesEveryKindOfValueAsAConstantAndListsThePictures) {
    const ToolRun run = MakeTable(R"({
  "shop": "https://vornel.taobao.com/",
  "title_2": "新品 \"上市\"\\",
  "stamp": 1708042025,
  "background": {"picture": "https://img.example.com/bg.jpg", "width": 1920, "height": 700},
  "arrows": [{"picture": "https://img.example.com/l.png", "width": 40, "height": 80},
             {"picture": "https://img.example.com/r.png", "width": 40, "height": 80}],
  "ids": ["1\u0001", "2"]
})");
    ASSERT_EQ(run.status, 0) << run.errors;
    // Written by hand: everything after the first line, which names the table's file.
    const std::string body =
        "#pragma once\n"
        "\n"
        "#include \"engine/sample_table.h\"\n"
        "\n"
        "namespace vornel::demo::samples {\n"
        "\n"
        "inline constexpr const char* kShop = \"https://vornel.taobao.com/\";\n"
        "inline constexpr const char* kTitle2 = \"新品 \\\"上市\\\"\\\\\";\n"
        "inline constexpr int kStamp = 1708042025;\n"
        "inline constexpr SamplePicture kBackground = {\"https://img.example.com/bg.jpg\", 1920, 700};\n"
        "inline constexpr SamplePicture kArrows[] = {\n"
        "    {\"https://img.example.com/l.png\", 40, 80},\n"
        "    {\"https://img.example.com/r.png\", 40, 80},\n"
        "};\n"
        "inline constexpr const char* kIds[] = {\n"
        "    \"1\\001\",\n"
        "    \"2\",\n"
        "};\n"
        "\n"
        "// Every picture of the table, for RegisterFamily.\n"
        "inline constexpr SamplePicture kPictureList[] = {\n"
        "    kBackground,\n"
        "    kArrows[0],\n"
        "    kArrows[1],\n"
        "};\n"
        "inline constexpr std::span<const SamplePicture> kAllPictures = kPictureList;\n"
        "\n"
        "}  // namespace vornel::demo::samples\n";
    const std::size_t firstLineEnd = run.header.find('\n');
    // Without a line break the position plus one would wrap to 0 and the whole header would be
    // compared as the body.
    ASSERT_NE(firstLineEnd, std::string::npos);
    // The first line repeats the table's path, and the temporary folder's name differs from run to
    // run, hence a pattern.
    EXPECT_THAT(run.header.substr(0, firstLineEnd),
                ::testing::MatchesRegex("// Made from .*samples.json by vornel_sample_table; edit the table, not this file."));
    EXPECT_EQ(run.header.substr(firstLineEnd + 1), body);
}

TEST(SampleTableTool, ATableWithoutPicturesListsNone) {
    const ToolRun run = MakeTable(R"({"shop": "https://vornel.taobao.com/"})");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_THAT(run.header, ::testing::HasSubstr("inline constexpr std::span<const SamplePicture> kAllPictures{};\n"));
}

struct Refused {
    const char* name;
    const char* json;
    const char* message;
};

class SampleTableRefusal : public ::testing::TestWithParam<Refused> {};

TEST_P(SampleTableRefusal, StopsTheBuildNamingTheKey) {
    const ToolRun run = MakeTable(GetParam().json);
    EXPECT_NE(run.status, 0);
    EXPECT_THAT(run.errors, ::testing::HasSubstr(GetParam().message));
}

// a_b and a__b both give kAB, since a run of underscores raises just the one character after it;
// the error names the later key. The last two rows fail before a key is looked at, so their
// messages name none.
const Refused kRefused[] = {
    {"UpperCase", R"({"Shop": "x"})", "\"Shop\": a key holds only a-z, 0-9 and _"},
    {"SameName", R"({"a_b": "x", "a__b": "y"})", "\"a__b\": two keys make the same name kAB"},
    {"TakenKey", R"({"all_pictures": "x"})", "\"all_pictures\": this key is taken"},
    {"PictureWithoutHeight", R"({"bg": {"picture": "x", "width": 10}})", "\"bg\": a picture is"},
    {"PictureOfNoSize", R"({"bg": {"picture": "x", "width": 0, "height": 5}})", "\"bg\": a picture's width and height are positive"},
    {"MixedArray", R"({"mixed": ["x", 1]})", "\"mixed\": an array's values are of one kind"},
    {"EmptyArray", R"({"none": []})", "\"none\": an array holds at least one value"},
    {"Boolean", R"({"flag": true})", "\"flag\": a value is a text"},
    {"NoObject", R"(["x"])", "the table is one JSON object"},
    {"BrokenJson", R"({"x": )", "parse error"},
};
// The row's name becomes the test's suffix, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SampleTableRefusal, ::testing::ValuesIn(kRefused),
                         [](const ::testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vornel::test

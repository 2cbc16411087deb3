// Loading the skin library at start and attaching skins through it.
#include "platform/skin/skin.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/headless/driver.h"
#include "platform/skin/skin_abi.h"
#include "platform/ui/resources.h"
#include "support/temp_dir.h"

namespace vornel::skin {
namespace {

// A 1 x 1 PNG file and its base64 form.
const char kPngBase64[] =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==";

const char kPalette[] =
    "[palette]\n"
    "window=#F3F6FB\nwindowText=#1F2A37\nbase=#FFFFFF\nalternateBase=#EEF2F8\ntext=#1F2A37\n"
    "button=#E3EAF5\nbuttonText=#1F2A37\nhighlight=#2F6FD6\nhighlightedText=#FFFFFF\nlink=#2F6FD6\n"
    "disabledText=#9AA5B1\n";

// A small sound skin; `extra` is appended.
Bytes SmallSkin(const std::string& extra = "") {
    return std::string("VornelSkin 1\n[skin]\nname=Test\n") + kPalette +
           "[fonts]\ndefault=Sans, 12\n[frame]\ncaption=#102030\ncaptionText=#FFFFFF\nborder=#000000\n" + extra;
}

class SkinTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSkinForTests();
        const Bytes* lib = ui::FindResource(kSkinLibraryResource);
        ASSERT_NE(lib, nullptr);
        library_ = *lib;
    }
    void TearDown() override {
        ui::RegisterResource(std::string(kSkinLibraryResource), library_);
        ResetSkinForTests();
    }
    Bytes library_;
};

TEST_F(SkinTest, TheEmbeddedSkinIsAttachedBeforeAnyWindowExists) {
    EXPECT_EQ(LoadSkinLibrary(), 0);
    ASSERT_TRUE(SkinModule().IsLoaded());
    EXPECT_FALSE(CurrentSkin().has_value());
    AttachSkin();
    ASSERT_TRUE(CurrentSkin().has_value());
    EXPECT_EQ(SkinApplications(), 1);

    // The values of resources/skin/vornel.skin.
    AppliedSkin expected;
    expected.name = "Vornel 蓝";
    expected.palette = {
        {"window", 0xFFF3F6FB},     {"windowText", 0xFF1F2A37}, {"base", 0xFFFFFFFF},
        {"alternateBase", 0xFFEEF2F8}, {"text", 0xFF1F2A37},    {"button", 0xFFE3EAF5},
        {"buttonText", 0xFF1F2A37}, {"highlight", 0xFF2F6FD6},  {"highlightedText", 0xFFFFFFFF},
        {"link", 0xFF2F6FD6},       {"disabledText", 0xFF9AA5B1},
    };
    const std::vector<std::string> families = {"Noto Sans Mono CJK SC"};
    expected.fonts = {{"default", {families, 12, 400}},
                      {"caption", {families, 13, 700}},
                      {"button", {families, 12, 400}},
                      {"edit", {families, 12, 400}}};
    expected.frame = {0xFF2F6FD6, 0xFFFFFFFF, 0xFF2459B0, 1, 6};
    EXPECT_EQ(*CurrentSkin(), expected);
}

TEST_F(SkinTest, ASecondAttachIsHarmless) {
    LoadSkinLibrary();
    const Bytes skin = SmallSkin();
    EXPECT_EQ(AttachSkinResource(skin), 1);
    const AppliedSkin first = *CurrentSkin();
    EXPECT_EQ(AttachSkinResource(skin), 1);
    EXPECT_EQ(SkinApplications(), 2);
    EXPECT_EQ(*CurrentSkin(), first);
    // A second load of the library is refused; the loaded one goes on working.
    const std::uintptr_t base = SkinModule().ModuleBase();
    LoadSkinLibrary();
    EXPECT_EQ(SkinModule().ModuleBase(), base);
    EXPECT_EQ(AttachSkinResource(skin), 1);
}

TEST_F(SkinTest, ParsesEveryPartOfASkin) {
    LoadSkinLibrary();
    const Bytes skin =
        "VornelSkin 1\r\n; comment\r\n# another\r\n\r\n[skin]\r\nname = Ünïcode 名\r\n" +
        ReplaceText(Text(std::string(kPalette)), Text("window=#F3F6FB"), Text("window=#80F3F6FB")).bytes() +
        "[fonts]\r\ndefault=  A | B , 14 , 600\r\nedit=Mono, 9, normal\r\n"
        "[frame]\r\nradius=32\r\nborder=#010203\r\ncaption=#aabbcc\r\ncaptionText=#DDEEFF\r\nborderWidth=0\r\n"
        "[pictures]\r\nclose=" + kPngBase64 + "\r\n";
    ASSERT_EQ(AttachSkinResource(skin), 1);
    const AppliedSkin s = *CurrentSkin();
    EXPECT_EQ(s.name, "Ünïcode 名");
    EXPECT_EQ(s.palette.at("window"), 0x80F3F6FBu);
    EXPECT_EQ(s.palette.at("disabledText"), 0xFF9AA5B1u);
    EXPECT_EQ(s.fonts.at("default"), (SkinFont{{"A", "B"}, 14, 600}));
    EXPECT_EQ(s.fonts.at("edit"), (SkinFont{{"Mono"}, 9, 400}));
    EXPECT_EQ(s.fonts.count("caption"), 0u);
    EXPECT_EQ(s.frame, (SkinFrame{0xFFAABBCC, 0xFFDDEEFF, 0xFF010203, 0, 32}));
    ASSERT_EQ(s.pictures.count("close"), 1u);
    EXPECT_EQ(s.pictures.at("close").size(), 70u);
    EXPECT_EQ(s.pictures.at("close").substr(0, 8), Bytes("\x89PNG\r\n\x1a\n"));
    EXPECT_EQ(s.pictures.at("close").substr(62), Bytes("IEND\xae\x42\x60\x82"));
}

TEST_F(SkinTest, TheFrameDefaultsToAOnePixelBorderWithoutRounding) {
    LoadSkinLibrary();
    ASSERT_EQ(AttachSkinResource(SmallSkin()), 1);
    EXPECT_EQ(CurrentSkin()->frame, (SkinFrame{0xFF102030, 0xFFFFFFFF, 0xFF000000, 1, 0}));
    EXPECT_EQ(CurrentSkin()->name, "Test");
}

struct BadSkin {
    const char* what;
    Bytes bytes;
};

std::vector<BadSkin> BadSkins() {
    const Bytes good = SmallSkin();
    auto replace = [&](const char* a, const char* b) { return ReplaceText(Text(good), Text(a), Text(b)).bytes(); };
    return {
        {"empty", Bytes()},
        {"no magic line", good.substr(good.find('\n') + 1)},
        {"another version", replace("VornelSkin 1", "VornelSkin 2")},
        {"magic with a byte-order mark", "\xEF\xBB\xBF" + good},
        {"unknown section", good + "[colours]\n"},
        {"section twice", good + "[skin]\n"},
        {"unknown palette role", good.substr(0, good.find("[fonts]")) + "shadow=#000000\n" + good.substr(good.find("[fonts]"))},
        {"short colour", replace("window=#F3F6FB", "window=#F3F6F")},
        {"colour without #", replace("window=#F3F6FB", "window=F3F6FB")},
        {"colour with a non-hex digit", replace("window=#F3F6FB", "window=#F3F6FG")},
        {"missing palette role", replace("link=#2F6FD6\n", "")},
        {"duplicate key", replace("base=#FFFFFF\n", "base=#FFFFFF\nbase=#000000\n")},
        {"missing default font", replace("default=Sans, 12", "caption=Sans, 12")},
        {"font too large", replace("default=Sans, 12", "default=Sans, 100")},
        {"font without size", replace("default=Sans, 12", "default=Sans")},
        {"font with an empty family", replace("default=Sans, 12", "default=Sans||Serif, 12")},
        {"font weight not in hundreds", replace("default=Sans, 12", "default=Sans, 12, 450")},
        {"font weight as a word we do not know", replace("default=Sans, 12", "default=Sans, 12, heavy")},
        {"missing frame border", replace("border=#000000\n", "")},
        {"border too wide", replace("border=#000000\n", "border=#000000\nborderWidth=17\n")},
        {"line without =", good + "oops\n"},
        {"key before any section", replace("[skin]\n", "")},
        {"not UTF-8", replace("name=Test", "name=\xC3\x28")},
        {"NUL byte", ReplaceText(Text(good), Text("name=Test"), Text(std::string("name=T\0est", 10))).bytes()},
        {"picture that is no PNG", good + "[pictures]\nclose=QUJDREVGR0g=\n"},
        {"picture with broken base64", good + "[pictures]\nclose=iVBORw0KGgo*\n"},
        {"bad picture role", good + std::string("[pictures]\nclose-button=") + kPngBase64 + "\n"},
        {"larger than 1 MiB", good + "; " + std::string(1024 * 1024, 'x') + "\n"},
    };
}

TEST_F(SkinTest, UnsoundSkinDataIsRefusedAndChangesNothing) {
    LoadSkinLibrary();
    ASSERT_EQ(AttachSkinResource(SmallSkin()), 1);
    const AppliedSkin before = *CurrentSkin();
    for (const BadSkin& c : BadSkins()) {
        EXPECT_EQ(AttachSkinResource(c.bytes), 0) << c.what;
    }
    EXPECT_EQ(SkinApplications(), 1);
    EXPECT_EQ(*CurrentSkin(), before);
}

TEST_F(SkinTest, TheApplierReceivesTheSkinAndMayRefuseIt) {
    LoadSkinLibrary();
    std::vector<AppliedSkin> seen;
    bool accept = true;
    SetSkinApplier([&](const AppliedSkin& s) {
        seen.push_back(s);
        return accept;
    });
    ASSERT_EQ(AttachSkinResource(SmallSkin()), 1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], *CurrentSkin());
    accept = false;
    const Bytes other = ReplaceText(Text(SmallSkin()), Text("name=Test"), Text("name=Other")).bytes();
    EXPECT_EQ(AttachSkinResource(other), 0);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(CurrentSkin()->name, "Test");
    EXPECT_EQ(SkinApplications(), 1);
}

TEST_F(SkinTest, WithoutTheLibraryAttachingDoesNothing) {
    EXPECT_EQ(AttachSkinResource(SmallSkin()), 0);
    AttachSkin();
    EXPECT_FALSE(CurrentSkin().has_value());
    EXPECT_EQ(SkinApplications(), 0);
}

TEST_F(SkinTest, ALibraryNotConnectedToTheHostAppliesNothing) {
    MemoryModule m;
    ASSERT_TRUE(m.Load(library_));
    const Bytes skin = SmallSkin();
    EXPECT_EQ(CallRoutine(m.FindExport("SkinH_AttachRes"), {GetBytesAddress(skin), skin.size()}), 0);
    // A host of another interface version is turned away.
    VornelSkinHost host{VORNEL_SKIN_ABI_VERSION + 1, nullptr, [](void*, const VornelSkin*) { return 1; }};
    EXPECT_EQ(reinterpret_cast<VornelSkinConnectRoutine>(m.FindExport("vornel_skin_connect"))(&host), 0);
    EXPECT_EQ(CallRoutine(m.FindExport("SkinH_AttachRes"), {GetBytesAddress(skin), skin.size()}), 0);
    EXPECT_FALSE(CurrentSkin().has_value());
    m.Unload();
}

struct BadLibrary {
    const char* what;
    Bytes (*make)(const Bytes& lib);
};

TEST_F(SkinTest, ALibraryThatDoesNotLoadLeavesTheProgramUnskinned) {
    const BadLibrary cases[] = {
        {"missing", [](const Bytes&) { return Bytes(); }},
        {"not ELF", [](const Bytes&) { return Bytes(std::string(4096, 'M')); }},
        {"wrong machine", [](const Bytes& lib) {
             Bytes b = lib;
             const Elf64_Half other = b[18] == EM_X86_64 ? EM_AARCH64 : EM_X86_64;
             std::memcpy(b.data() + 18, &other, sizeof other);
             return b;
         }},
        {"truncated", [](const Bytes& lib) { return lib.substr(0, lib.size() / 3); }},
    };
    for (const BadLibrary& c : cases) {
        ResetSkinForTests();
        ui::RegisterResource(std::string(kSkinLibraryResource), c.make(library_));
        EXPECT_EQ(LoadSkinLibrary(), 0) << c.what;
        EXPECT_FALSE(SkinModule().IsLoaded()) << c.what;
        AttachSkin();
        EXPECT_FALSE(CurrentSkin().has_value()) << c.what;

        // The program starts all the same: its first window loads, plain.
        test::TempDataDir data;
        headless::Driver d;
        ui::RegisterWindow("DemoWindow", "DemoWindow");
        ui::WindowRef w = d.Load("DemoWindow");
        EXPECT_TRUE(w.IsCreated()) << c.what;
        EXPECT_EQ(SkinApplications(), 0) << c.what;
    }
}

extern "C" std::int32_t RecordTenValues(std::uintptr_t a1, std::uintptr_t a2, std::uintptr_t a3, std::uintptr_t a4,
                                        std::uintptr_t a5, std::uintptr_t a6, std::uintptr_t a7, std::uintptr_t a8,
                                        std::uintptr_t a9, std::uintptr_t a10);
std::vector<std::uintptr_t> g_recorded;
extern "C" std::int32_t RecordTenValues(std::uintptr_t a1, std::uintptr_t a2, std::uintptr_t a3, std::uintptr_t a4,
                                        std::uintptr_t a5, std::uintptr_t a6, std::uintptr_t a7, std::uintptr_t a8,
                                        std::uintptr_t a9, std::uintptr_t a10) {
    g_recorded = {a1, a2, a3, a4, a5, a6, a7, a8, a9, a10};
    return static_cast<std::int32_t>(a1 + a2);
}

TEST(CallRoutine, PassesTheValuesFollowedByZeros) {
    const void* routine = reinterpret_cast<const void*>(&RecordTenValues);
    EXPECT_EQ(CallRoutine(routine, {40, 2}), 42);
    EXPECT_EQ(g_recorded, (std::vector<std::uintptr_t>{40, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(CallRoutine(routine, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 3);
    EXPECT_EQ(g_recorded, (std::vector<std::uintptr_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    g_recorded.clear();
    EXPECT_EQ(CallRoutine(routine, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), 0);
    EXPECT_TRUE(g_recorded.empty());
    EXPECT_EQ(CallRoutine(nullptr, {1, 2}), 0);
}

TEST(GetBytesAddress, IsTheFirstByteOrZero) {
    const Bytes some("abc");
    EXPECT_EQ(GetBytesAddress(some), reinterpret_cast<std::uintptr_t>(some.data()));
    EXPECT_EQ(GetBytesAddress(Bytes()), 0u);
}

}  // namespace
}  // namespace vornel::skin

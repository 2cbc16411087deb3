// The conversions between the runtime's values and Qt's.
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <gtest/gtest.h>

#include "platform/qt/qt_convert.h"
#include "platform/qt/web/qt_web.h"
#include "qt_test_support.h"

namespace vornel::test {
namespace {

using qt::VirtualKeyOf;

TEST(QtKeys, QtKeysBecomeVirtualKeyCodes) {
    struct Case {
        int key;
        bool keypad;
        int vk;
    };
    const Case cases[] = {
        {Qt::Key_A, false, 65},          {Qt::Key_Z, false, 90},          {Qt::Key_0, false, 48},
        {Qt::Key_9, false, 57},          {Qt::Key_F1, false, 112},        {Qt::Key_F12, false, 123},
        {Qt::Key_Return, false, 13},     {Qt::Key_Enter, false, 13},      {Qt::Key_Escape, false, 27},
        {Qt::Key_Delete, false, 46},     {Qt::Key_Backspace, false, 8},   {Qt::Key_Tab, false, 9},
        {Qt::Key_Space, false, 32},      {Qt::Key_Left, false, 37},       {Qt::Key_Up, false, 38},
        {Qt::Key_Right, false, 39},      {Qt::Key_Down, false, 40},       {Qt::Key_Home, false, 36},
        {Qt::Key_End, false, 35},        {Qt::Key_PageUp, false, 33},     {Qt::Key_PageDown, false, 34},
        {Qt::Key_Insert, false, 45},     {Qt::Key_Shift, false, 16},      {Qt::Key_Control, false, 17},
        {Qt::Key_Alt, false, 18},        {Qt::Key_Exclam, false, '1'},    {Qt::Key_ParenRight, false, '0'},
        {Qt::Key_Semicolon, false, 0xBA}, {Qt::Key_Colon, false, 0xBA},  {Qt::Key_Comma, false, 0xBC},
        {Qt::Key_Period, false, 0xBE},   {Qt::Key_Slash, false, 0xBF},    {Qt::Key_Minus, false, 0xBD},
        {Qt::Key_BracketLeft, false, 0xDB}, {Qt::Key_Apostrophe, false, 0xDE},
        {Qt::Key_5, true, 0x65},         {Qt::Key_Plus, true, 0x6B},      {Qt::Key_Asterisk, true, 0x6A},
        {Qt::Key_Enter, true, 13},       {Qt::Key_Left, true, 37},
        {Qt::Key_MediaPlay, false, 0},   {Qt::Key_unknown, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(VirtualKeyOf(c.key, c.keypad), c.vk);
    }
}

TEST(QtKeys, ModifiersBecomeTheKeyState) {
    EXPECT_EQ(qt::KeyStateOf(Qt::NoModifier), 0);
    EXPECT_EQ(qt::KeyStateOf(Qt::ControlModifier), 1);
    EXPECT_EQ(qt::KeyStateOf(Qt::ShiftModifier), 2);
    EXPECT_EQ(qt::KeyStateOf(Qt::AltModifier), 4);
    EXPECT_EQ(qt::KeyStateOf(Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::KeypadModifier), 7);
}

TEST(QtRegion, RegionTextBecomesAMask) {
    EXPECT_FALSE(qt::ParseRegion(Text()).has_value());  // no mask
    struct Case {
        const char* text;
        QRegion region;
    };
    const Case cases[] = {
        {"none", QRegion()},
        {"0,0,100,50", QRegion(0, 0, 100, 50)},
        {"0,0,100,50;0,50,50,50", QRegion(0, 0, 100, 50) + QRegion(0, 50, 50, 50)},
        {"-10,5,20,20", QRegion(-10, 5, 20, 20)},
        {"0,0,0,600", QRegion()},                    // an empty rectangle shows nothing
        {"0,0,10,10;garbage;20,20,5,5", QRegion(0, 0, 10, 10) + QRegion(20, 20, 5, 5)},
        {"1,2,3", QRegion()},                        // not a rectangle
        {"1,2,3,4,5", QRegion()},
        {"1,2,x,4", QRegion()},
        {"0,0,10,10;", QRegion(0, 0, 10, 10)},
        {"99999999,0,10,10", QRegion()},             // out of any window
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<QRegion> r = qt::ParseRegion(Text(c.text));
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(*r, c.region);
    }
}

TEST(QtFileDialog, FiltersBecomeQtNameFilters) {
    struct Case {
        const char* filter;
        const char* expected;
    };
    const Case cases[] = {
        {"文本文件(*.txt)|*.txt", "文本文件(*.txt)"},
        {"文本文件(*.txt)|*.txt|所有文件|*.*", "文本文件(*.txt);;所有文件 (*.*)"},
        {"图片文件(*.jpg;*.png)|*.jpg;*.png", "图片文件(*.jpg *.png)"},
        {"图片|*.jpg;*.gif", "图片 (*.jpg *.gif)"},
        {"", ""},
        {"没有类型", ""},
        {"空|", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(qt::FileDialogFilter(T(c.filter)).toStdString(), c.expected);
    }
}

TEST(QtDates, DateTextsAndDatesConvert) {
    EXPECT_EQ(qt::DateFromText(T("2024年1月5日")), QDate(2024, 1, 5));
    EXPECT_EQ(qt::DateFromText(T("2024年12月31日23时59分")), QDate(2024, 12, 31));
    EXPECT_FALSE(qt::DateFromText(T("2024年2月30日")).isValid());
    EXPECT_FALSE(qt::DateFromText(Text()).isValid());
    EXPECT_FALSE(qt::DateFromText(T("2024年")).isValid());
    EXPECT_EQ(qt::TextFromDate(QDate(2024, 3, 9)), T("2024年3月9日"));
    EXPECT_EQ(qt::TextFromDate(QDate()), Text());
}

TEST(QtColours, ColoursAreBlueGreenRed) {
    EXPECT_EQ(qt::ColorFromBgr(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(qt::ColorFromBgr(0xFF9ACC), QColor(0xCC, 0x9A, 0xFF));
    EXPECT_EQ(qt::BgrFromColor(QColor(0x12, 0x34, 0x56)), 0x563412u);
}

TEST(QtEditText, LineBreaksAndByteOffsets) {
    // Program text keeps CRLF; a multi-line widget shows LF.
    EXPECT_EQ(qt::WidgetTextOf(Text("a\r\nb\rc"), true), QStringLiteral("a\nb\nc"));
    EXPECT_EQ(qt::WidgetTextOf(Text("a\r\nb"), false), QStringLiteral("a\r\nb"));
    EXPECT_EQ(qt::ProgramTextOf(QStringLiteral("a\nb"), true), Text("a\r\nb"));
    EXPECT_EQ(qt::ProgramTextOf(QStringLiteral("a\r\nb"), true), Text("a\r\nb"));
    EXPECT_EQ(qt::ProgramTextOf(QStringLiteral("中a"), false), T("中a"));
    // "中a\n文": 中 is 2 bytes, the line break 2 in program text.
    const QString shown = QStringLiteral("中a\n文");
    const int offsets[] = {0, 2, 3, 5, 7};
    for (int pos = 0; pos <= 4; ++pos) {
        SCOPED_TRACE(pos);
        EXPECT_EQ(qt::ByteOffsetOf(shown, pos, true), offsets[pos]);
        EXPECT_EQ(qt::PositionOfByte(shown, offsets[pos], true), pos);
    }
    EXPECT_EQ(qt::PositionOfByte(shown, 1, true), 1);   // inside 中: after it
    EXPECT_EQ(qt::PositionOfByte(shown, 99, true), 4);  // past the end: the end
    // A character GBK lacks is kept as its numeric reference, which the offsets step over
    // whole; a reference the user typed is plain text.
    const QString typed = QStringLiteral("😀b&#1;中");
    EXPECT_EQ(qt::ProgramTextOf(typed, false), T("&#128512;b&#1;中"));
    const int typedOffsets[] = {0, 9, 10, 11, 12, 13, 14, 16};  // the emoji is two units
    const int positions[] = {0, 2, 3, 4, 5, 6, 7, 8};
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(qt::ByteOffsetOf(typed, positions[k], false), typedOffsets[k]);
        EXPECT_EQ(qt::PositionOfByte(typed, typedOffsets[k], false), positions[k]);
    }
}

// A single-line box shows a reference the program made of a character GBK lacks as that
// character and reads it back as the same bytes; any other reference is text as it stands. A
// multi-line box (code) shows every reference as written.
TEST(QtEditText, SingleLineBoxesShowTheProgramsReferencesAsTheirCharacters) {
    struct Case {
        const char* name;
        const char* program;
        QString shown;
    } cases[] = {
        {"a title with an emoji", "夏日特惠&#128293;", QStringLiteral("夏日特惠🔥")},
        {"several", "a&#10084;&#128644;b", QStringLiteral("a❤🚄b")},
        {"beside ampersands", "&&#128293;;&#", QStringLiteral("&🔥;&#")},
        {"the highest scalar value", "&#1114111;", QString::fromUcs4(U"\U0010FFFF")},
        {"a noncharacter", "&#65535;", QString(QChar(0xFFFF))},
        {"a character GBK has", "&#20013;", QStringLiteral("&#20013;")},
        {"a leading zero", "&#0128293;", QStringLiteral("&#0128293;")},
        {"no semicolon", "&#128293", QStringLiteral("&#128293")},
        {"a surrogate", "&#55357;&#56836;", QStringLiteral("&#55357;&#56836;")},
        {"beyond U+10FFFF", "&#1114112;", QStringLiteral("&#1114112;")},
        {"hexadecimal", "&#x1F525;", QStringLiteral("&#x1F525;")},
        {"ASCII", "&#65;", QStringLiteral("&#65;")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Text program = T(c.program);
        EXPECT_EQ(qt::WidgetTextOf(program, false), c.shown);
        EXPECT_EQ(qt::ProgramTextOf(qt::WidgetTextOf(program, false), false).bytes(), program.bytes());
        EXPECT_EQ(qt::WidgetTextOf(program, true), QString::fromUtf8(c.program));
    }
    // The caret steps over the shown character as over its reference: "夏🔥a" holds 夏 in
    // bytes 0-1, the reference in 2-10 and "a" at 11.
    const QString shown = qt::WidgetTextOf(T("夏&#128293;a"), false);
    ASSERT_EQ(shown, QStringLiteral("夏🔥a"));
    const int positions[] = {0, 1, 3, 4};
    const int bytes[] = {0, 2, 11, 12};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(qt::ByteOffsetOf(shown, positions[k], false), bytes[k]);
        EXPECT_EQ(qt::PositionOfByte(shown, bytes[k], false), positions[k]);
    }
    EXPECT_EQ(qt::PositionOfByte(shown, 5, false), 3);  // inside the reference: after the character
}

TEST(QtPictures, BytesThatAreNoPictureGiveNone) {
    EXPECT_TRUE(qt::ImageFromBytes(Bytes()).isNull());
    EXPECT_TRUE(qt::ImageFromBytes(Bytes("\x89PNG\r\n\x1a\nbroken", 14)).isNull());
}

TEST(QtScripts, ScriptValuesBecomeText) {
    struct Case {
        QVariant value;
        const char* text;
    };
    QVariantMap map;
    map.insert(QStringLiteral("a"), 1);
    const Case cases[] = {
        {QVariant(), ""},
        {QVariant(QStringLiteral("中文")), "中文"},
        {QVariant(true), "true"},
        {QVariant(false), "false"},
        {QVariant(3.0), "3"},
        {QVariant(-42), "-42"},
        {QVariant(2.5), "2.5"},
        {QVariant(0.1), "0.1"},
        {QVariant(QVariantList{1, QStringLiteral("x")}), "[1,\"x\"]"},
        {QVariant(map), "{\"a\":1}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(qt::ScriptValueText(c.value), T(c.text));
    }
}

TEST(QtBrowser, OnlyWebAndFileAddressesAreLoaded) {
    EXPECT_EQ(qt::QtHtmlEngine::LoadAddress(T("https://shop.example.com/a b")).toStdString(),
              "https://shop.example.com/a%20b");
    EXPECT_EQ(qt::QtHtmlEngine::LoadAddress(T(" http://127.0.0.1:8080/x ")).toStdString(), "http://127.0.0.1:8080/x");
    for (const char* refused : {"", "javascript:alert(1)", "ftp://example.com/", "about:config", "C:\\没有这个文件.html"}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(qt::QtHtmlEngine::LoadAddress(T(refused)).toStdString(), "about:blank");
    }
}

}  // namespace
}  // namespace vornel::test

// The countdown poster ("倒计时海报", form CountdownPoster): the seller's poster picture with a
// countdown whose digit boxes (days, hours, minutes, seconds) stand where he drags them over
// the poster. Three windows, CountdownPosterPro, CountdownPosterBasic and
// CountdownPosterTmall, alike but for their height, their templates (the basic ones without
// the link to the home page, their wrapper at a fixed offset; the Tmall window takes the
// professional texts) and the holder Generate writes.
//
// The four unit labels inside the poster picture box are the placement editor's elements
// (placement_editor.h; the grips are children of the window). The unit set shows one to four
// of them and chooses the template; every 100 ms each label's rectangle goes into its four
// geometry captions, which Generate reads. The end time is built at Generate from the date
// box and the three time fields. Generate fills the template in one pass, changes the font
// word, and with "是否全屏：" "是" puts the result into the full-width wrapper, also filled in
// one pass (with the gap rule's two values); it stops no timer. No Preview, Save or Load.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/edition.h"
#include "engine/family.h"
#include "engine/pipeline.h"
#include "platform/text/text.h"

namespace vornel::placement {

struct CountdownUnit {
    const char* label;   // the unit's transparent label
    const char* timer;   // its geometry timer
    const char* width;   // its four geometry captions
    const char* height;
    const char* left;
    const char* top;
    // The template's sample width, height, left and top of the unit.
    const char* sampleWidth;
    const char* sampleHeight;
    const char* sampleLeft;
    const char* sampleTop;
};
// Days, hours, minutes, seconds.
extern const std::array<CountdownUnit, 4> kCountdownUnits;

std::string CountdownWindowId(StoreEdition edition);
// The template of `units` (1 to 4) units, or the wrapper (0), of an edition.
Text CountdownTemplate(StoreEdition edition, int units);
// The map of an item of "时间设置：" (0 "天" … 3 "天/时/分/秒"): the one-pass fill, then the font.
LiteralMap CountdownLiteralMap(int item);
// The wrapper around a countdown text, filled in one pass: the code, the poster's width and
// height, and the gap rule's two values.
Text CountdownWrapped(const Text& wrapper, const Text& countdown, const FormValues& form);
// "编辑框7": the date box's date as year-month-day without leading zeros, then the three
// time fields joined by ":" as they stand ("2017-1-5 05:30:00").
Text CountdownEndText(const Text& date, const Text& hour, const Text& minute, const Text& second);
// A time spinner's step on a field's text (`hour`: the hour field, bound 24, with its two
// messages). `message` receives the message shown, empty when none.
Text CountdownSpinStep(const Text& field, int direction, bool hour, Text* message);

std::shared_ptr<const GeneratorProfile> CountdownProfile(StoreEdition edition);
GeneratorFamily CountdownFamily();

}  // namespace vornel::placement

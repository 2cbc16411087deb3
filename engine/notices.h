// The notice windows: modal, 350 x 167, without title bar, the product name on the blue
// band, an icon, one message and "确认". GeneratedNotice also opens the decoration back
// office ("打开装修后台", the BackOfficeUrl setting) and stays open.
#pragma once

#include "platform/text/text.h"

namespace vornel {

inline constexpr const char* kGeneratedNotice = "GeneratedNotice";
inline constexpr const char* kGenerateFirstNotice = "GenerateFirstNotice";
inline constexpr const char* kSavedNotice = "SavedNotice";
inline constexpr const char* kCollectedNotice = "CollectedNotice";

void RegisterNoticeWindows();

// Loads CollectedNotice modally and returns when it is closed. A non-empty `message` takes
// the place of its usual text, and non-empty `details` (CRLF lines: what could not be
// saved) are shown in a box below it.
void ShowCollectedNotice(const Text& message = Text(), const Text& details = Text());

}  // namespace vornel

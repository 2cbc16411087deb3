// The notice windows: modal, 350 x 167, without title bar, the product name on the blue
// band, an icon, one message and "确认". GeneratedNotice also opens the decoration back
// office ("打开装修后台", the BackOfficeUrl setting) and stays open.
#pragma once

namespace vornel {

inline constexpr const char* kGeneratedNotice = "GeneratedNotice";
inline constexpr const char* kGenerateFirstNotice = "GenerateFirstNotice";
inline constexpr const char* kSavedNotice = "SavedNotice";
inline constexpr const char* kCollectedNotice = "CollectedNotice";

void RegisterNoticeWindows();

}  // namespace vornel

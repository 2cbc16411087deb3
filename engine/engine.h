// The generator engine and the services every generator window shares.
//
//   generator_window.h  GeneratorProfile and GeneratorWindow: picks, polling timers, Save,
//                       Load, Clear, field gestures, colour fields, gap options, probes,
//                       Generate (stop timers -> template -> LiteralMap -> deliver)
//   pipeline.h          the generation pipeline as a pure function (LiteralMap steps)
//   option_maps.h       the six shared option maps (link target, gap, effect, easing,
//                       interval, speed)
//   field_behaviours.h  Ctrl+A, the GapTimer tick and the gap hint balloon
//   probe.h             newest-wins picture-size probes on worker threads
//   preview.h           the three preview holders, the previews, code delivery
//   notices.h           GeneratedNotice, GenerateFirstNotice, SavedNotice, CollectedNotice
//   image_picker.h      ImagePicker and its image library
//   settings_reader.h   SettingsReader and the settings cache
//   exchange.h          the exchange files and saved-settings names
//   addresses.h         opening an address kept in a setting (a message when it is empty)
//   edition.h           the store editions
#pragma once

namespace vornel {

// Registers the engine's windows: the three preview holders, the four notices, ImagePicker
// and SettingsReader. Called once from the program's entry (and by tests).
void RegisterEngineWindows();

}  // namespace vornel

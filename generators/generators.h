// Every generator family of the program.
#pragma once

namespace vornel {

// Registers the windows of every family under generators/ (each family's own registration
// function, in the order of the folders' names). A window registered earlier under the same
// identifier (a gallery stand-in) is replaced. Needs the engine's windows
// (RegisterEngineWindows) for previews, notices, ImagePicker and SettingsReader.
void RegisterGeneratorFamilies();

}  // namespace vornel

// The program entry: the start of Vornel on a window runtime and its end.
//
// StartProgram is what runs on the UI thread before the message loop (the desktop entry
// hands it to the Qt backend; tests call its two halves on the headless backend):
//   RegisterProgramWindows  every window of the program is registered;
//   LaunchProgram           0. the program's folder (GetProgramDirectory) becomes the
//                              current folder;
//                           1. the picture decoder becomes the runtime's picture-size reader;
//                           2. InitGlobals creates the global objects;
//                           3. ExitRoutine is registered as the runtime's exit routine;
//                           4. the skin library is mapped (LoadSkinLibrary);
//                           5. MainWindow is loaded as the start window: its created handler
//                              runs the whole start sequence before LaunchProgram returns.
// The program then lives while one of its windows is loaded (hidden ones count); after the
// last one the runtime ends the loop and runs ExitRoutine once, which frees the globals.
#pragma once

namespace vornel::app {

// Registers, in this order: the shell's windows (MainWindow with the gallery's controls
// merged into its form, LoadingSplash and the other service windows), the engine's windows
// (preview holders, notices, ImagePicker, SettingsReader), the full-screen module generator,
// the navigation carousels, the two update windows, the two item collectors with their busy
// overlay, and last a stand-in for every tool window that is not built yet. A window registered again
// replaces the earlier registration, so tests may register their own doubles after this
// call; calling it again puts the program's own windows back (a stand-in is never put over a
// window registered under its identifier).
void RegisterProgramWindows();
// Steps 0 to 5 above, with the windows already registered. False when the start window could
// not be loaded: the fatal error "载入启动窗口失败" is shown, and the globals are freed again.
bool LaunchProgram();
// RegisterProgramWindows, then LaunchProgram.
bool StartProgram();
// StartProgram, then the message loop until the program ends; 0.
int ProgramEntry();
// Frees every global (FreeGlobals). Registered with the runtime, which runs it once.
void ExitRoutine();
// How often the exit routine has run in this process.
int ExitRoutineRuns();
// Makes the program's folder (GetProgramDirectory, the per-user data folder) the current
// folder; false when it could not.
bool MakeProgramFolderCurrent();
// Installs the picture decoder's size reader in the runtime (MeasurePicture).
void InstallPictureSizeReader();

}  // namespace vornel::app

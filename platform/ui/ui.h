// Vornel's window-and-control runtime: every window of the program is written against it.
//
// A window is a form (resources/forms/<Form>.json, see form.h) plus a handler class:
//
//   class DemoWindow : public ui::WindowHandler {
//       void Bind() override {
//           OnWindow(ui::Ev::Created, [this] { Timer("时钟1").SetPeriod(300); });
//           On("按钮1", ui::Ev::Clicked, &DemoWindow::Generate);
//           On("编辑框1", ui::Ev::KeyDown, [this](const ui::Event& e) {
//               if (e.key == 'A' && e.state == 1) Edit("编辑框1").SelectAll();
//               return true;                         // false would swallow the key
//           });
//       }
//       void Generate() {
//           Text code = Field("编辑框1");             // EditBox.Text, bytes as they are
//           SetField("编辑框2", code);                // fires 编辑框2's Changed, synchronously
//           if (Combo("组合框1").CurrentItem() == 1) ...
//           ui::SetClipboardText(code);
//           ui::LoadWindow("GeneratedNotice", true);  // modal: returns when it is closed
//           ui::FindWindow("ProPreviewHolder")["编辑框1"].SetText(code);  // no-op when not loaded
//           StartThread([](ui::WindowRef w) {         // a worker: never touch `this`
//               Text address = w["编辑框8"].Text();   // answered by the UI thread
//               w["编辑框1"].SetText(T("0"));         // posted; dropped once the window is gone
//           });
//       }
//   };
//   void RegisterDemoWindows() { ui::RegisterWindow<DemoWindow>("DemoWindow", "DemoWindow"); }
//
// Controls are reached by name through ControlRef (window.h): typed accessors (Text,
// SetText, Period, CurrentItem, Cell, ...) or by property name (Get("Caption"),
// Set("Visible", false)). A ControlRef of a window that is gone reads empty text, 0 or false
// and ignores writes; it is safe on any thread.
//
// The rules, kept here once for every window:
// - LoadWindow(id, modal): one instance per window; a second load only brings it forward.
//   Created fires before LoadWindow returns. Modal loads run a nested loop in which timers,
//   posted events and worker results go on while the other windows take no input; they work
//   before the main loop runs.
// - UnloadWindow(w): posted; the window and IsCreated last until the close is processed.
//   UnloadWindow(w, true): at once, firing Destroying; a window may unload itself there.
//   The program ends when no window is loaded (hidden ones count); the exit routine runs
//   once after the main loop.
// - Writing an EditBox's Text fires Changed once, also when the text does not change.
//   Writing a ComboBox's or ListView's CurrentItem or a Tab's CurrentPage fires nothing;
//   ComboBox.Selected comes only from the user's choice. A PageControl whose current page is
//   hidden makes its first shown page current.
// - Timer.Period: the current value changes nothing; 0 stops; another value restarts the
//   timer, its first tick one period later. Ticks coalesce: a late timer ticks once, and a
//   tick never re-enters its own handler.
// - Keys come as (virtual-key code, state = 1 Ctrl + 2 Shift + 4 Alt). A mouse or key
//   handler returning false swallows the input. A double-click arrives as LeftButtonDown,
//   then DoubleClicked.
// - ProcessEvents, DelayWithEvents, WaitWithMessagePump and modal loads process events and
//   may be nested; PumpPendingInput processes them only when input is waiting.
// - StartThread runs a routine on a worker. Its control reads wait for the UI thread; its
//   writes are posted to the UI thread in order and dropped when the window is gone.
// - Services (clipboard, shell open, message boxes, file dialogs, tray, balloon tips,
//   cursor, screen) go to the Backend (backend.h): Qt on the desktop, headless in tests
//   (platform/headless, with its test Driver).
#pragma once

#include "platform/ui/backend.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "platform/ui/input.h"
#include "platform/ui/problems.h"
#include "platform/ui/resources.h"
#include "platform/ui/runtime.h"
#include "platform/ui/value.h"
#include "platform/ui/window.h"

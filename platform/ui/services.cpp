// The program-wide operations: windows, waits and threads on the current runtime, and the
// backend services with the checks that belong to them (shell targets, clipboard encoding,
// message box owners).
#include <filesystem>
#include <mutex>

#include "platform/sys/sys.h"
#include "platform/ui/runtime.h"

namespace vornel::ui {
namespace {

// Runs f on the UI thread with the runtime; `fallback` without one.
template <class R, class F>
R OnUi(R fallback, F&& f) {
    Runtime* r = Runtime::Current();
    if (!r) return fallback;
    R result = fallback;
    r->Invoke([&] { result = f(*r); });
    return result;
}

std::string AsciiLower(std::string s) {
    for (char& ch : s)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return s;
}

// Percent-encodes what may not stand in a URL as it is; keeps reserved characters of
// addresses when `path` is false, only "/" and unreserved ones for file paths.
std::string Encode(const std::string& s, bool path) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char ch : s) {
        bool keep = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
                    ch == '-' || ch == '.' || ch == '_' || ch == '~' || ch == '/';
        if (!path) keep = keep || (ch != ' ' && ch != '"' && ch != '<' && ch != '>' && ch != '\\' &&
                                   ch != '^' && ch != '`' && ch != '{' && ch != '|' && ch != '}');
        if (keep) {
            out += static_cast<char>(ch);
        } else {
            out += '%';
            out += kHex[ch >> 4];
            out += kHex[ch & 15];
        }
    }
    return out;
}

struct PictureReader {
    std::mutex mutex;
    std::function<bool(const Bytes&, int&, int&)> reader;
};

PictureReader& pictureReader() {
    static PictureReader* p = new PictureReader;
    return *p;
}

}  // namespace

// --- Windows -----------------------------------------------------------------------------------

WindowRef LoadWindow(std::string_view id, bool modal) {
    Runtime* r = Runtime::Current();
    return r ? r->LoadWindow(id, modal) : WindowRef();
}

void UnloadWindow(const WindowRef& w, bool immediate) {
    if (Runtime* r = Runtime::Current()) r->UnloadWindow(w, immediate);
}

void UnloadWindow(std::string_view id, bool immediate) { UnloadWindow(FindWindow(id), immediate); }

bool IsCreated(const WindowRef& w) { return w.IsCreated(); }

bool IsCreated(std::string_view id) { return FindWindow(id).IsCreated(); }

WindowRef FindWindow(std::string_view id) {
    Runtime* r = Runtime::Current();
    return r ? r->FindWindow(id) : WindowRef();
}

bool HasHandler(const WindowRef& w, std::string_view control, Ev ev) {
    Runtime* r = Runtime::Current();
    return r && r->HasHandler(w, control, ev);
}

ControlRef GetEventSource() {
    Runtime* r = Runtime::Current();
    return r && r->IsUiThread() ? r->EventSource() : ControlRef();
}

// --- Loop, waits, threads ----------------------------------------------------------------------

void ProcessEvents() {
    if (Runtime* r = Runtime::Current()) r->ProcessEvents();
}

void DelayWithEvents(std::int64_t ms) {
    if (Runtime* r = Runtime::Current()) r->Delay(ms);
}

bool WaitWithMessagePump(std::int64_t duration, int unit) {
    std::int64_t factor = unit == 0 ? 1 : unit == 1 ? 1000 : unit == 2 ? 60000 : unit == 3 ? 3600000 : unit;
    std::int64_t ms = 0;
    if (duration > 0 && factor > 0)
        ms = duration > kForever / factor ? kForever : duration * factor;
    if (ms <= 0) {
        ProcessEvents();
        return true;
    }
    DelayWithEvents(ms);
    return true;
}

void PumpPendingInput() {
    Runtime* r = Runtime::Current();
    if (r && r->IsUiThread() && r->backend().HasPendingInput()) r->ProcessEvents();
}

std::int64_t GetUptimeMs() {
    Runtime* r = Runtime::Current();
    return r ? r->Now() : 0;
}

bool StartThread(std::function<void()> routine) {
    Runtime* r = Runtime::Current();
    return r && r->StartThread(std::move(routine));
}

void PostControlEvent(const ControlRef& c, std::int64_t a, std::int64_t b) { c.PostEvent(a, b); }

void SetExitRoutine(std::function<void()> routine) {
    if (Runtime* r = Runtime::Current()) r->SetExitRoutine(std::move(routine));
}

// --- Services ----------------------------------------------------------------------------------

bool SetClipboardText(const Text& text) {
    std::string utf8 = text.ToUtf8();
    return OnUi(false, [&](Runtime& r) { return r.backend().SetClipboardText(utf8); });
}

Text GetClipboardText() {
    return Text::FromUtf8(OnUi(std::string(), [](Runtime& r) { return r.backend().ClipboardText(); }));
}

std::optional<std::string> ShellOpenTarget(const Text& target) {
    const Text trimmed = TrimAsciiBlanks(target);
    if (trimmed.empty()) return std::nullopt;
    const std::string s = trimmed.ToUtf8();
    if (HoldsControlCharacter(s)) return std::nullopt;
    const std::string lower = AsciiLower(s);
    auto startsWith = [&](std::string_view p) { return lower.compare(0, p.size(), p) == 0; };
    if (startsWith("http://") || startsWith("https://")) {
        std::size_t host = lower.find("://") + 3;
        if (host >= s.size() || s[host] == '/' || s[host] == '?' || s[host] == '#') return std::nullopt;
        return Encode(s, false);
    }
    if (startsWith("file://")) {
        if (s.size() <= 7 || s[7] != '/') return std::nullopt;
        return "file://" + Encode(s.substr(7), false);
    }
    // Any other scheme is refused; a single letter before ":" is a drive.
    std::size_t colon = s.find(':');
    if (colon != std::string::npos && colon > 1) {
        bool scheme = (lower[0] >= 'a' && lower[0] <= 'z');
        for (std::size_t i = 1; i < colon && scheme; ++i) {
            char ch = lower[i];
            scheme = (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '+' || ch == '-' || ch == '.';
        }
        if (scheme) return std::nullopt;
    }
    std::filesystem::path path = NativePath(trimmed);
    if (path.empty()) return std::nullopt;
    if (path.is_relative()) path = NativePath(GetProgramDirectory()) / path;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    path = std::filesystem::absolute(path, ec).lexically_normal();
    if (ec) return std::nullopt;
    return "file://" + Encode(path.string(), true);
}

bool ShellOpen(const Text& target) {
    std::optional<std::string> url = ShellOpenTarget(target);
    if (!url) return false;
    std::vector<std::string> argv{"xdg-open", *url};
    return OnUi(false, [&](Runtime& r) { return r.backend().ShellOpen(argv); });
}

bool OpenUrl(const Text& address) { return ShellOpen(address); }

std::vector<int> MessageBoxButtons(int flags) {
    switch (flags & 0xF) {
        case kMbOkCancel: return {kIdOk, kIdCancel};
        case kMbAbortRetryIgnore: return {kIdAbort, kIdRetry, kIdIgnore};
        case kMbYesNoCancel: return {kIdYes, kIdNo, kIdCancel};
        case kMbYesNo: return {kIdYes, kIdNo};
        case kMbRetryCancel: return {kIdRetry, kIdCancel};
        default: return {kIdOk};
    }
}

int DefaultMessageBoxButton(int flags) {
    std::vector<int> buttons = MessageBoxButtons(flags);
    std::size_t index = (flags & 0x300) >> 8;
    return buttons[index < buttons.size() ? index : 0];
}

static int ShowBox(const WindowRef* owner, const Text& text, int flags, const Text& title, int timeoutMs) {
    return OnUi(DefaultMessageBoxButton(flags), [&](Runtime& r) {
        MessageBoxRequest req;
        req.text = text;
        req.title = title;
        req.flags = flags;
        req.timeoutMs = std::max(0, timeoutMs);
        req.owner = owner && r.Resolve(*owner) ? owner->id() : r.ActiveWindowId();
        DialogShown shown(&r);
        return r.backend().ShowMessageBox(req);
    });
}

int ShowMessageBox(const Text& text, int flags, const Text& title) {
    return ShowBox(nullptr, text, flags, title, 0);
}

int ShowMessageBox(const WindowRef& owner, const Text& text, int flags, const Text& title) {
    return ShowBox(&owner, text, flags, title, 0);
}

int TimedMessageBox(const Text& text, int flags, const Text& title, int timeoutMs) {
    return ShowBox(nullptr, text, flags, title, timeoutMs);
}

void SetTrayIcon(const WindowRef& w, const Bytes& icon, const Text& tip) {
    OnUi(true, [&](Runtime& r) {
        r.SetTrayIcon(w, icon, tip);
        return true;
    });
}

void ShowBalloonTip(const ControlRef& tip, int x, int y, const Text& text, int icon) {
    OnUi(true, [&](Runtime& r) {
        if (r.Resolve(tip)) r.backend().ShowBalloonTip(tip, x, y, text, icon);
        return true;
    });
}

bool ClearBrowserCache() { return OnUi(false, [](Runtime& r) { return r.backend().ClearBrowserCache(); }); }

int GetMouseX() { return OnUi(0, [](Runtime& r) { return r.backend().CursorPos().x; }); }
int GetMouseY() { return OnUi(0, [](Runtime& r) { return r.backend().CursorPos().y; }); }
int GetScreenWidth() { return OnUi(0, [](Runtime& r) { return r.backend().ScreenSize().x; }); }
int GetScreenHeight() { return OnUi(0, [](Runtime& r) { return r.backend().ScreenSize().y; }); }

void SetPictureSizeReader(std::function<bool(const Bytes&, int&, int&)> reader) {
    PictureReader& p = pictureReader();
    std::lock_guard lock(p.mutex);
    p.reader = std::move(reader);
}

bool MeasurePicture(const Bytes& bytes, int& width, int& height) {
    width = height = 0;
    std::function<bool(const Bytes&, int&, int&)> reader;
    {
        PictureReader& p = pictureReader();
        std::lock_guard lock(p.mutex);
        reader = p.reader;
    }
    if (bytes.empty() || !reader) return false;
    try {
        if (reader(bytes, width, height) && width >= 0 && height >= 0) return true;
    } catch (...) {
    }
    width = height = 0;
    return false;
}

}  // namespace vornel::ui

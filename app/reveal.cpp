#include "app/reveal.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ui/runtime.h"

namespace vornel::app {
namespace {

LastRevealCall& LastRevealState() {
    static LastRevealCall last;
    return last;
}

// x truncated toward zero, held inside the int range (a real that is no number gives 0).
int T(double x) {
    if (std::isnan(x)) return 0;
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(x), lo, hi));
}

Region Full(int w, int h) { return Region(0, 0, w, h); }

// Style 10's centred rectangle of extent a x b.
Region Centred(int w, int h, int a, int b) {
    return Region(T((w - a) / 2.0), T((h - b) / 2.0), T((w + a) / 2.0), T((h + b) / 2.0));
}

// The union of the n + 1 stripes of frame j, made in order i = 0 .. n.
Region Blinds(const AnimationTerms& t, int j, int w, int h, bool rows) {
    Region u;
    const int m = t.stripePitch;
    for (int i = 0; i <= t.frames; ++i) {
        const std::int64_t at = static_cast<std::int64_t>(i) * m;
        const int start = static_cast<int>(std::min<std::int64_t>(at, std::numeric_limits<int>::max() / 2));
        u = u.Or(rows ? Region(0, start, w, start + j) : Region(start, 0, start + j, h));
    }
    return u;
}

void PlayFrames(const ui::WindowRef& window, int style, int delayMs, int frames, bool reveal) {
    const ui::ControlRef self = window.Self();
    const AnimationTerms terms = ComputeAnimationTerms(style, frames, self.Width(), self.Height());
    const int count = AnimationFrameCount(terms);
    const int first = FirstFrameNumber(terms);
    for (int i = 0; i < count; ++i) {
        if (!window.IsCreated()) return;
        Text region;
        if (i == count - 1) {
            region = reveal ? Text() : Text("none");
        } else {
            const int w = self.Width(), h = self.Height();
            region = (reveal ? RevealFrame(terms, first + i, w, h) : ConcealFrame(terms, first + i, w, h))
                         .ToRegionText(w, h);
        }
        self.Set("Region", region);
        ui::ProcessEvents();
        if (delayMs > 0) ui::DelayWithEvents(delayMs);
    }
}

}  // namespace

const LastRevealCall& LastReveal() { return LastRevealState(); }

void ClearLastReveal() { LastRevealState() = LastRevealCall{}; }

AnimationTerms ComputeAnimationTerms(int style, int frames, int startWidth, int startHeight) {
    AnimationTerms t;
    t.style = style;
    t.frames = frames;
    if (frames != 0) {
        t.sx = static_cast<double>(startWidth) / frames;
        t.sy = static_cast<double>(startHeight) / frames;
        const int larger = startWidth >= startHeight ? startWidth : startHeight;
        t.d = static_cast<double>(larger) / frames;
    }
    t.stripePitch = T(frames / 2.0);
    return t;
}

int AnimationFrameCount(const AnimationTerms& t) {
    if (t.style >= 0 && t.style <= 11) return std::max(0, t.frames);
    if (t.style == 12 || t.style == 13) return std::max(0, t.stripePitch + 1);
    return 0;
}

int FirstFrameNumber(const AnimationTerms& t) { return t.style == 12 || t.style == 13 ? 0 : 1; }

Region RevealFrame(const AnimationTerms& t, int k, int w, int h) {
    const double ksx = k * t.sx, ksy = k * t.sy;
    switch (t.style) {
        case 0: return Region(0, 0, T(ksx), h);
        case 1: return Region(T(w - ksx), 0, w, h);
        case 2: return Region(0, 0, w, T(ksy));
        case 3: return Region(0, T(h - ksy), w, h);
        case 4: return Region(0, 0, T(ksx), T(ksy));
        case 5: return Region(0, T(h - ksy), T(ksx), h);
        case 6: return Region(T(w - ksx), 0, w, T(ksy));
        case 7: return Region(T(w - ksx), T(h - ksy), w, h);
        case 8: {
            const int hh = T(w - ksx);
            return Region(T(hh / 2.0), 0, T(w - hh / 2.0), h);
        }
        case 9: {
            const int v = T(ksy);
            return Region(0, T(h / 2.0 - v / 2.0), w, T(h / 2.0 + v / 2.0));
        }
        case 10: return Centred(w, h, T(ksx), T(ksy));
        case 11: {
            const int a = T(k * t.d);
            return Centred(w, h, a, a);
        }
        case 12: return Blinds(t, k, w, h, true);
        case 13: return Blinds(t, k, w, h, false);
        default: return Region();
    }
}

Region ConcealFrame(const AnimationTerms& t, int k, int w, int h) {
    const double ksx = k * t.sx, ksy = k * t.sy;
    switch (t.style) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 12:
        case 13: return Full(w, h).Xor(RevealFrame(t, k, w, h));
        case 4: return Region(0, 0, T(w - ksx), T(h - ksy));
        case 5: return Region(0, T(ksy), T(w - ksx), h);
        case 6: return Region(T(ksx), 0, w, T(h - ksy));
        case 7: return Region(T(ksx), T(ksy), w, h);
        case 8: {
            const int s = T(ksx);
            return Region(T(s / 2.0), 0, T(w - s / 2.0), h);
        }
        case 9: {
            const int v = T(h - ksy);
            return Region(0, T(h / 2.0 - v / 2.0), w, T(h / 2.0 + v / 2.0));
        }
        case 10: return Centred(w, h, T(w - ksx), T(h - ksy));
        case 11: {
            // The shorter side reaches 0 before the last frame; it stays at 0 rather than
            // growing again as a band of negative extent.
            const int a = std::max(0, T(w - k * t.d));
            const int b = std::max(0, T(h - k * t.d));
            return Centred(w, h, a, b);
        }
        default: return Region();
    }
}

void RevealWindow(const ui::WindowRef& window, std::optional<int> style, std::optional<int> delayMs,
                  std::optional<int> frames) {
    const int s = style.value_or(11), delay = delayMs.value_or(1), n = frames.value_or(33);
    if (!ui::IsCreated(window)) return;
    const ui::ControlRef self = window.Self();
    // Nothing shows between becoming visible and the first frame.
    if (AnimationFrameCount(ComputeAnimationTerms(s, n, self.Width(), self.Height())) > 0)
        self.Set("Region", Text("none"));
    self.SetVisible(true);
    LastRevealState() = LastRevealCall{window, s, delay, n};
    PlayFrames(window, s, delay, n, true);
}

void ConcealWindow(std::optional<ui::WindowRef> window, std::optional<int> style, std::optional<int> delayMs,
                   std::optional<int> frames) {
    const LastRevealCall last = LastRevealState();
    const ui::WindowRef target = window ? *window : last.window;
    if (!ui::IsCreated(target)) return;
    target.Self().SetVisible(true);
    PlayFrames(target, style.value_or(last.style), delayMs.value_or(last.delayMs), frames.value_or(last.frames),
               false);
}

}  // namespace vornel::app

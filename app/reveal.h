// Reveal and close animations of top-level windows: the visible part of a window grows from
// nothing to the whole window (RevealWindow) or shrinks from the whole window to nothing
// (ConcealWindow), frame by frame, through the window's "Region" property (region.h).
//
// Both run on the UI thread and return after their last frame. After every frame they
// process pending events and then wait the delay (with events). Before every frame they
// check that the window is still loaded and stop when it is gone. The last frame of a
// reveal lifts the mask ("", the whole window shows) and the last frame of a conceal shows
// nothing ("none"), however the steps round.
//
// Styles (W, H: the window's size, read anew at every frame; n frames, k = 1 .. n;
// sx = W0 / n, sy = H0 / n, d = max(W0, H0) / n from the starting size W0 x H0; T(x)
// truncates toward zero; "Full ^ R" is the window minus R):
//   0  (0, 0, T(k sx), H)                       / Full ^ the same
//   1  (T(W - k sx), 0, W, H)                   / Full ^ the same
//   2  (0, 0, W, T(k sy))                       / Full ^ the same     (unrolls from the top)
//   3  (0, T(H - k sy), W, H)                   / Full ^ the same     (rolls up to the top)
//   4  (0, 0, T(k sx), T(k sy))                 / (0, 0, T(W - k sx), T(H - k sy))
//   5  (0, T(H - k sy), T(k sx), H)             / (0, T(k sy), T(W - k sx), H)
//   6  (T(W - k sx), 0, W, T(k sy))             / (T(k sx), 0, W, T(H - k sy))
//   7  (T(W - k sx), T(H - k sy), W, H)         / (T(k sx), T(k sy), W, H)
//   8  h = T(W - k sx): (T(h/2), 0, T(W - h/2), H)  / s = T(k sx): (T(s/2), 0, T(W - s/2), H)
//   9  v = T(k sy): (0, T(H/2 - v/2), W, T(H/2 + v/2))  / the same with v = T(H - k sy)
//  10  a = T(k sx), b = T(k sy): (T((W-a)/2), T((H-b)/2), T((W+a)/2), T((H+b)/2))
//                                              / the same with a = T(W - k sx), b = T(H - k sy)
//  11  the form of 10 with a = b = T(k d)      / a = T(W - k d), b = T(H - k d), each held at 0
//  12  m = T(n/2), frames j = 0 .. m: the union of the stripes (0, i m, W, i m + j), i = 0 .. n
//                                              / Full ^ that union    (horizontal blinds)
//  13  the same with columns (i m, 0, i m + j, H)                     (vertical blinds)
// A style outside 0 .. 13, or fewer than one frame for styles 0 .. 11, only shows the window.
#pragma once

#include <optional>

#include "app/region.h"
#include "platform/ui/window.h"

namespace vornel::app {

// RevealWindow: style 11, delay 1 ms and 33 frames when left out. Shows the window, stores
// the call in LastReveal (also for a style outside 0 .. 13) and plays the frames. A window
// that is not loaded: nothing happens and LastReveal keeps its values.
void RevealWindow(const ui::WindowRef& window, std::optional<int> style = std::nullopt,
                  std::optional<int> delayMs = std::nullopt, std::optional<int> frames = std::nullopt);
// ConcealWindow: every argument left out comes from LastReveal (before any reveal: no
// window, style 0, delay 0, 0 frames). Shows the window, then plays the closing frames; the
// window stays loaded with the last region, which shows nothing. Nothing happens when the
// window is not loaded.
void ConcealWindow(std::optional<ui::WindowRef> window = std::nullopt, std::optional<int> style = std::nullopt,
                   std::optional<int> delayMs = std::nullopt, std::optional<int> frames = std::nullopt);

// The last RevealWindow call on a loaded window.
struct LastRevealCall {
    ui::WindowRef window;
    int style = 0;
    int delayMs = 0;
    int frames = 0;
};
const LastRevealCall& LastReveal();
// Forgets the last reveal (program start and exit).
void ClearLastReveal();

// --- The frames as plain computations -------------------------------------------------------

// The terms fixed at the start of an animation.
struct AnimationTerms {
    int style = 0;
    int frames = 0;     // n
    double sx = 0, sy = 0, d = 0;
    int stripePitch = 0;  // m
};
AnimationTerms ComputeAnimationTerms(int style, int frames, int startWidth, int startHeight);
// How many frames the animation plays: n for styles 0 .. 11 (0 when n < 1), m + 1 for 12 and
// 13 (0 when that is below 1), 0 for any other style.
int AnimationFrameCount(const AnimationTerms& terms);
// The number of the first frame: 1 (k), or 0 (j) for the blinds.
int FirstFrameNumber(const AnimationTerms& terms);
// The region of frame k (or j) on a window of width x height, before the last-frame rule.
Region RevealFrame(const AnimationTerms& terms, int frame, int width, int height);
Region ConcealFrame(const AnimationTerms& terms, int frame, int width, int height);

}  // namespace vornel::app

// Picture-size probes that never leave stale results behind.
//
// A probe runs on a worker thread (the UI stays responsive while the picture downloads).
// Several probes of one field can overlap — every write of a picture field starts one — and
// finish in any order. ProbeCounter keeps a generation number per probed field: Begin()
// starts a newer generation, and a worker's writes go through PostIfCurrent(), which applies
// them on the UI thread only while their generation is still the newest of that field and
// the window is still there. So the fields end with the values of the field's current
// address, whatever order the downloads end in.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/ui/ui.h"

namespace vornel {

class ProbeTicket {
public:
    ProbeTicket() = default;
    // True while no newer probe of the same field has begun. Any thread.
    bool Current() const { return counter_ && counter_->load() == number_; }

private:
    friend class ProbeCounter;
    ProbeTicket(std::shared_ptr<std::atomic<std::uint64_t>> c, std::uint64_t n)
        : counter_(std::move(c)), number_(n) {}
    std::shared_ptr<std::atomic<std::uint64_t>> counter_;
    std::uint64_t number_ = 0;
};

// What a field's writes were when a probe began: Unchanged() while no write of the field has
// been noted since (ProbeCounter::NoteWrite). A mark without a field is always unchanged.
class WriteMark {
public:
    WriteMark() = default;
    bool Unchanged() const { return !writes_ || writes_->load() == seen_; }

private:
    friend class ProbeCounter;
    WriteMark(std::shared_ptr<std::atomic<std::uint64_t>> w, std::uint64_t seen)
        : writes_(std::move(w)), seen_(seen) {}
    std::shared_ptr<std::atomic<std::uint64_t>> writes_;
    std::uint64_t seen_ = 0;
};

// One per window. Tickets and marks stay valid after the counter (and its window) are gone.
class ProbeCounter {
public:
    // A newer probe of `key` (usually the probed field's name); older tickets of the key stop
    // being current.
    ProbeTicket Begin(const std::string& key);
    // The writes of `field` so far, and one more of them (the window notes every write of a
    // field that a yielding probe fills, on the UI thread, from the field's Changed).
    WriteMark Mark(const std::string& field);
    void NoteWrite(const std::string& field);

private:
    std::shared_ptr<std::atomic<std::uint64_t>> Writes(const std::string& field);

    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<std::atomic<std::uint64_t>>, std::less<>> counters_;
    std::map<std::string, std::shared_ptr<std::atomic<std::uint64_t>>, std::less<>> writes_;
};

// From a worker: runs `write` on the UI thread if `ticket` is still current then. Writes of a
// window that is gone are harmless no-ops anyway (ControlRef), so `write` need not check.
void PostIfCurrent(const ProbeTicket& ticket, std::function<void()> write);

// The common image-size probe: the address in `source` is fetched once (FetchPicture: the
// program's own picture for a sample address, else SendHttpRequest), its width and height
// measured from those bytes (MeasureImageSize) and written as decimal text into `widthField`
// and `heightField` ("0" when the bytes are no picture), and the same bytes shown in
// `pictureBox` (empty bytes clear it). Empty names are skipped.
struct ImageSizeProbe {
    std::string source;
    std::string widthField;
    std::string heightField;
    std::string pictureBox;
    bool pictureFirst = false;  // show the picture before writing the sizes
    // Yields to later writes: a size is not written into a field that was written after the
    // probe began (by the user, a Load, a Clear, ...), so the probe's late answer never
    // undoes what the window wrote meanwhile. The picture box is shown all the same.
    bool yieldsToLaterWrites = false;
};

// Starts one probe of `probe` in `window` on a worker; the address is read now, on the UI
// thread. False when no worker could be started.
bool StartImageSizeProbe(const ui::WindowRef& window, ProbeCounter& counter, const ImageSizeProbe& probe);
// The same probe of an address given instead of the text of `source`, which stays the key
// (a later probe of that field supersedes this one).
bool StartImageSizeProbe(const ui::WindowRef& window, ProbeCounter& counter, const ImageSizeProbe& probe,
                         const Text& address);

// The picture address that a piece of the user's code shows, cut by position alone:
// p = the first "<img src=" and a = the first "alt=" (ASCII case ignored, -1 when missing);
// the a - p - 12 bytes from p + 10, which skips "<img src=" with its opening quote and stops
// before the closing quote and the one blank ahead of "alt=". Empty when that length is not
// positive or the start lies beyond the code. Other layouts give a shifted or empty address.
Text CutCodeImageAddress(const Text& code);

// A probe of the picture a code box shows: on every change of `source` the address cut from
// its code goes into `addressBox` (on the UI thread), and then the common probe runs on that
// box's text with the picture shown first, then the width and the height.
struct CodeImageProbe {
    std::string source;
    std::string addressBox;
    std::string widthField;
    std::string heightField;
    std::string pictureBox;
    // How the address is cut from the code; empty: CutCodeImageAddress.
    std::function<Text(const Text& code)> cut = {};
    // As ImageSizeProbe::yieldsToLaterWrites, for the width and height fields.
    bool yieldsToLaterWrites = false;
};

// Cuts and writes the address now, then starts the image-size probe of `addressBox`.
bool StartCodeImageProbe(const ui::WindowRef& window, ProbeCounter& counter, const CodeImageProbe& probe);

}  // namespace vornel

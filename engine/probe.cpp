/*
 * Measures pictures on worker threads and lets only the newest probe of a key write its result. A
 * probe takes its ticket and write marks first, then fetches and measures on the worker, and
 * PostIfCurrent brings the writes back to the UI thread. Tickets and marks share ownership of
 * their counts with ProbeCounter, so a worker never needs the counter object itself.
 */
#include "engine/probe.h"

#include "platform/image/image.h"
#include "platform/net/net.h"
#include "platform/net/sample_pictures.h"

namespace vornel {

ProbeTicket ProbeCounter::Begin(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto& counter = counters_[key];
    if (!counter) counter = std::make_shared<std::atomic<std::uint64_t>>(0);
    // fetch_add returns the old count, so the first ticket of a key is 1. A second Begin raises
    // the count to 2, and ticket 1 is no longer current.
    return ProbeTicket(counter, counter->fetch_add(1) + 1);
}

// The mutex guards the map only. The count is atomic and shared, so callers use it after the lock
// is released.
std::shared_ptr<std::atomic<std::uint64_t>> ProbeCounter::Writes(const std::string& field) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto& writes = writes_[field];
    if (!writes) writes = std::make_shared<std::atomic<std::uint64_t>>(0);
    return writes;
}

WriteMark ProbeCounter::Mark(const std::string& field) {
    auto writes = Writes(field);
    const std::uint64_t seen = writes->load();
    return WriteMark(std::move(writes), seen);
}

void ProbeCounter::NoteWrite(const std::string& field) { Writes(field)->fetch_add(1); }

void PostIfCurrent(const ProbeTicket& ticket, std::function<void()> write) {
    ui::Runtime* runtime = ui::Runtime::Current();
    // Without a runtime there is no UI thread to write on, so the result is dropped.
    if (!runtime || !write) return;
    auto job = [ticket, write = std::move(write)] {
        // Checked when the job runs, not when it is posted, since a newer probe may begin while it
        // waits in the queue.
        if (ticket.Current()) write();
    };
    if (runtime->IsUiThread())
        job();
    else
        runtime->Post(std::move(job));
}

bool StartImageSizeProbe(const ui::WindowRef& window, ProbeCounter& counter, const ImageSizeProbe& probe) {
    return StartImageSizeProbe(window, counter, probe, window[probe.source].Text());
}

bool StartImageSizeProbe(const ui::WindowRef& window, ProbeCounter& counter, const ImageSizeProbe& probe,
                         const Text& address) {
    const ProbeTicket ticket = counter.Begin(probe.source);
    WriteMark widthMark, heightMark;  // unmarked: always written
    if (probe.yieldsToLaterWrites) {
        if (!probe.widthField.empty()) widthMark = counter.Mark(probe.widthField);
        if (!probe.heightField.empty()) heightMark = counter.Mark(probe.heightField);
    }
    // Everything is captured by value because the worker outlives this call and its reference
    // parameters.
    return ui::StartThread([window, probe, address, ticket, widthMark, heightMark] {
        if (!ticket.Current()) return;  // superseded before it began: spare the download
        const Bytes bytes = FetchPicture(address);
        const ImageSize size = MeasureImageSize(bytes);
        PostIfCurrent(ticket, [window, probe, bytes, size, widthMark, heightMark] {
            auto show = [&] {
                if (!probe.pictureBox.empty()) window[probe.pictureBox].SetPicture(bytes);
            };
            // Both marks are read before either size is written.
            const bool width = !probe.widthField.empty() && widthMark.Unchanged();
            const bool height = !probe.heightField.empty() && heightMark.Unchanged();
            if (probe.pictureFirst) show();
            // SetText can set off the field's Changed handler, which may write the other size
            // field and so alter its mark; that is why both answers are settled beforehand.
            if (width) window[probe.widthField].SetText(ValueToText(size.width));
            if (height) window[probe.heightField].SetText(ValueToText(size.height));
            if (!probe.pictureFirst) show();
        });
    });
}

Text CutCodeImageAddress(const Text& code) {
    const int p = FindText(code, T("<img src="), 1, true);
    const int a = FindText(code, T("alt="), 1, true);
    // For <img src="a.jpg" alt=""> p is 1 and a is 18, so the length is 18 - 13 = 5 and the cut
    // from 11 gives a.jpg. A missing alt= makes the length negative.
    const int length = a - (p + 12);
    if (length <= 0) return Text();
    return MidText(code, p + 10, length);
}

bool StartCodeImageProbe(const ui::WindowRef& window, ProbeCounter& counter, const CodeImageProbe& probe) {
    const Text code = window[probe.source].Text();
    // Must come before the probe starts, which reads its address back from this box. The box's
    // name is also the ticket key, not the code field's.
    window[probe.addressBox].SetText(probe.cut ? probe.cut(code) : CutCodeImageAddress(code));
    return StartImageSizeProbe(window, counter,
                               ImageSizeProbe{probe.addressBox, probe.widthField, probe.heightField, probe.pictureBox,
                                              true, probe.yieldsToLaterWrites});
}

}  // namespace vornel

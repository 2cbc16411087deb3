#include "platform/net/sample_pictures.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "platform/image/image.h"

namespace vornel {
namespace {

struct Drawn {
    int width = 0;
    int height = 0;
    std::vector<std::string> label;
};

struct Entry {
    const Bytes* bytes = nullptr;  // given, or drawn already
    std::string drawnKey;          // a picture to draw: its key in `drawn`
};

struct Registry {
    std::mutex mutex;
    std::map<Bytes, Entry> pictures;
    std::map<std::string, Drawn> specs;
    // Drawn pictures by what they show; never dropped, so their bytes outlive every caller.
    std::map<std::string, std::unique_ptr<const Bytes>> drawn;
    std::shared_ptr<const std::function<void(const Text*)>> pending;  // SetPendingSamplePictures
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// Runs what SetPendingSamplePictures left for `address`, outside the lock (it registers pictures).
void CompletePending(const Text* address) {
    Registry& r = TheRegistry();
    std::shared_ptr<const std::function<void(const Text*)>> pending;
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        pending = r.pending;
    }
    if (pending && *pending) (*pending)(address);
}

unsigned ColourNumber(const Text& address) {
    unsigned h = 2166136261u;
    for (const unsigned char c : address.bytes()) h = (h ^ c) * 16777619u;
    return h;
}

}  // namespace

void RegisterSamplePicture(const Text& address, const Bytes* bytes) {
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (!bytes || bytes->empty())
        r.pictures.erase(address.bytes());
    else
        r.pictures[address.bytes()] = Entry{bytes, {}};
}

namespace {

bool RegisterDrawn(const Text& address, int width, int height, std::vector<std::string> label, bool replace) {
    if (address.empty() || width <= 0 || height <= 0) return false;
    std::string key = address.bytes() + "\n" + std::to_string(width) + "x" + std::to_string(height);
    for (const std::string& line : label) key += "\n" + line;
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (!replace && r.pictures.count(address.bytes())) return false;
    r.specs[key] = Drawn{width, height, std::move(label)};
    auto it = r.drawn.find(key);
    r.pictures[address.bytes()] = Entry{it == r.drawn.end() ? nullptr : it->second.get(), key};
    return true;
}

}  // namespace

void RegisterDrawnSamplePicture(const Text& address, int width, int height, std::vector<std::string> label) {
    RegisterDrawn(address, width, height, std::move(label), true);
}

bool AddDrawnSamplePicture(const Text& address, int width, int height, std::vector<std::string> label) {
    return RegisterDrawn(address, width, height, std::move(label), false);
}

const Bytes* FindSamplePicture(const Text& address) {
    if (address.empty()) return nullptr;
    CompletePending(&address);
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    const auto it = r.pictures.find(address.bytes());
    if (it == r.pictures.end()) return nullptr;
    Entry& entry = it->second;
    if (!entry.bytes && !entry.drawnKey.empty()) {
        auto& slot = r.drawn[entry.drawnKey];
        if (!slot) {
            const Drawn& spec = r.specs[entry.drawnKey];
            slot = std::make_unique<const Bytes>(DrawSamplePicture(spec.width, spec.height, spec.label, ColourNumber(address)));
        }
        entry.bytes = slot.get();
    }
    return entry.bytes && !entry.bytes->empty() ? entry.bytes : nullptr;
}

bool IsSamplePicture(const Text& address) {
    CompletePending(&address);
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.pictures.count(address.bytes()) > 0;
}

std::vector<Text> RegisteredSampleAddresses() {
    CompletePending(nullptr);
    std::vector<Text> all;
    {
        Registry& r = TheRegistry();
        std::lock_guard<std::mutex> lock(r.mutex);
        all.reserve(r.pictures.size());
        for (const auto& [address, entry] : r.pictures) all.push_back(Text::FromBytes(address));
    }
    std::stable_sort(all.begin(), all.end(), [](const Text& a, const Text& b) { return a.size() > b.size(); });
    return all;
}

void SetPendingSamplePictures(std::function<void(const Text* address)> complete) {
    auto pending = complete ? std::make_shared<const std::function<void(const Text*)>>(std::move(complete)) : nullptr;
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.pending = std::move(pending);
}

void ClearSamplePicturesForTests() {
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.pictures.clear();
    r.specs.clear();
}

Bytes FetchPicture(const Text& address) {
    if (const Bytes* sample = FindSamplePicture(address)) return *sample;
    return SendHttpRequest(address);
}

Bytes FetchPicturePlain(const Text& address, const HttpTimeouts& timeouts) {
    if (const Bytes* sample = FindSamplePicture(address)) return *sample;
    return HttpGetBytes(address, timeouts);
}

}  // namespace vornel

#include "platform/net/sample_pictures.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace vornel {
namespace {

struct Registry {
    std::mutex mutex;
    std::map<Bytes, const Bytes*> pictures;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void RegisterSamplePicture(const Text& address, const Bytes* bytes) {
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (!bytes || bytes->empty())
        r.pictures.erase(address.bytes());
    else
        r.pictures[address.bytes()] = bytes;
}

const Bytes* FindSamplePicture(const Text& address) {
    if (address.empty()) return nullptr;
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    const auto it = r.pictures.find(address.bytes());
    return it == r.pictures.end() ? nullptr : it->second;
}

std::vector<SamplePicture> RegisteredSamplePictures() {
    std::vector<SamplePicture> all;
    {
        Registry& r = TheRegistry();
        std::lock_guard<std::mutex> lock(r.mutex);
        all.reserve(r.pictures.size());
        for (const auto& [address, bytes] : r.pictures) all.push_back({Text::FromBytes(address), bytes});
    }
    std::stable_sort(all.begin(), all.end(), [](const SamplePicture& a, const SamplePicture& b) {
        return a.address.size() > b.address.size();
    });
    return all;
}

void ClearSamplePicturesForTests() {
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.pictures.clear();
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

/*
 * Maps resource names to bytes that are held in one of three ways: a pointer into a registered
 * table, an owned Bytes object, or a maker function that has not run yet. Registration decides
 * which; FindResource turns the other two into owned bytes, while ResourceView hands out table
 * data directly and goes through FindResource only for a maker. One mutex guards the whole
 * registry and is let go while a maker runs.
 */
#include "platform/ui/resources.h"

#include <map>
#include <memory>
#include <mutex>

namespace vornel::ui {
namespace {

struct Entry {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    std::unique_ptr<Bytes> bytes;  // made on first lookup, or given at run time
    std::shared_ptr<const std::function<Bytes()>> make;  // a lazy resource not made yet
};

struct Registry {
    std::mutex mutex;
    std::map<std::string, Entry, std::less<>> entries;
    std::vector<std::unique_ptr<Bytes>> replaced;  // keeps handed-out pointers valid
};

Registry& registry() {
    static Registry* r = new Registry;  // never destroyed: lookups may come during exit
    return *r;
}

}  // namespace

bool RegisterEmbeddedResources(const EmbeddedResource* table, std::size_t count) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    for (std::size_t i = 0; i < count; ++i) {
        // A null name is skipped, and a name already taken keeps its entry, even one set at run
        // time before this table arrived.
        if (!table[i].name || r.entries.count(table[i].name)) continue;
        Entry& e = r.entries[table[i].name];
        e.data = table[i].data;
        e.size = table[i].size;
    }
    return true;
}

void RegisterResource(std::string name, Bytes bytes) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    Entry& e = r.entries[std::move(name)];
    if (e.bytes) r.replaced.push_back(std::move(e.bytes));
    e.data = nullptr;
    e.size = 0;
    e.make.reset();
    e.bytes = std::make_unique<Bytes>(std::move(bytes));
}

void RegisterLazyResource(std::string name, std::function<Bytes()> make) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    Entry& e = r.entries[std::move(name)];
    if (e.bytes) r.replaced.push_back(std::move(e.bytes));
    e.data = nullptr;
    e.size = 0;
    e.make = std::make_shared<const std::function<Bytes()>>(std::move(make));
}

const Bytes* FindResource(std::string_view name) {
    Registry& r = registry();
    std::unique_lock lock(r.mutex);
    auto it = r.entries.find(name);
    if (it == r.entries.end()) return nullptr;
    // A loop, since the entry may hold yet another maker by the time this one returns, and that
    // one then has to run in turn.
    while (it->second.make) {
        // Made outside the lock; a registration in the meantime wins over what was made.
        const std::shared_ptr<const std::function<Bytes()>> make = it->second.make;
        lock.unlock();
        Bytes made = *make ? (*make)() : Bytes();
        lock.lock();
        it = r.entries.find(name);
        if (it == r.entries.end()) return nullptr;
        // Comparing the shared pointers tells whether the entry still holds the maker that ran. If
        // two threads ran the same one, the first back stores its bytes and the second drops its
        // own.
        if (it->second.make == make) {
            it->second.make.reset();
            it->second.bytes = std::make_unique<Bytes>(std::move(made));
        }
    }
    Entry& e = it->second;
    // The first lookup of table data copies it into an owned Bytes; later lookups return that same
    // object.
    if (!e.bytes) e.bytes = std::make_unique<Bytes>(reinterpret_cast<const char*>(e.data), e.size);
    return e.bytes.get();
}

std::string_view ResourceView(std::string_view name) {
    {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        auto it = r.entries.find(name);
        if (it == r.entries.end()) return {};
        const Entry& e = it->second;
        if (!e.make) {
            if (e.bytes) return *e.bytes;
            return {reinterpret_cast<const char*>(e.data), e.size};
        }
    }
    // The block above has released the lock by now, as FindResource takes the same mutex, which is
    // not recursive.
    const Bytes* made = FindResource(name);
    return made ? std::string_view(*made) : std::string_view();
}

bool HasResource(std::string_view name) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.entries.count(name) > 0;
}

std::vector<std::string> ResourceNames(std::string_view prefix) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    std::vector<std::string> names;
    for (auto& [name, e] : r.entries)
        if (name.compare(0, prefix.size(), prefix) == 0) names.push_back(name);
    return names;
}

}  // namespace vornel::ui

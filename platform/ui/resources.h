// Resources carried inside the executable: form files, templates, pictures. Files are
// embedded at build time by vornel_embed_resources (cmake/Resources.cmake), named by their
// path below the embedded folder ("forms/DemoWindow.json").
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/text.h"

namespace vornel::ui {

struct EmbeddedResource {
    const char* name;
    const unsigned char* data;
    std::size_t size;
};

// Called by the generated tables when the program starts. A name embedded twice keeps its
// first bytes.
bool RegisterEmbeddedResources(const EmbeddedResource* table, std::size_t count);
// Adds or replaces a resource at run time (tests, data made by the program).
void RegisterResource(std::string name, Bytes bytes);
// Adds or replaces a resource whose bytes are made when it is first looked up (a window's
// form put together from a shared one, say): `make` runs once, outside the registry's lock,
// so it may look up other resources.
void RegisterLazyResource(std::string name, std::function<Bytes()> make);
// The bytes of a resource; null when there is none. The bytes stay valid while the program
// runs. Thread-safe.
const Bytes* FindResource(std::string_view name);
// The bytes of a resource without keeping a copy of embedded ones; empty when there is none
// (or it is empty). The bytes stay valid while the program runs. Thread-safe.
std::string_view ResourceView(std::string_view name);
bool HasResource(std::string_view name);
// The names of the resources beginning with `prefix`, sorted.
std::vector<std::string> ResourceNames(std::string_view prefix = {});

}  // namespace vornel::ui

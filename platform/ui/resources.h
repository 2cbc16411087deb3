// Resources carried inside the executable: form files, templates, pictures. Files are
// embedded at build time by vornel_embed_resources (cmake/Resources.cmake), named by their
// path below the embedded folder ("forms/DemoWindow.json").
#pragma once

#include <cstddef>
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
// The bytes of a resource; null when there is none. The bytes stay valid while the program
// runs. Thread-safe.
const Bytes* FindResource(std::string_view name);
// The names of the resources beginning with `prefix`, sorted.
std::vector<std::string> ResourceNames(std::string_view prefix = {});

}  // namespace vornel::ui

// The headless browser's pages: a fixture's HTML parsed into the page tree (gumbo, an
// HTML5 parser, so the tree is the one a browser builds), with its same-site frames.
#pragma once

#include <functional>
#include <optional>

#include "platform/ui/page_tree.h"

namespace vornel::headless {

// A page's HTML and response header for an address; nothing when it is not served.
struct ServedPage {
    Text html;
    Text compatibility;  // the X-UA-Compatible response header; empty: none
};
using PageLookup = std::function<std::optional<ServedPage>(const Text& address)>;

// The document of `html` at `address`: its tree, its declared mode (the meta tag's
// X-UA-Compatible, else `header`) and its frames, whose addresses are looked up with `lookup`;
// a frame of another site (scheme, host and port differ) is null, a frame that nobody serves
// is an empty document.
ui::PageSnapshot ParseFixturePage(const Text& html, const Text& address, const Text& header,
                                  const PageLookup& lookup);
// The nodes `html` makes as the content of an element of `parentTag`.
std::vector<ui::PageNode> ParseFixtureFragment(const Text& html, const std::string& parentTag);
// "scheme://host:port" of an address, lower case; empty when it has none.
Text PageOrigin(const Text& address);

}  // namespace vornel::headless

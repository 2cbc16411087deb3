// Addresses as a page's links give them: a reference seen from the page's address.
#pragma once

#include "platform/text/text.h"

namespace vornel::ui {

// The address of `reference` seen from a page at `base`, as a browser resolves an "href": a
// reference with a scheme stands as it is; "//host/..." takes the base's scheme; "/path",
// "?query", "#fragment" and relative paths take what they do not give from the base, and
// "." and ".." segments of the path are resolved. Spaces around the reference are dropped.
// A base without "scheme://" leaves the reference as it is.
Text ResolvePageAddress(const Text& base, const Text& reference);

}  // namespace vornel::ui

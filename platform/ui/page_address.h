// Addresses as a page's links give them: a reference seen from the page's address.
#pragma once

#include "platform/text/text.h"

namespace vornel::ui {

// The address of `reference` seen from a page at `base`, as a browser resolves an "href": a
// reference with a scheme keeps it; "//host/..." takes the base's scheme; "/path", "?query",
// "#fragment" and relative paths take what they do not give from the base. The "." and ".."
// segments of the resulting path are resolved, for a reference with its own "scheme://" or
// "//" too; an address without an authority ("mailto:", "javascript:") stands as it is.
// Spaces around the reference are dropped. A base without "scheme://" leaves the reference
// as it is.
Text ResolvePageAddress(const Text& base, const Text& reference);

}  // namespace vornel::ui

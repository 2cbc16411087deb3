// Link addresses seen from their page, as a browser resolves them.
#include <gtest/gtest.h>

#include "platform/ui/page_address.h"

namespace vornel::ui {
namespace {

TEST(PageAddress, ReferencesResolveAgainstThePageWithTheirDotSegmentsRemoved) {
    const char* base = "http://shop.example/dir/sub/page.html?v=1#top";
    const struct {
        const char* reference;
        const char* address;
    } cases[] = {
        {"x.html", "http://shop.example/dir/sub/x.html"},
        {"../x.html", "http://shop.example/dir/x.html"},
        {"./a/./b/../c", "http://shop.example/dir/sub/a/c"},
        {"/a/../../c?q=../x#f/../g", "http://shop.example/c?q=../x#f/../g"},
        {"?q=1", "http://shop.example/dir/sub/page.html?q=1"},
        {"#f", "http://shop.example/dir/sub/page.html?v=1#f"},
        {"", "http://shop.example/dir/sub/page.html?v=1"},
        {" \t../y.html\r\n", "http://shop.example/dir/y.html"},
        // With a scheme or an authority of their own, as RFC 3986 5.2.2 and browsers do.
        {"http://h/a/../c", "http://h/c"},
        {"https://h/a/./b/../../c/.?x=/../#y", "https://h/c/?x=/../#y"},
        {"HTTP://h/../../c", "HTTP://h/c"},
        {"http://h/a/..", "http://h/"},
        {"http://h", "http://h"},
        {"http://h?x=/../y", "http://h?x=/../y"},
        {"//other.example/a/b/../c", "http://other.example/a/c"},
        {"//other.example/./", "http://other.example/"},
        // Without an authority the address stands as it is.
        {"mailto:a@b", "mailto:a@b"},
        {"javascript:go('/a/../b')", "javascript:go('/a/../b')"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reference);
        EXPECT_EQ(ResolvePageAddress(Text(base), Text(c.reference)), Text(c.address));
    }
    // A base that is no address leaves the reference as it is.
    EXPECT_EQ(ResolvePageAddress(Text("page.html"), Text("../x")), Text("../x"));
}

}  // namespace
}  // namespace vornel::ui

// How a response body is read: the meta tag's charset, the body decoded from it. Input: the
// body. A body decoded from another charset than the GBK family comes out as valid GBK.
#include "fuzz/fuzz_support.h"

#include <iconv.h>

#include "platform/net/requests.h"

using namespace vornel;

namespace {

bool ValidGbk(const std::string& s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) continue;
        if (c == 0x80 || c == 0xFF || i + 1 >= s.size()) return false;
        const auto t = static_cast<unsigned char>(s[++i]);
        if (t < 0x40 || t == 0x7F || t == 0xFF) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Bytes body = fuzz::Whole(data, size);
    const Text text = ResponseBodyText(body);
    const std::string charset = MetaCharset(BytesToText(body));
    const std::string lower = ToLowerAscii(Text(charset)).bytes();
    if (charset.empty() || lower == "gbk" || lower == "gb2312" || lower == "gb18030" || lower == "cp936") return 0;
    iconv_t cd = iconv_open("UTF-8", charset.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1) && lower != "utf-8" && lower != "utf8") return 0;  // read as GBK bytes
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    fuzz::Expect(ValidGbk(text.bytes()));
    return 0;
}

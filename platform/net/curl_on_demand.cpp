// libcurl, opened when the program first makes a request: the functions of libcurl that the
// program calls, each passing the call on to the library's own (platform/sys/on_demand_library.h).
// A start that fetches nothing never loads libcurl and the thirty libraries behind it.
// Without the library each call fails as libcurl's own fail (no handle, CURLE_FAILED_INIT),
// so a request gives what its caller expects on failure.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <cstdarg>

#include "platform/sys/on_demand_library.h"

namespace {

vornel::OnDemandLibrary& Curl() {
    static vornel::OnDemandLibrary library(VORNEL_CURL_LIBRARY);
    return library;
}

}  // namespace

// The library's own function of the same name, looked up once.
#define CURL_OWN(name) static auto* const own = Curl().Find<decltype(::name)>(#name)

extern "C" {

CURLcode curl_global_init(long flags) {
    CURL_OWN(curl_global_init);
    return own ? own(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init(void) {
    CURL_OWN(curl_easy_init);
    return own ? own() : nullptr;
}

CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...) {
    CURL_OWN(curl_easy_setopt);
    if (!own) return CURLE_FAILED_INIT;
    // Every option takes one argument, of the type its number's range gives it, as libcurl
    // itself reads it.
    va_list args;
    va_start(args, option);
    CURLcode rc;
    if (option < CURLOPTTYPE_OBJECTPOINT) rc = own(curl, option, va_arg(args, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT) rc = own(curl, option, va_arg(args, void*));
    else if (option < CURLOPTTYPE_OFF_T) rc = own(curl, option, va_arg(args, void (*)()));
    else if (option < CURLOPTTYPE_BLOB) rc = own(curl, option, va_arg(args, curl_off_t));
    else rc = own(curl, option, va_arg(args, void*));
    va_end(args);
    return rc;
}

CURLcode curl_easy_perform(CURL* curl) {
    CURL_OWN(curl_easy_perform);
    return own ? own(curl) : CURLE_FAILED_INIT;
}

void curl_easy_cleanup(CURL* curl) {
    CURL_OWN(curl_easy_cleanup);
    if (own) own(curl);
}

CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...) {
    CURL_OWN(curl_easy_getinfo);
    if (!own) return CURLE_FAILED_INIT;
    // One argument: where the answer goes.
    va_list args;
    va_start(args, info);
    const CURLcode rc = own(curl, info, va_arg(args, void*));
    va_end(args);
    return rc;
}

struct curl_slist* curl_slist_append(struct curl_slist* list, const char* data) {
    CURL_OWN(curl_slist_append);
    return own ? own(list, data) : nullptr;
}

void curl_slist_free_all(struct curl_slist* list) {
    CURL_OWN(curl_slist_free_all);
    if (own) own(list);
}

void curl_free(void* p) {
    CURL_OWN(curl_free);
    if (own) own(p);
}

CURLU* curl_url(void) {
    CURL_OWN(curl_url);
    return own ? own() : nullptr;
}

void curl_url_cleanup(CURLU* handle) {
    CURL_OWN(curl_url_cleanup);
    if (own) own(handle);
}

CURLUcode curl_url_get(CURLU* handle, CURLUPart what, char** part, unsigned int flags) {
    CURL_OWN(curl_url_get);
    return own ? own(handle, what, part, flags) : CURLUE_BAD_HANDLE;
}

CURLUcode curl_url_set(CURLU* handle, CURLUPart what, const char* part, unsigned int flags) {
    CURL_OWN(curl_url_set);
    return own ? own(handle, what, part, flags) : CURLUE_BAD_HANDLE;
}

}  // extern "C"

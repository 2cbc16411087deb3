// libtiff, opened when the program first reads or writes a TIFF picture: the functions of
// libtiff that the program calls, each passing the call on to the library's own
// (platform/sys/on_demand_library.h). A start that meets no TIFF picture never loads libtiff
// and the libraries behind it. Without the library a picture cannot be opened (no handle),
// which its caller takes as a picture it cannot read or write.
#include <tiffio.h>

#include <cstdarg>

#include "platform/sys/on_demand_library.h"

namespace {

vornel::OnDemandLibrary& Tiff() {
    static vornel::OnDemandLibrary library(VORNEL_TIFF_LIBRARY);
    return library;
}

}  // namespace

// The library's own function of the same name, looked up once.
#define TIFF_OWN(name) static auto* const own = Tiff().Find<decltype(::name)>(#name)

extern "C" {

TIFFErrorHandler TIFFSetErrorHandler(TIFFErrorHandler handler) {
    TIFF_OWN(TIFFSetErrorHandler);
    return own ? own(handler) : nullptr;
}

TIFFErrorHandler TIFFSetWarningHandler(TIFFErrorHandler handler) {
    TIFF_OWN(TIFFSetWarningHandler);
    return own ? own(handler) : nullptr;
}

TIFFOpenOptions* TIFFOpenOptionsAlloc(void) {
    TIFF_OWN(TIFFOpenOptionsAlloc);
    return own ? own() : nullptr;
}

void TIFFOpenOptionsFree(TIFFOpenOptions* options) {
    TIFF_OWN(TIFFOpenOptionsFree);
    if (own) own(options);
}

void TIFFOpenOptionsSetMaxSingleMemAlloc(TIFFOpenOptions* options, tmsize_t most) {
    TIFF_OWN(TIFFOpenOptionsSetMaxSingleMemAlloc);
    if (own) own(options, most);
}

void TIFFOpenOptionsSetErrorHandlerExtR(TIFFOpenOptions* options, TIFFErrorHandlerExtR handler, void* data) {
    TIFF_OWN(TIFFOpenOptionsSetErrorHandlerExtR);
    if (own) own(options, handler, data);
}

void TIFFOpenOptionsSetWarningHandlerExtR(TIFFOpenOptions* options, TIFFErrorHandlerExtR handler, void* data) {
    TIFF_OWN(TIFFOpenOptionsSetWarningHandlerExtR);
    if (own) own(options, handler, data);
}

TIFF* TIFFClientOpen(const char* name, const char* mode, thandle_t client, TIFFReadWriteProc read,
                     TIFFReadWriteProc write, TIFFSeekProc seek, TIFFCloseProc close, TIFFSizeProc size,
                     TIFFMapFileProc map, TIFFUnmapFileProc unmap) {
    TIFF_OWN(TIFFClientOpen);
    return own ? own(name, mode, client, read, write, seek, close, size, map, unmap) : nullptr;
}

TIFF* TIFFClientOpenExt(const char* name, const char* mode, thandle_t client, TIFFReadWriteProc read,
                        TIFFReadWriteProc write, TIFFSeekProc seek, TIFFCloseProc close, TIFFSizeProc size,
                        TIFFMapFileProc map, TIFFUnmapFileProc unmap, TIFFOpenOptions* options) {
    TIFF_OWN(TIFFClientOpenExt);
    return own ? own(name, mode, client, read, write, seek, close, size, map, unmap, options) : nullptr;
}

void TIFFClose(TIFF* tif) {
    TIFF_OWN(TIFFClose);
    if (own) own(tif);
}

// The variadic two go through the library's va_list forms.
int TIFFGetField(TIFF* tif, uint32_t tag, ...) {
    TIFF_OWN(TIFFVGetField);
    if (!own) return 0;
    va_list args;
    va_start(args, tag);
    const int rc = own(tif, tag, args);
    va_end(args);
    return rc;
}

int TIFFSetField(TIFF* tif, uint32_t tag, ...) {
    TIFF_OWN(TIFFVSetField);
    if (!own) return 0;
    va_list args;
    va_start(args, tag);
    const int rc = own(tif, tag, args);
    va_end(args);
    return rc;
}

int TIFFWriteScanline(TIFF* tif, void* buf, uint32_t row, uint16_t sample) {
    TIFF_OWN(TIFFWriteScanline);
    return own ? own(tif, buf, row, sample) : -1;
}

}  // extern "C"

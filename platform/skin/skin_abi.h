/* The binary interface between Vornel and its skin library (libvornelskin.so).
 *
 * The skin library is carried inside the program as data and mapped from memory at start
 * (platform/skin/memory_module.h). It exports two routines, found by name:
 *
 *   vornel_skin_connect(host)   the program hands over its host table once, right after the
 *                               library was mapped. 1 when the library accepts it (same
 *                               VORNEL_SKIN_ABI_VERSION), 0 otherwise.
 *   SkinH_AttachRes(skin, length, 0, 0, 0, 0, 0, 0, 0, 0)
 *                               parses and checks a skin resource (the format is described in
 *                               platform/skin/kit/skin_kit.cpp and resources/skin/README.md) and,
 *                               when it is sound, hands the parsed skin to the host's apply
 *                               routine. 1 when the skin was applied; 0 for skin data that is
 *                               not sound, when no host is connected or when the host refused
 *                               it. A refused skin changes nothing.
 *
 * SkinH_AttachRes takes ten integer arguments of pointer width: the address of the skin
 * bytes, their length, and eight more that the program always passes as 0. The skin bytes
 * stay owned by the caller and are only read during the call.
 *
 * Everything the library hands to the host (texts in UTF-8, arrays, picture bytes) is valid
 * only during the host's apply call: the host copies what it keeps. */
#ifndef VORNEL_APP_SKIN_SKIN_ABI_H
#define VORNEL_APP_SKIN_SKIN_ABI_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define VORNEL_SKIN_ABI_VERSION 1u

/* A colour as 0xAARRGGBB. */
typedef struct VornelSkinColour {
    const char* role; /* "window", "windowText", "base", ... */
    uint32_t argb;
} VornelSkinColour;

typedef struct VornelSkinFont {
    const char* role;     /* "default", "caption", "button", "edit" */
    const char* families; /* family names in order of preference, separated by "|" */
    int32_t pixelSize;
    int32_t weight;       /* 100 .. 900; 400 normal, 700 bold */
} VornelSkinFont;

typedef struct VornelSkinFrame {
    uint32_t caption;     /* the frame's title bar */
    uint32_t captionText; /* the title's text */
    uint32_t border;
    int32_t borderWidth;  /* pixels */
    int32_t radius;       /* corner radius in pixels */
} VornelSkinFrame;

typedef struct VornelSkinPicture {
    const char* role;            /* "close", "minimize", ... */
    const unsigned char* data;   /* PNG file bytes */
    size_t size;
} VornelSkinPicture;

typedef struct VornelSkin {
    uint32_t abiVersion;
    const char* name;
    const VornelSkinColour* palette;
    size_t paletteCount;
    const VornelSkinFont* fonts;
    size_t fontCount;
    VornelSkinFrame frame;
    const VornelSkinPicture* pictures;
    size_t pictureCount;
} VornelSkin;

typedef struct VornelSkinHost {
    uint32_t abiVersion;
    void* context;
    /* Applies a skin to the program's windows, those that exist and those made later.
     * 1 when applied, 0 when refused. */
    int (*apply)(void* context, const VornelSkin* skin);
} VornelSkinHost;

typedef int (*VornelSkinConnectRoutine)(const VornelSkinHost* host);
typedef int32_t (*VornelSkinAttachRoutine)(uintptr_t skin, uintptr_t length, uintptr_t a3,
                                           uintptr_t a4, uintptr_t a5, uintptr_t a6,
                                           uintptr_t a7, uintptr_t a8, uintptr_t a9,
                                           uintptr_t a10);

#ifdef __cplusplus
}
#endif

#endif

// Sample pictures the program carries.
//
// A generator window opens with sample addresses in its picture fields; the pictures behind
// them are drawn by us and embedded in the program, so a window shows its sample and measures
// it without a request, offline too. Every family registers its samples (address → embedded
// bytes) when it registers its windows; a fetch of a picture asks here first and goes to the
// network only for an address that is no registered sample.
//
// The registry is filled on the UI thread at registration and read from any thread (probes
// run on workers); the bytes registered must live as long as the program (embedded
// resources do).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/net/net.h"
#include "platform/text/text.h"

namespace vornel {

// Registers `bytes` as the picture behind `address` (matched byte for byte). A later
// registration of the same address replaces the earlier one; null or empty bytes remove it.
void RegisterSamplePicture(const Text& address, const Bytes* bytes);
// Registers a picture the program draws for itself when it is first asked for: width x
// height with `label` (DrawSamplePicture, its colour chosen by the address). Drawn pictures
// are kept for the whole run, so the bytes FindSamplePicture gives stay valid.
void RegisterDrawnSamplePicture(const Text& address, int width, int height, std::vector<std::string> label);
// The same for an address not registered yet, as the registry stands (nothing pending is
// completed first); false when the address is registered already.
bool AddDrawnSamplePicture(const Text& address, int width, int height, std::vector<std::string> label);
// The registered picture of `address` (a drawn one is drawn now, the first time); null when
// it is no sample.
const Bytes* FindSamplePicture(const Text& address);
// Whether `address` is a registered sample, without drawing anything.
bool IsSamplePicture(const Text& address);

// Registrations still to come (windows whose registration waits until one is opened): run
// before every look at the registry, outside its lock, with the address looked for (null for
// a look at every address), so that a lookup never misses a sample that is only waiting to
// be registered. It registers what the address needs, and must not come back for the looks
// its own registrations make. A later call replaces it; null clears it.
void SetPendingSamplePictures(std::function<void(const Text* address)> complete);

// Every registered sample address, longest first (so that a replacement of addresses in a
// page never hits a shorter address inside a longer one).
std::vector<Text> RegisteredSampleAddresses();
// Tests start from an empty registry.
void ClearSamplePicturesForTests();

// A picture's bytes: the sample's when `address` is a registered sample, else the body of
// SendHttpRequest(address) (empty on failure).
Bytes FetchPicture(const Text& address);
// The same with the plain GET (HttpGetBytes) for addresses that are no sample.
Bytes FetchPicturePlain(const Text& address, const HttpTimeouts& timeouts = {});

}  // namespace vornel

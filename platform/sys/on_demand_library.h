// A shared library opened the first time the program calls into it, so that a program that
// never needs it does not pay at start for loading it and everything it depends on. The
// functions of such a library that the program calls are defined by a file of ours that
// passes each call on to the library's own (curl_on_demand.cpp, tiff_on_demand.cpp); the
// linker then finds no call into the library itself and leaves it out of the program's needs.
// The library is opened once, by the first thread that asks, and stays open.
#pragma once

#include <dlfcn.h>

#include <mutex>

namespace vornel {

class OnDemandLibrary {
public:
    explicit OnDemandLibrary(const char* name) : name_(name) {}
    OnDemandLibrary(const OnDemandLibrary&) = delete;
    OnDemandLibrary& operator=(const OnDemandLibrary&) = delete;

    // The library's function `symbol` (of type F), the library opened first when it is not
    // yet; null when the library cannot be opened or has no such function.
    template <class F>
    F* Find(const char* symbol) {
        std::call_once(once_, [this] { handle_ = ::dlopen(name_, RTLD_NOW | RTLD_LOCAL); });
        return handle_ ? reinterpret_cast<F*>(::dlsym(handle_, symbol)) : nullptr;
    }

private:
    const char* name_;
    std::once_flag once_;
    void* handle_ = nullptr;
};

}  // namespace vornel

#pragma once
// A system library opened when first needed rather than at start, so a program that may
// never decode a video or render a song does not map them (and the libraries they pull
// in) before its first picture. The handle is kept for the life of the process: the
// function pointers taken from it are never invalidated.
#include <initializer_list>
#include <string>
#include <vector>

namespace eng {

class SharedLibrary {
public:
    SharedLibrary() = default;
    // Opens `soname` (e.g. "libz.so.1"); on failure IsOpen() is false and Error() says why.
    explicit SharedLibrary(const char* soname);

    bool IsOpen() const { return handle_ != nullptr; }
    const std::string& Error() const { return error_; }
    // The address of `name` in the library or the libraries it depends on, else nullptr.
    void* Symbol(const char* name) const;

    // Opens every one of `sonames` and finds each of `names` in the first that has it:
    // `found` gets their addresses in order. False, with `error` naming what is missing
    // (`what` says which part of the game it is), at the first library or name not there.
    static bool FindAll(const char* what, std::initializer_list<const char*> sonames,
                        const std::vector<const char*>& names, std::vector<void*>& found, std::string& error);

private:
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace eng

#pragma once
// A system library opened when first needed rather than at start, so a program that may
// never decode a video or render a song does not map them (and the libraries they pull
// in) before its first picture. The handle is kept for the life of the process: the
// function pointers taken from it are never invalidated.
#include <string>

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

private:
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace eng

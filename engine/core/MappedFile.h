#pragma once
// A file mapped read-only into memory: its pages are read when first touched and shared
// with the system's file cache, so a large file of which little is used (a font with
// thousands of glyphs) costs neither a whole read nor a seek and read per lookup.
#include <cstddef>
#include <string>

namespace eng {

class MappedFile {
public:
    MappedFile() = default;
    // Maps `path`; on failure (missing, empty, unreadable) Data() is nullptr.
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const void* Data() const { return data_; }
    size_t Size() const { return size_; }

private:
    void Unmap();
    void* data_ = nullptr;
    size_t size_ = 0;
};

}  // namespace eng

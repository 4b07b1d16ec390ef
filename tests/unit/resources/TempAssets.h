#pragma once
// A throwaway resource root for one test: write files into it, point the loader at
// it, and everything (root, cache) is put back afterwards.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/AssetRoot.h"
#include "engine/resources/Resources.h"

namespace testing_support {

class TempAssets {
public:
    TempAssets() : previous_(eng::AssetRoot::Get()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "gloam-assets-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        eng::AssetRoot::Set(root_);
        eng::Resources::Clear();
    }
    ~TempAssets() {
        eng::Resources::Clear();
        eng::AssetRoot::Set(previous_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::path file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path root_;
};

}  // namespace testing_support

#pragma once
// Checks every file under the resource root with the loader (or lint hook) that the
// game uses for its kind. Files of kinds nobody registered yet are counted and
// skipped; plain JSON files that no kind claims are at least parsed.
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/resources/ResourceError.h"

namespace eng {

class AssetLint {
public:
    struct Report {
        int files = 0;
        int checked = 0;
        std::map<std::string, int> skipped;  // by extension
        std::vector<ResourceError> problems;
    };
    static Report Run(const std::filesystem::path& root);
    // Prints one line per problem, then "N files, M problems"; 0 only when clean.
    static int Print(const Report& report, std::FILE* out);
};

}  // namespace eng

/*
 * Walks the resource root and gathers the problems found in its files into one report. Each file
 * goes one of three ways: a kind with a lint or load hook is checked through Resources, other JSON
 * is only parsed, and the rest is tallied by extension. A ResourceLoadContext made afresh for each
 * file collects its errors, which are then moved into the report for Print.
 */
#include "engine/resources/AssetLint.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

#include "engine/core/JsonFile.h"
#include "engine/resources/PrefabPathLint.h"
#include "engine/resources/Resources.h"

namespace eng {

namespace {

std::string ExtensionOf(const std::string& relative) {
    std::string file = relative.substr(relative.find_last_of('/') + 1);
    // Cuts at the first dot, so "a/door.prefab.json" gives ".prefab.json". A leading dot is passed
    // over, so ".cache" gives "(none)".
    size_t dot = file.find('.', file[0] == '.' ? 1 : 0);
    return dot == std::string::npos ? "(none)" : file.substr(dot);
}

void CheckJsonSyntax(ResourceLoadContext& ctx) {
    std::string why;
    if (!JsonFile::Read(ctx.file, why)) ctx.Error("", "", why);
}

}  // namespace

AssetLint::Report AssetLint::Run(const std::filesystem::path& root) {
    Report report;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        // A folder named like a data file stands where that file belongs: report it.
        if (it->is_regular_file(ec) || (it->is_directory(ec) && it->path().extension() == ".json"))
            files.push_back(it->path());
    if (ec) report.problems.push_back({root.string(), "", "", "cannot list the folder: " + ec.message()});
    // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());

    for (const auto& file : files) {
        const std::string relative = std::filesystem::relative(file, root, ec).generic_string();
        // Hidden files, and anything inside a hidden folder, are left out of all the counts.
        if (relative.empty() || relative[0] == '.' || relative.find("/.") != std::string::npos) continue;
        ++report.files;
        ResourceLoadContext ctx;
        ctx.file = file;
        ctx.fileLabel = relative;
        std::optional<ResourceKind> kind = Resources::KindForFile(relative);
        if (kind && (kind->lint || kind->load)) {
            for (const auto& e : kind->extensions)
                if (relative.size() > e.size() && relative.compare(relative.size() - e.size(), e.size(), e) == 0) {
                    // The resource path is the relative path without the kind's extension: with
                    // ".prefab.json", "a/door.prefab.json" becomes "a/door".
                    ctx.resourcePath = relative.substr(0, relative.size() - e.size());
                    break;
                }
            Resources::Check(*kind, ctx);
            // This second pass runs only on a prefab that passed the first without errors.
            if (kind->name == "prefab" && ctx.errors.empty()) PrefabPathLint::Check(ctx);
        } else if (ExtensionOf(relative).ends_with(".json")) {
            CheckJsonSyntax(ctx);
        } else {
            ++report.skipped[ExtensionOf(relative)];
            continue;
        }
        ++report.checked;
        for (auto& e : ctx.errors) report.problems.push_back(std::move(e));
    }
    return report;
}

int AssetLint::Print(const Report& report, std::FILE* out) {
    for (const auto& p : report.problems) std::fprintf(out, "%s\n", p.ToString().c_str());
    if (!report.skipped.empty()) {
        std::string list;
        int total = 0;
        for (auto& [ext, n] : report.skipped) {
            list += (list.empty() ? "" : ", ") + ext + " (" + std::to_string(n) + ")";
            total += n;
        }
        std::fprintf(out, "not checked, no checker registered yet: %d files: %s\n", total, list.c_str());
    }
    std::fprintf(out, "%d files, %zu problems\n", report.files, report.problems.size());
    // Skipped files do not affect the result, which the lint mode uses as its exit code.
    return report.problems.empty() ? 0 : 1;
}

}  // namespace eng

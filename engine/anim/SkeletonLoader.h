#pragma once
// Reads our skeleton files (assets/Skeletons/<name>.skel.json; the format is in
// SKELETON_FORMAT.md) and registers them with the resource loader, so
//     eng::Resources::Load<eng::SkeletonData>("Skeletons/head")
// loads once, caches, and reports a damaged file line by line with its field.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonData.h"
#include "engine/resources/ResourceKind.h"

namespace eng {

class SkeletonLoader {
public:
    static constexpr const char* kExtension = ".skel.json";

    // nullptr with the problems in `ctx` when the document is not a valid skeleton.
    static std::shared_ptr<SkeletonData> Parse(const nlohmann::json& doc, const std::string& name, ResourceLoadContext& ctx);
    // From text (tests, tools); problems go to `ctx` as for a file.
    static std::shared_ptr<SkeletonData> FromText(const std::string& text, const std::string& name, ResourceLoadContext& ctx);
    // Through the resource cache; nullptr (already logged) when missing or damaged.
    static std::shared_ptr<const SkeletonData> Load(const std::string& resourcePath);

private:
    static std::shared_ptr<SkeletonData> ParseTree(const nlohmann::json& doc, const std::string& name, ResourceLoadContext& ctx);
};

}  // namespace eng

/*
 * Walks the raw JSON of a level or prefab and reports path strings that lead to no file under the
 * resource root. Check reads the document and hands its root to Walker, which goes down the node
 * tree and gathers candidate strings from prefab keys, component fields and instance overrides.
 * The registered type name of a field, such as "sprite path", decides whether its string is a path
 * at all, and Exists turns that type name into the extensions to try. Findings go into the load
 * context; no nodes or components are built.
 */
#include "engine/resources/PrefabPathLint.h"

#include <nlohmann/json.hpp>

#include "engine/core/AssetRoot.h"
#include "engine/core/JsonFile.h"
#include "engine/core/TypeInfo.h"
#include "engine/resources/Resources.h"

namespace eng {

namespace {

using json = nlohmann::json;

// Asks the registered kinds first, so an extension added at registration is known here too; the
// fallback serves when the kind is not registered or lists no extensions.
std::vector<std::string> ExtensionsOfKind(const std::string& kindName, std::vector<std::string> fallback) {
    for (const ResourceKind& k : Resources::Kinds())
        if (k.name == kindName && !k.extensions.empty()) return k.extensions;
    return fallback;
}

bool ResolvesWith(const std::string& path, const std::vector<std::string>& extensions) {
    for (const std::string& e : extensions)
        if (AssetRoot::Resolve(path, e)) return true;
    return false;
}

// A sound may also be a name in its folder's alias table (one hop is all the lint follows).
bool SoundExists(const std::string& path) {
    static const std::vector<std::string> kSound = {".wav", ".sfx.json", ".song.json"};
    if (ResolvesWith(path, kSound)) return true;
    auto slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "" : path.substr(0, slash);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // For "ui/click" the table is "ui/aliases" with ".json", and the key looked up in it is
    // "click". A path without a slash uses "aliases" at the top.
    auto table = AssetRoot::Resolve(folder.empty() ? "aliases" : folder + "/aliases", ".json");
    std::string why;
    auto doc = table ? JsonFile::Read(*table, why) : std::nullopt;
    if (!doc || !doc->is_object() || !doc->contains("aliases") || !(*doc)["aliases"].is_object()) return false;
    auto target = (*doc)["aliases"].find(name);
    if (target == (*doc)["aliases"].end() || !target->is_string()) return false;
    std::string to = target->get<std::string>();
    // The target is taken relative to the alias's own folder: "click" mapped to "tap" in folder
    // "ui" is tried as "ui/tap" with the sound extensions.
    return ResolvesWith(folder.empty() ? to : folder + "/" + to, kSound);
}

class Walker {
public:
    explicit Walker(ResourceLoadContext& ctx) : ctx_(ctx) {}

    void Node(const json& node, const std::string& path) {
        if (!node.is_object()) return;
        std::string here = path;
        // Builds the label used in messages: the name if there is one, else "#id". A root "Menu"
        // with a child of id "ok" gives "Menu/#ok"; a nested node with neither reports under its
        // parent's label.
        if (auto n = node.find("name"); n != node.end() && n->is_string()) here += (here.empty() ? "" : "/") + n->get<std::string>();
        else if (auto id = node.find("id"); id != node.end() && id->is_string()) here += (here.empty() ? "#" : "/#") + id->get<std::string>();
        else if (here.empty()) here = "root";
        if (auto p = node.find("prefab"); p != node.end() && p->is_string()) Path(here, "prefab", "prefab path", *p);
        if (auto cs = node.find("components"); cs != node.end() && cs->is_array())
            for (const json& c : *cs) {
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string() || !c.contains("fields")) continue;
                Fields(here, c["type"].get<std::string>(), c["fields"], c["type"].get<std::string>() + ".");
            }
        if (auto ov = node.find("overrides"); ov != node.end() && ov->is_object())
            for (auto& [address, fields] : ov->items()) {
                // In "#icon/Sprite" the part after the last slash, "Sprite", is the component type
                // whose fields are looked up.
                auto slash = address.rfind('/');
                if (slash == std::string::npos) continue;  // a node address: no paths there
                Fields(here, address.substr(slash + 1), fields, "overrides[" + address + "].");
            }
        if (auto ch = node.find("children"); ch != node.end() && ch->is_array())
            for (const json& c : *ch) Node(c, here);
    }

private:
    void Fields(const std::string& here, const std::string& type, const json& fields, const std::string& label) {
        const TypeInfo* info = TypeRegistry::Find(type);
        if (!info || !fields.is_object()) return;  // the loader reports those
        for (auto& [name, value] : fields.items()) {
            // The file holds plain strings, so the registered field info is what tells a path from
            // ordinary text. Unknown fields and values that are not strings are passed over.
            const FieldInfo* f = info->FindField(name);
            if (f && value.is_string()) Path(here, label + name, f->typeName, value);
        }
    }

    void Path(const std::string& here, const std::string& field, const std::string& fieldType, const json& value) {
        std::string path = value.get<std::string>();
        if (path.empty() || fieldType == "font path") return;  // fonts come from the system too
        // The size test keeps size() - 5 from wrapping below zero. "sprite path" has 11
        // characters: the last 5 match " path", and the first 6, "sprite", go into the message.
        if (fieldType.size() < 5 || fieldType.compare(fieldType.size() - 5, 5, " path") != 0) return;
        if (!PrefabPathLint::Exists(fieldType, path))
            ctx_.Error(here, field, "no " + fieldType.substr(0, fieldType.size() - 5) + " '" + path +
                                        "' inside the resource root");
    }

    ResourceLoadContext& ctx_;
};

}  // namespace

bool PrefabPathLint::Exists(const std::string& fieldType, const std::string& path) {
    if (fieldType == "sound path") return SoundExists(path);
    if (fieldType == "sprite path") return ResolvesWith(path, ExtensionsOfKind("svg picture", {".svg"}));
    if (fieldType == "skeleton path") return ResolvesWith(path, ExtensionsOfKind("skeleton", {".skel.json"}));
    if (fieldType == "prefab path") return ResolvesWith(path, ExtensionsOfKind("prefab", {".json"}));
    // A field type without a rule above counts as existing, so a new kind of path causes no error
    // until it gets a line here.
    return true;
}

void PrefabPathLint::Check(ResourceLoadContext& ctx) {
    std::string why;
    std::optional<json> doc = JsonFile::Read(ctx.file, why);
    if (!doc || !doc->is_object() || !doc->contains("root")) return;  // the loader has said why
    std::string error;
    Walker walker(ctx);
    // A failure caught by Guard becomes an error for the file as a whole, with no node or field.
    if (!JsonFile::Guard([&] { walker.Node((*doc)["root"], ""); }, error)) ctx.Error("", "", error);
}

}  // namespace eng

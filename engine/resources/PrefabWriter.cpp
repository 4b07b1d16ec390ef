/*
 * Turns a node tree into prefab JSON in two passes that share the FieldWriter interface. The first
 * runs the reference-holding fields through a Collector, which only notes the nodes they point at.
 * The second gives those nodes unique ids and writes the tree recursively, turning each reference
 * into its text form. The ids must all exist before writing starts, because a reference may point
 * to a node that comes later in the tree.
 */
#include "engine/resources/PrefabWriter.h"

#include <cctype>
#include <map>
#include <set>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/TypeInfo.h"
#include "engine/resources/PrefabReader.h"

namespace eng {

namespace {

using json = nlohmann::json;

// A component resolves to the node it sits on, because ids belong to nodes; anything else, null
// included, gives nullptr.
const Node* OwnerNode(const Object* o) {
    if (auto* n = dynamic_cast<const Node*>(o)) return n;
    if (auto* c = dynamic_cast<const Component*>(o)) return c->node();
    return nullptr;
}

bool InTree(const Node* n, const Node& root) { return n && (n == &root || n->IsChildOf(&root)); }

// First pass: finds which nodes are referred to, so only those get ids.
class Collector final : public FieldWriter {
public:
    explicit Collector(const Node& root) : root_(root) {}
    // The returned text is thrown away in this pass; what counts is the entry in targets.
    std::string RefText(const Object* target) override {
        if (const Node* n = OwnerNode(target); InTree(n, root_)) targets.insert(n);
        return "";
    }
    std::set<const Node*> targets;

private:
    const Node& root_;
};

class Writer final : public FieldWriter {
public:
    Writer(const Node& root, const std::set<const Node*>& targets) : root_(root) {
        // The root is addressed as "#root" without an id of its own, so the name is reserved:
        // another node called "root" becomes "root_2".
        std::set<std::string> used = {"root"};
        for (const Node* n : targets) {
            if (n == &root) continue;
            std::string base;
            for (char c : n->name)
                base += (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-') ? c : '_';
            if (base.empty()) base = "node";
            std::string id = base;
            // Two referenced nodes named "Left Hand" become "Left_Hand" and "Left_Hand_2".
            for (int k = 2; used.count(id); ++k) id = base + "_" + std::to_string(k);
            used.insert(id);
            ids_[n] = id;
        }
    }
    std::string RefText(const Object* target) override {
        const Node* n = OwnerNode(target);
        if (!InTree(n, root_)) return "";
        // at() throws for a node the first pass did not collect, so a field that calls RefText
        // must have holdsRefs set.
        std::string text = "#" + (n == &root_ ? std::string("root") : ids_.at(n));
        if (auto* c = dynamic_cast<const Component*>(target)) text += "/" + c->Type().Name();
        return text;
    }
    json WriteNode(const eng::Node& n) {
        json j = json::object();
        if (auto it = ids_.find(&n); it != ids_.end()) j["id"] = it->second;
        j["name"] = n.name;
        // From here on a value equal to its default is left out, which keeps files short.
        if (n.tag != "Untagged") j["tag"] = n.tag;
        if (n.layer != 0) j["layer"] = n.layer;
        if (!n.ActiveSelf()) j["active"] = false;
        Vec3 p = n.LocalPosition();
        if (p.x != 0 || p.y != 0 || p.z != 0) j["position"] = json::array({p.x, p.y, p.z});
        if (n.LocalRotation() != 0) j["rotation"] = n.LocalRotation();
        Vec3 s = n.LocalScale();
        if (s.x != 1 || s.y != 1 || s.z != 1) j["scale"] = json::array({s.x, s.y, s.z});
        json comps = json::array();
        for (auto& c : n.Components()) {
            if (c->IsDestroyPending()) continue;
            json cj = {{"type", c->Type().Name()}};
            if (!c->enabled()) cj["enabled"] = false;
            json fields = json::object();
            // Indexing by name creates the entry as null, and the field's writer then fills it in.
            for (const FieldInfo* f : c->Type().AllFields())
                if (f->write) f->write(*c, *this, fields[f->name]);
            if (!fields.empty()) cj["fields"] = std::move(fields);
            comps.push_back(std::move(cj));
        }
        if (!comps.empty()) j["components"] = std::move(comps);
        json children = json::array();
        for (auto& ch : n.Children())
            if (!ch->IsDestroyPending()) children.push_back(WriteNode(*ch));
        if (!children.empty()) j["children"] = std::move(children);
        return j;
    }

private:
    const eng::Node& root_;
    std::map<const eng::Node*, std::string> ids_;
};

void Visit(const Node& n, FieldWriter& w) {
    for (auto& c : n.Components())
        for (const FieldInfo* f : c->Type().AllFields())
            if (f->holdsRefs && f->write) {
                // The field writers need somewhere to put their value; here they run only for
                // their RefText calls.
                json ignored;
                f->write(*c, w, ignored);
            }
    for (auto& ch : n.Children()) Visit(*ch, w);
}

}  // namespace

json PrefabWriter::Write(const Node& root) {
    Collector collector(root);
    Visit(root, collector);
    Writer writer(root, collector.targets);
    return {{"format", PrefabReader::kFormatVersion}, {"root", writer.WriteNode(root)}};
}

}  // namespace eng

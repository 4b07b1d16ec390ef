/*
 * Turns the JSON of a prefab or level into a Prefab template. ReadFile and ReadText parse their
 * input and pass it to Read, which runs ReadTree under a guard; ReadTree checks the top-level keys
 * and lets a Build create the tree. Build goes depth first, creating nodes and components, copying
 * nested prefabs in and applying their overrides. References are queued on the way and resolved
 * once the tree is complete, so they can point at nodes further down the file. Problems are
 * collected so that one run reports many of them, but a single one is enough to make the result
 * null.
 */
#include "engine/resources/PrefabReader.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Node.h"
#include "engine/core/TypeInfo.h"
#include "engine/resources/LayerTable.h"
#include "engine/resources/RefAddress.h"
#include "engine/resources/Resources.h"

namespace eng {

namespace {

using json = nlohmann::json;

// The keys ReadNodeProps applies. A node override is limited to these, while a node in the tree
// may also carry the keys below.
const std::set<std::string> kNodeProps = {"name", "tag", "layer", "active", "position", "rotation", "scale"};
const std::set<std::string> kNodeKeys = {"id",       "name",  "tag",        "layer",    "active", "position",
                                         "rotation", "scale", "components", "children", "comment"};
// Accepted in addition to kNodeKeys, but just on a node that has "prefab".
const std::set<std::string> kInstanceKeys = {"prefab", "overrides"};
const std::set<std::string> kComponentKeys = {"type", "enabled", "fields", "comment"};
const std::set<std::string> kTopKeys = {"format", "root", "comment"};
// Limits the recursion of ReadNode through "children". The root is depth 0, so depth 128 is still
// read and 129 is refused.
constexpr int kMaxDepth = 128;

// Leads from the nodes and components of a nested prefab to their copies. An object that was not
// copied maps to itself, so a lookup gives null only for null input.
struct CloneMap : RefRemap {
    std::unordered_map<Object*, Object*> map;
    Object* Map(Object* original) const override {
        auto it = map.find(original);
        return it == map.end() ? original : it->second;
    }
};

// Keeps messages short: with 13 items and the default limit, the first 12 are printed, followed by
// ", ...".
std::string Join(const std::vector<std::string>& items, size_t max = 12) {
    std::string s;
    for (size_t i = 0; i < items.size() && i < max; ++i) s += (i ? ", " : "") + items[i];
    if (items.size() > max) s += ", ...";
    return s;
}

// Builds one file's template. Implements the field reader, so component fields
// report their problems and defer their references to here.
class Build final : public FieldReader {
public:
    Build(Prefab& prefab, std::string file, std::vector<ResourceError>& errors)
        : prefab_(prefab), file_(std::move(file)), errors_(errors) {}

    using IdTable = std::map<std::string, Node*>;

    void Err(const std::string& nodePath, const std::string& field, const std::string& what) {
        errors_.push_back({file_, nodePath, field, what});
    }

    // --- FieldReader ------------------------------------------------------------
    void Error(const std::string& field, const std::string& what) override {
        // The field reader knows just its own field name; ctx_, set by ReadFields, adds the node
        // path and the prefix, as in "Sprite.color".
        Err(ctx_.nodePath, ctx_.prefix + field, what);
    }
    // The target may not exist yet, so the text and the setter are stored until ResolveRefs. A
    // null `expected` means the field holds a node. The component and field key are kept so that
    // ReadFields can drop the entry if the same field is read again.
    void DeferRef(const std::string& field, const std::string& text, const TypeInfo* expected,
                  std::function<void(Object*)> assign) override {
        pending_.push_back({ctx_.nodePath, ctx_.prefix + field, text, expected, std::move(assign), ctx_.component,
                            ctx_.fieldKey});
    }

    // --- nodes --------------------------------------------------------------------
    Node* ReadNode(const json& j, Node* parent, const std::string& parentPath, const std::string& where, int depth) {
        // A null result means this node was not built and the reason is already in the error list.
        // The loop over children ignores the result, so the siblings are still read.
        if (!j.is_object()) {
            Err(parentPath, where, "expected a node object");
            return nullptr;
        }
        if (depth > kMaxDepth) {
            Err(parentPath, where, "nodes nest deeper than " + std::to_string(kMaxDepth) + " levels");
            return nullptr;
        }
        // The mere presence of the key makes this an instance; a value of the wrong type is
        // reported later by ReadInstance.
        const bool instance = j.contains("prefab");
        std::string id;
        if (auto it = j.find("id"); it != j.end()) {
            // A bad id is reported and left empty. The node is still built, so problems further
            // down show up in the same run.
            if (!it->is_string() || !RefAddress::IsValidId(it->get<std::string>()))
                Err(parentPath, where + "id", "expected an id of letters, digits, '_', '-' or '.'");
            else
                id = it->get<std::string>();
        }
        // Order of preference for the name: "name", then the last path segment of "prefab" if
        // there is no id, then the id, then "Node".
        std::string name = id.empty() ? "Node" : id;
        if (auto it = j.find("prefab"); it != j.end() && it->is_string() && id.empty()) {
            // Until the nested file is read, its last path segment is the best name for messages.
            const std::string& p = it->get_ref<const std::string&>();
            // "Prefabs/Button" gives "Button". Without a slash, find_last_of returns npos, and
            // npos + 1 wraps to 0, which keeps the whole string.
            name = p.substr(p.find_last_of('/') + 1);
        }
        if (auto it = j.find("name"); it != j.end() && it->is_string()) name = it->get<std::string>();
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;

        for (auto& [key, value] : j.items())
            if (!kNodeKeys.count(key) && !(instance && kInstanceKeys.count(key))) {
                if (key == "overrides")
                    Err(path, key, "overrides only apply to a prefab instance (a node with \"prefab\")");
                else
                    Err(path, key, "unknown node key");
            }
        // "root" is entered in ids_ by SetRootId after the tree is read, so no node may claim it.
        // Clearing the id lets reading go on without registering it.
        if (id == "root") {
            Err(path, "id", "'root' is reserved for the file's root node");
            id.clear();
        } else if (!id.empty() && ids_.count(id)) {
            // The first node keeps the id; this one goes on without any.
            Err(path, "id", "id '" + id + "' is used twice in this file");
            id.clear();
        }

        Node* node = nullptr;
        IdTable local;
        if (instance) {
            // `local` receives the ids of the nested file, unprefixed and including "root". The
            // overrides below are looked up in it.
            node = ReadInstance(j["prefab"], parent, path, local);
            if (!node) {
                // References to a node that could not be built are not problems of their own.
                if (!id.empty()) failedIds_.insert(id);
                // The instance's own components, children and overrides are skipped as well, since
                // there is no node to apply them to.
                return nullptr;
            }
            // Without a name of its own an instance keeps the nested root's.
            if (j.contains("name") && j["name"].is_string()) node->name = name;
        } else {
            node = prefab_.NewNode(name, parent);
        }
        // Built again because an instance without a name has by now taken that of the nested root,
        // which can differ from the provisional one in `path`.
        const std::string nodePath = parentPath.empty() ? node->name : parentPath + "/" + node->name;
        // On an instance these keys replace the values copied from the nested root. Unknown keys
        // were reported above, hence the false for strictKeys.
        ReadNodeProps(*node, j, nodePath, "", false);

        // An instance "n1" whose file has an id "icon" adds "n1:icon", and deeper nesting adds
        // further parts, as in "n1:a:icon". Registering before the children are read lets a child
        // that repeats this id be caught. Without an id on the instance, its inner nodes get no
        // entry here.
        if (!id.empty()) {
            ids_[id] = node;
            for (auto& [inner, n] : local) ids_[id + ":" + inner] = n;
        }
        // On an instance these components come on top of the copied ones.
        if (auto it = j.find("components"); it != j.end()) {
            if (!it->is_array()) {
                Err(nodePath, "components", "expected a list of components");
            } else {
                for (size_t i = 0; i < it->size(); ++i) ReadComponent(*node, (*it)[i], nodePath, i);
            }
        }
        if (auto it = j.find("children"); it != j.end()) {
            if (!it->is_array()) {
                Err(nodePath, "children", "expected a list of nodes");
            } else {
                for (size_t i = 0; i < it->size(); ++i)
                    ReadNode((*it)[i], node, nodePath, "children[" + std::to_string(i) + "]", depth + 1);
            }
        }
        // Overrides come last, so one that sets a key on the instance's root wins over the same
        // key written on the node itself, and it can reach components added just above. Children
        // added in this file are not in `local` and cannot be addressed.
        if (auto it = j.find("overrides"); instance && it != j.end()) ApplyOverrides(*it, local, nodePath);
        return node;
    }

    // name, tag, layer, active, position, rotation, scale: only those present.
    void ReadNodeProps(Node& node, const json& j, const std::string& nodePath, const std::string& prefix,
                       bool strictKeys) {
        std::string err;
        for (auto& [key, v] : j.items()) {
            const std::string field = prefix + key;
            if (!kNodeProps.count(key)) {
                // Only overrides arrive here with strictKeys set; for an ordinary node, keys such
                // as "children" are expected and just skipped.
                if (strictKeys) Err(nodePath, field, "unknown node key (a node override sets " + Join({kNodeProps.begin(), kNodeProps.end()}) + ")");
                continue;
            }
            if (key == "name") {
                if (v.is_string()) node.name = v.get<std::string>();
                else Err(nodePath, field, "expected a string");
            } else if (key == "tag") {
                if (v.is_string()) node.tag = v.get<std::string>();
                else Err(nodePath, field, "expected a string");
            } else if (key == "layer") {
                // Both ends are checked before the value is stored, so 0 and 31 pass while 32
                // falls through to the last branch and leaves the layer as it was.
                if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() <= LayerTable::kMaxLayer) {
                    node.layer = v.get<int>();
                } else if (v.is_string()) {
                    if (auto layer = LayerTable::Find(v.get<std::string>())) node.layer = *layer;
                    else Err(nodePath, field, "unknown layer '" + v.get<std::string>() + "' (known: " + LayerTable::KnownNames() + ")");
                } else {
                    Err(nodePath, field, "expected a layer name or a number 0.." + std::to_string(LayerTable::kMaxLayer));
                }
            } else if (key == "active") {
                if (v.is_boolean()) node.SetActive(v.get<bool>());
                else Err(nodePath, field, "expected true or false");
            } else if (key == "position") {
                Vec3 p;
                if (FieldTraits<Vec3>::Read(p, v, *this, field, err)) node.SetLocalPosition(p);
                else Err(nodePath, field, err);
            } else if (key == "rotation") {
                if (v.is_number()) node.SetLocalRotation(v.get<float>());
                else Err(nodePath, field, "expected degrees (a number)");
            } else if (key == "scale") {
                // Scale defaults z to 1, not 0, and takes a single number for uniform scale.
                if (v.is_number()) {
                    float s = v.get<float>();
                    node.SetLocalScale({s, s, s});
                } else if (v.is_array() && (v.size() == 2 || v.size() == 3) && v[0].is_number() && v[1].is_number() &&
                           (v.size() == 2 || v[2].is_number())) {
                    // [2, 3] becomes (2, 3, 1), and [2, 3, 4] is taken as it stands.
                    node.SetLocalScale({v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : 1.0f});
                } else {
                    Err(nodePath, field, "expected [x, y], [x, y, z] or one number");
                }
            }
        }
    }

    void ReadComponent(Node& node, const json& j, const std::string& nodePath, size_t index) {
        // Names the entry by its position, such as "components[2]", until the type is known; later
        // messages use the type name instead.
        const std::string where = "components[" + std::to_string(index) + "]";
        if (!j.is_object()) {
            Err(nodePath, where, "expected {\"type\": ..., \"fields\": {...}}");
            return;
        }
        for (auto& [key, v] : j.items())
            if (!kComponentKeys.count(key)) Err(nodePath, where + "." + key, "unknown component key (type, enabled, fields)");
        auto t = j.find("type");
        if (t == j.end() || !t->is_string()) {
            Err(nodePath, where, "no \"type\" naming the component");
            return;
        }
        const std::string typeName = t->get<std::string>();
        const TypeInfo* info = TypeRegistry::Find(typeName);
        if (!info) {
            Err(nodePath, where, "unknown component type '" + typeName + "'");
            return;
        }
        // A registered type may still have no way to be created, so this must be asked before
        // Create is called.
        if (!info->CanCreate()) {
            Err(nodePath, typeName, "component type '" + typeName + "' cannot be created on its own");
            return;
        }
        // The node takes ownership and the returned pointer is used to fill in the component. A
        // bad field is reported but leaves the component attached.
        Component* c = node.AttachComponent(info->Create());
        if (auto e = j.find("enabled"); e != j.end()) {
            if (e->is_boolean()) c->SetEnabled(e->get<bool>());
            else Err(nodePath, typeName + ".enabled", "expected true or false");
        }
        if (auto f = j.find("fields"); f != j.end()) {
            if (!f->is_object()) Err(nodePath, typeName, "\"fields\" must be an object of field: value");
            else ReadFields(*c, *f, nodePath, typeName + ".", false);
        }
    }

    void ReadFields(Component& c, const json& fields, const std::string& nodePath, const std::string& prefix,
                    bool allowEnabled) {
        const TypeInfo& type = c.Type();
        for (auto& [key, value] : fields.items()) {
            // Declared fields are looked up first, so a component that declares a field named
            // "enabled" gets the value itself. Otherwise an override may switch the component on
            // or off here, whereas in a component entry "enabled" stands beside "fields".
            const FieldInfo* f = type.FindField(key);
            if (!f) {
                if (allowEnabled && key == "enabled") {
                    if (value.is_boolean()) c.SetEnabled(value.get<bool>());
                    else Err(nodePath, prefix + key, "expected true or false");
                    continue;
                }
                std::vector<std::string> names;
                for (const FieldInfo* fi : type.AllFields()) names.push_back(fi->name);
                Err(nodePath, prefix + key,
                    "unknown field of " + type.Name() + (names.empty() ? " (it has no fields)" : " (fields: " + Join(names) + ")"));
                continue;
            }
            // A field read twice (an override after the nested file's own value) must
            // forget the earlier reference slots: a list read again reallocates them.
            std::erase_if(pending_, [&](const Pending& p) { return p.component == &c && p.fieldKey == key; });
            // Must be set before the read, because the field reader calls back into Error and
            // DeferRef, which take the path, prefix, component and key from it. It is emptied
            // again afterwards so that nothing is attributed to a field that is already done.
            ctx_ = {nodePath, prefix, &c, key};
            f->read(c, value, *this);
            ctx_ = {};
        }
    }

    // --- nested instances -----------------------------------------------------------
    Node* ReadInstance(const json& prefabValue, Node* parent, const std::string& path, IdTable& local) {
        if (!prefabValue.is_string() || prefabValue.get<std::string>().empty()) {
            Err(path, "prefab", "expected a resource path like \"Prefabs/Node\"");
            return nullptr;
        }
        const std::string nestedPath = prefabValue.get<std::string>();
        if (auto seen = brokenNested_.find(nestedPath); seen != brokenNested_.end()) {
            // One fault, one line: later instances of the same broken file only count.
            BrokenUse& use = seen->second;
            ++use.count;
            // The text is rebuilt from the stored original each time, so the third use reads "(3
            // instances in this file)" instead of piling up counts. The line is found by index
            // because the vector may move its elements as it grows.
            errors_[use.errorIndex].what = use.what + " (" + std::to_string(use.count) + " instances in this file)";
            return nullptr;
        }
        std::vector<ResourceError> inner;
        // The nested file's problems go to a separate list and become a single line here: with
        // three of them, the first is quoted, followed by "(and 2 more)".
        std::shared_ptr<Prefab> nested = Resources::Load<Prefab>(nestedPath, &inner);
        if (!nested) {
            std::string why = inner.empty() ? "it could not be loaded" : inner.front().ToString();
            if (inner.size() > 1) why += " (and " + std::to_string(inner.size() - 1) + " more)";
            Err(path, "prefab", "cannot use '" + nestedPath + "': " + why);
            // Has to follow Err directly, since it takes the last entry of errors_ as the line to
            // update later.
            brokenNested_[nestedPath] = BrokenUse{errors_.size() - 1, 1, errors_.back().what};
            return nullptr;
        }
        nested_.push_back(nested);  // keeps the source alive while we clone it
        // Copying and remapping are two passes. A component can refer to a node that is copied
        // after it, so the map must be complete before references are redirected.
        CloneMap map;
        std::vector<Component*> cloned;
        Node* root = Clone(nested->Root(), parent, map, cloned, path);
        // The copied reference fields may still point into the nested template; remap moves them
        // to the copies made for this instance.
        for (Component* c : cloned)
            if (c->Type().HasRefFields())
                for (const FieldInfo* f : c->Type().AllFields())
                    if (f->holdsRefs && f->remap) f->remap(*c, map);
        // Carries the nested ids over to the copied nodes. "root" is added separately because
        // ReadTree leaves it out of the ids it stores in a Prefab.
        for (auto& [id, n] : nested->Ids()) local[id] = static_cast<Node*>(map.Map(n));
        local["root"] = root;
        return root;
    }

    // Copies a node before its children, so that each copy has a parent to go under. The new nodes
    // belong to the prefab being built, not to the nested one. `path` stays that of the instance
    // through the whole recursion and is used for messages.
    Node* Clone(const Node& src, Node* parent, CloneMap& map, std::vector<Component*>& cloned, const std::string& path) {
        Node* n = prefab_.NewNode(src.name, parent);
        n->tag = src.tag;
        n->layer = src.layer;
        n->SetLocalPosition(src.LocalPosition());
        n->SetLocalRotation(src.LocalRotation());
        n->SetLocalScale(src.LocalScale());
        n->SetActive(src.ActiveSelf());
        // The cast is there for the key type of the map; the source node is not changed through
        // it.
        map.map[const_cast<Node*>(&src)] = n;
        for (auto& c : src.Components()) {
            std::unique_ptr<Component> copy = c->CloneComponent();
            if (!copy) {
                Err(path, c->Type().Name(), "component type '" + c->Type().Name() + "' cannot be copied");
                continue;
            }
            // The raw pointer is recorded before the move below, which leaves `copy` empty. The
            // component itself stays at the same address.
            map.map[c.get()] = copy.get();
            cloned.push_back(copy.get());
            n->AttachComponent(std::move(copy));
        }
        for (auto& child : src.Children()) Clone(*child, n, map, cloned, path);
        return n;
    }

    void ApplyOverrides(const json& overrides, const IdTable& local, const std::string& nodePath) {
        if (!overrides.is_object()) {
            Err(nodePath, "overrides", "expected an object of \"#id\" or \"#id/Component\": {...}");
            return;
        }
        for (auto& [address, value] : overrides.items()) {
            const std::string where = "overrides[" + address + "]";
            RefAddress a;
            std::string err;
            // "#icon" has no type and sets node keys; "#icon/Sprite" sets fields of that
            // component. A faulty address is reported and the remaining overrides are still
            // applied.
            if (!RefAddress::Parse(address, a, err)) {
                Err(nodePath, where, err);
                continue;
            }
            // Ids are those of the nested file, without the instance's own id in front: "#icon",
            // not "#n1:icon".
            Node* target = LookupIn(local, a.id);
            if (!target) {
                std::vector<std::string> known;
                for (auto& [k, n] : local) known.push_back("#" + k);
                Err(nodePath, where, "no node with id '" + a.id + "' in the instance (ids: " + Join(known) + ")");
                continue;
            }
            if (!value.is_object()) {
                Err(nodePath, where, "expected an object of values");
                continue;
            }
            if (a.type.empty()) {
                ReadNodeProps(*target, value, nodePath, where + ".", true);
                continue;
            }
            Component* c = FindComponent(*target, a.type, err);
            if (!c) {
                Err(nodePath, where, err);
                continue;
            }
            // Values replace what the nested file set, field by field; fields that are not
            // mentioned keep their copied values. The true allows "enabled" among them.
            ReadFields(*c, value, nodePath, where + ".", true);
        }
    }

    // --- references -------------------------------------------------------------------
    static Node* LookupIn(const IdTable& table, std::string id) {
        // "#n1:root" is the instance n1 itself.
        const std::string suffix = ":root";
        // "n1:root" and "n1:root:root" both shrink to "n1". A plain "root" has no colon, so it
        // stays and is found under its own entry. The strict size comparison keeps the id from
        // becoming empty.
        while (id.size() > suffix.size() && id.compare(id.size() - suffix.size(), suffix.size(), suffix) == 0)
            id.resize(id.size() - suffix.size());
        auto it = table.find(id);
        return it == table.end() ? nullptr : it->second;
    }

    static Component* FindComponent(const Node& node, const std::string& typeName, std::string& err) {
        const TypeInfo* t = TypeRegistry::Find(typeName);
        if (!t) {
            err = "unknown component type '" + typeName + "'";
            return nullptr;
        }
        // Takes the first component in the node's order whose type is the named one or derives
        // from it, so a base type name works as well.
        for (auto& c : node.Components())
            if (c->Type().IsA(*t)) return c.get();
        err = "node '" + node.name + "' has no " + typeName + " component";
        return nullptr;
    }

    // Turns a reference text into the object the field needs. "#n1" gives the node for a node
    // field, or that node's first fitting component for a component field; "#n1/Sprite" names the
    // component itself. On null, `err` holds the reason.
    Object* Resolve(const std::string& text, const TypeInfo* expected, std::string& err) {
        RefAddress a;
        if (!RefAddress::Parse(text, a, err)) return nullptr;
        Node* node = LookupIn(ids_, a.id);
        if (!node) {
            err = "dangling reference '" + text + "': no node has id '" + a.id + "' in this file";
            return nullptr;
        }
        if (!a.type.empty()) {
            if (!expected) {
                err = "'" + text + "' names a component, but the field holds a node (drop '/" + a.type + "')";
                return nullptr;
            }
            Component* c = FindComponent(*node, a.type, err);
            if (!c) return nullptr;
            // The named component exists, but the field may need another type, so it is checked
            // before the pointer reaches the setter.
            if (!c->Type().IsA(*expected)) {
                err = "'" + text + "' is a " + c->Type().Name() + ", but the field needs a " + expected->Name();
                return nullptr;
            }
            return c;
        }
        if (expected) {
            for (auto& c : node->Components())
                if (c->Type().IsA(*expected)) return c.get();
            err = "node '" + node->name + "' (" + text + ") has no " + expected->Name() + " component";
            return nullptr;
        }
        return node;
    }

    // Runs after the whole tree is read and SetRootId was called; earlier, a reference forward in
    // the file or to "#root" would count as dangling.
    void ResolveRefs() {
        for (Pending& p : pending_) {
            std::string err;
            if (Object* o = Resolve(p.text, p.expected, err)) p.assign(o);
            else if (!RefersToFailedNode(p.text)) Err(p.nodePath, p.field, err);
        }
        pending_.clear();
    }

    bool RefersToFailedNode(const std::string& text) const {
        RefAddress a;
        std::string ignored;
        if (!RefAddress::Parse(text, a, ignored)) return false;
        // Ids inside an instance start with the instance's id, so "n1:icon" is tested as "n1".
        // Without a colon, find returns npos and substr keeps the whole id.
        return failedIds_.count(a.id.substr(0, a.id.find(':'))) > 0;
    }

    // Cannot replace another node's entry: ReadNode refuses "root" as an id, and ids from
    // instances contain a colon.
    void SetRootId(Node* root) { ids_["root"] = root; }
    const IdTable& Ids() const { return ids_; }

private:
    // A reference waiting for ResolveRefs. Path, field and text serve the message; `assign` writes
    // the found object into the field.
    struct Pending {
        std::string nodePath, field, text;
        const TypeInfo* expected;
        std::function<void(Object*)> assign;
        Component* component;
        std::string fieldKey;
    };
    // Where the field being read belongs; the component is null between reads.
    struct Context {
        std::string nodePath, prefix;
        Component* component = nullptr;
        std::string fieldKey;
    };
    Prefab& prefab_;
    std::string file_;
    std::vector<ResourceError>& errors_;
    // Ids of this file's nodes plus the prefixed ids of its instances, all pointing to nodes of
    // the prefab being built.
    IdTable ids_;
    std::set<std::string> failedIds_;  // ids of nested instances that failed to load
    struct BrokenUse {
        size_t errorIndex;  // the line that reports it
        int count;
        std::string what;
    };
    std::map<std::string, BrokenUse> brokenNested_;  // nested files that failed, by resource path
    std::vector<Pending> pending_;
    // Held until the Build goes out of scope at the end of ReadTree.
    std::vector<std::shared_ptr<Prefab>> nested_;
    Context ctx_;
};

}  // namespace

std::shared_ptr<Prefab> PrefabReader::ReadTree(const json& doc, const std::string& resourcePath, const std::string& fileLabel,
                                           std::vector<ResourceError>& errors) {
    // The caller's list may already hold errors, so success is judged by whether it grew during
    // this call.
    const size_t before = errors.size();
    // Returns null so that a check can report and leave ReadTree in one statement. The loop over
    // unknown keys ignores the result and goes on, but its error still makes the prefab fail at
    // the end.
    auto fileError = [&](const std::string& field, const std::string& what) {
        errors.push_back({fileLabel, "", field, what});
        return nullptr;
    };
    if (!doc.is_object()) return fileError("", "expected a JSON object with \"format\" and \"root\"");
    for (auto& [key, v] : doc.items())
        if (!kTopKeys.count(key)) fileError(key, "unknown top-level key (format, root)");
    auto f = doc.find("format");
    if (f == doc.end()) return fileError("format", "missing (this build reads format " + std::to_string(kFormatVersion) + ")");
    if (!f->is_number_integer() || f->get<int>() < 1) return fileError("format", "expected a format number from 1");
    // Accepts 1 up to kFormatVersion. A newer file is refused before its nodes are read, since its
    // keys could mean something this reader does not know.
    if (f->get<int>() > kFormatVersion)
        return fileError("format", "format " + std::to_string(f->get<int>()) + " is newer than this build reads (" +
                                       std::to_string(kFormatVersion) + ")");
    // Older formats get upgraded here, one version at a time, once there are any.
    auto r = doc.find("root");
    if (r == doc.end() || !r->is_object()) return fileError("root", "expected the root node object");

    auto prefab = std::make_shared<Prefab>(resourcePath);
    Build build(*prefab, fileLabel, errors);
    // The null parent puts the root under the prefab's inactive shelf node. The empty parent path
    // makes the root's name the start of the paths in messages.
    Node* root = build.ReadNode(*r, nullptr, "", "root", 0);
    if (root) {
        build.SetRootId(root);
        build.ResolveRefs();
    }
    // Unresolved references count as well, so this test has to come after ResolveRefs. On failure
    // the half-built prefab is dropped together with its nodes.
    if (!root || errors.size() != before) return nullptr;
    prefab->SetRoot(root);
    // Prefab::FindId answers "root" from the root pointer, so that entry is not stored a second
    // time.
    for (auto& [id, node] : build.Ids())
        if (id != "root") prefab->AddId(id, node);
    return prefab;
}

std::shared_ptr<Prefab> PrefabReader::ReadText(std::string_view text, const std::string& resourcePath,
                                               const std::string& fileLabel, std::vector<ResourceError>& errors) {
    std::string why;
    std::optional<json> doc = JsonFile::Parse(text, why);
    if (!doc) {
        // Text that does not parse gives one error for the file, with neither node nor field.
        errors.push_back({fileLabel, "", "", why});
        return nullptr;
    }
    return Read(*doc, resourcePath, fileLabel, errors);
}

std::shared_ptr<Prefab> PrefabReader::ReadFile(const std::filesystem::path& file, const std::string& resourcePath,
                                               const std::string& fileLabel, std::vector<ResourceError>& errors) {
    std::string why;
    std::optional<json> doc = JsonFile::Read(file, why);
    if (!doc) {
        errors.push_back({fileLabel, "", "", why});
        return nullptr;
    }
    return Read(*doc, resourcePath, fileLabel, errors);
}

std::shared_ptr<Prefab> PrefabReader::Read(const json& doc, const std::string& resourcePath,
                                           const std::string& fileLabel, std::vector<ResourceError>& errors) {
    std::shared_ptr<Prefab> prefab;
    std::string why;
    // ReadTree reports ordinary problems itself and returns null, which passes through here
    // unchanged. When Guard reports a failure instead, its reason is added after the errors
    // already collected.
    if (!JsonFile::Guard([&] { prefab = ReadTree(doc, resourcePath, fileLabel, errors); }, why)) {
        errors.push_back({fileLabel, "", "", why});
        return nullptr;
    }
    return prefab;
}

}  // namespace eng

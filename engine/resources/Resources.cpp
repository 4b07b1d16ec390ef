/*
 * Keeps one process-wide table of resource kinds and a cache of load results, both guarded by a
 * single lock. A load picks the kind by C++ type, looks in the cache, then finds a file by trying
 * the kind's extensions and hands it to the kind's loader. The outcome is cached whether it is an
 * object or a list of errors. Loaders may call back into Load for nested resources, and the list
 * of keys in progress stops such calls from going round in circles. The lint side picks kinds by
 * file path instead and runs their checks without storing a result.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/core/AssetRoot.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

struct Entry {
    std::shared_ptr<void> object;       // null: missing or damaged
    std::vector<ResourceError> errors;  // why it is null, replayed to later callers
};

struct State {
    // Loaders may load other resources (a level nests prefabs), so the lock is re-entrant.
    std::recursive_mutex mutex;
    // Registering can move or overwrite these elements, so a pointer from the lookup functions
    // below is good only until the next registration.
    std::vector<ResourceKind> kinds;
    std::map<std::string, Entry> cache;  // "kind\npath"
    std::vector<std::string> loading;    // keys being loaded now, to catch a file that includes itself
    // Folders claimed for a kind by name. Claims may come before the kind registers
    // (both happen at static-init time, in no set order), so they are kept and
    // applied whenever a kind of that name is registered or replaced.
    std::vector<std::pair<std::string, std::string>> claims;
};

State& S() {
    // Never destroyed: cached templates hold nodes whose handles live in another
    // static table, and the order statics die in at exit is not ours to pick.
    static State* s = new State;
    return *s;
}

// The Locked suffix means the caller already holds the mutex.
ResourceKind* FindKindLocked(const std::string& name) {
    for (auto& k : S().kinds)
        if (k.name == name) return &k;
    return nullptr;
}

// The first registered kind wins if two load the same type. Lint-only kinds have no loader and are
// passed over.
const ResourceKind* KindForTypeLocked(std::type_index type) {
    for (auto& k : S().kinds)
        if (k.type == type && k.load) return &k;
    return nullptr;
}

// For the "missing" message: ".wav" and ".sfx.json" give ".wav or .sfx.json".
std::string ExtensionList(const ResourceKind& k) {
    std::string s;
    for (auto& e : k.extensions) s += (s.empty() ? "" : " or ") + e;
    return s;
}

bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The added slash keeps the match to whole folder names: "Levels" covers "Levels/a.json" but not
// "LevelsOld/a.json".
bool InFolder(const std::string& path, const std::string& folder) {
    if (folder.empty()) return true;
    std::string f = folder.back() == '/' ? folder : folder + "/";
    return path.compare(0, f.size(), f) == 0;
}

}  // namespace

namespace {
// Goes through all claims each time, so a folder already in the list is skipped rather than added
// twice.
void ApplyClaimsLocked(ResourceKind& k) {
    for (const auto& [kindName, folder] : S().claims)
        if (kindName == k.name && std::find(k.folders.begin(), k.folders.end(), folder) == k.folders.end())
            k.folders.push_back(folder);
}
}  // namespace

bool Resources::RegisterKind(ResourceKind kind) {
    std::lock_guard lock(S().mutex);
    ResourceKind* k = FindKindLocked(kind.name);
    if (k)
        *k = std::move(kind);
    else
        k = &S().kinds.emplace_back(std::move(kind));
    // A replacement arrives with only its own folders, so earlier claims must be put back here.
    ApplyClaimsLocked(*k);
    return true;
}

bool Resources::AddLintHook(std::string name, std::vector<std::string> extensions, std::vector<std::string> folders,
                            std::function<void(ResourceLoadContext&)> lint) {
    // type stays void and load stays empty, so LoadRaw cannot pick this kind.
    ResourceKind k;
    k.name = std::move(name);
    k.extensions = std::move(extensions);
    k.folders = std::move(folders);
    k.lint = std::move(lint);
    return RegisterKind(std::move(k));
}

void Resources::ClaimFolder(const std::string& kindName, std::string folder) {
    std::lock_guard lock(S().mutex);
    S().claims.emplace_back(kindName, std::move(folder));
    if (ResourceKind* k = FindKindLocked(kindName)) ApplyClaimsLocked(*k);
}

// The lock is held through the whole load, so a second thread asking for the same path waits and
// then gets the cached result.
std::shared_ptr<void> Resources::LoadRaw(std::type_index type, std::string_view pathView, std::vector<ResourceError>* errors) {
    std::string path(pathView);
    std::lock_guard lock(S().mutex);
    const ResourceKind* kind = KindForTypeLocked(type);
    // Reports an error without caching it, for the cases that return before an entry is made.
    auto fail = [&](ResourceError e) {
        if (errors) errors->push_back(std::move(e));
        return nullptr;
    };
    if (!kind) {
        Log::Once(LogLevel::Error, "resources", "no loader is registered for the type asked for by '" + path + "'");
        return fail({path, "", "", "no loader is registered for this kind of resource"});
    }
    // The kind name is part of the key, so the same path can be cached once for each kind.
    std::string key = kind->name + "\n" + path;
    // A remembered failure also ends here: the caller gets null and a copy of the stored errors,
    // and nothing is logged again.
    if (auto it = S().cache.find(key); it != S().cache.end()) {
        if (errors) errors->insert(errors->end(), it->second.errors.begin(), it->second.errors.end());
        return it->second.object;
    }
    if (std::find(S().loading.begin(), S().loading.end(), key) != S().loading.end()) {
        // Not cached: the outer load reports it and the whole chain fails.
        std::string chain;
        // If A nests B and B nests A, the list holds A and B, and the message reads "A -> B -> A".
        // The substr cuts the kind name off each key.
        for (auto& k : S().loading) chain += k.substr(k.find('\n') + 1) + " -> ";
        return fail({path, "", "", "includes itself (" + chain + path + ")"});
    }

    Entry entry;
    if (!AssetRoot::IsSafeResourcePath(path)) {
        entry.errors.push_back({path, "", "", "not a resource path (it climbs out of the resource root)"});
        Log::Error("resources") << "refused " << kind->name << " path '" << path << "': it climbs out of the resource root";
    } else {
        std::optional<std::filesystem::path> file;
        std::string ext;
        for (auto& e : kind->extensions)
            if ((file = AssetRoot::Resolve(path, e))) {
                ext = e;
                break;
            }
        if (!file) {
            entry.errors.push_back({path + ExtensionList(*kind), "", "", "missing"});
            Log::Warn("resources") << "missing " << kind->name << " '" << path << "' (no " << path << ExtensionList(*kind)
                                   << " under " << AssetRoot::Get().string() << ")";
        } else {
            ResourceLoadContext ctx;
            ctx.resourcePath = path;
            ctx.file = *file;
            ctx.fileLabel = path + ext;
            // The key must be listed before the loader runs, or a nested load of the same path
            // would recurse without end. It is removed after the catch, so a loader that throws a
            // std::exception does not leave it behind.
            S().loading.push_back(key);
            std::shared_ptr<void> obj;
            try {
                obj = kind->load(ctx);
            } catch (const std::exception& ex) {
                ctx.Error("", "", std::string("loader failed: ") + ex.what());
            }
            S().loading.pop_back();
            // Makes sure a null result carries at least one error, since the test below takes an
            // empty list as success.
            if (!obj && ctx.errors.empty()) ctx.Error("", "", "could not be read");
            if (!ctx.errors.empty()) {
                for (auto& e : ctx.errors) Log::Error("resources") << e.ToString();
                entry.errors = std::move(ctx.errors);
            } else {
                entry.object = std::move(obj);
            }
        }
    }
    if (errors) errors->insert(errors->end(), entry.errors.begin(), entry.errors.end());
    // Copied first because the next line moves the entry into the cache.
    auto object = entry.object;
    S().cache[key] = std::move(entry);
    return object;
}

// Does not consult the cache, so it can return true while Load still answers with a remembered
// failure.
bool Resources::ExistsRaw(std::type_index type, std::string_view path) {
    std::lock_guard lock(S().mutex);
    const ResourceKind* kind = KindForTypeLocked(type);
    if (!kind) return false;
    for (auto& e : kind->extensions)
        if (AssetRoot::Resolve(path, e)) return true;
    return false;
}

size_t Resources::ReleaseUnused() {
    std::lock_guard lock(S().mutex);
    size_t released = 0;
    for (auto it = S().cache.begin(); it != S().cache.end();) {
        // A count of 1 means the cache is the only owner. Entries are visited in key order, so a
        // resource held by another one that is erased later in this pass stays until the next
        // call.
        if (!it->second.object || it->second.object.use_count() == 1) {
            it = S().cache.erase(it);
            ++released;
        } else {
            ++it;
        }
    }
    return released;
}

// Objects still held by callers live on, but the next load of their path makes a separate new
// object.
void Resources::Clear() {
    std::lock_guard lock(S().mutex);
    S().cache.clear();
}

size_t Resources::CachedCount() {
    std::lock_guard lock(S().mutex);
    return S().cache.size();
}

std::optional<ResourceKind> Resources::KindForFile(const std::string& relativePath) {
    std::lock_guard lock(S().mutex);
    // The longest matching extension wins; between equal ones, the kind that claims
    // the deeper folder (Levels/Checks/ over Levels/).
    const ResourceKind* best = nullptr;
    size_t bestLen = 0, bestFolder = 0;
    for (auto& k : S().kinds) {
        // A kind without folders matches any path, with folder length 0, so it loses to a folder
        // match on the same extension.
        bool inFolder = k.folders.empty();
        size_t folderLen = 0;
        for (auto& f : k.folders)
            if (InFolder(relativePath, f)) {
                inFolder = true;
                folderLen = std::max(folderLen, f.size());
            }
        if (!inFolder) continue;
        // Extension length decides first: for "a.sfx.json", ".sfx.json" beats ".json" whatever the
        // folders. With equal extensions, "Levels/Checks/" (14) beats "Levels/" (7). A full tie
        // keeps the kind registered first.
        for (auto& e : k.extensions)
            if (EndsWith(relativePath, e) &&
                (e.size() > bestLen || (best && e.size() == bestLen && folderLen > bestFolder))) {
                best = &k;
                bestLen = e.size();
                bestFolder = folderLen;
            }
    }
    if (!best) return std::nullopt;
    return *best;
}

std::optional<ResourceKind> Resources::KindFor(std::type_index type) {
    std::lock_guard lock(S().mutex);
    if (const ResourceKind* k = KindForTypeLocked(type)) return *k;
    return std::nullopt;
}

std::vector<ResourceKind> Resources::Kinds() {
    std::lock_guard lock(S().mutex);
    return S().kinds;
}

// The loaded object is dropped and only the errors count. Exceptions become errors too, so one bad
// file does not stop a run over many. Resources that the loader nests through Load still go
// through the cache.
void Resources::Check(const ResourceKind& kind, ResourceLoadContext& ctx) {
    try {
        if (kind.lint) {
            kind.lint(ctx);
        } else if (kind.load) {
            std::shared_ptr<void> obj = kind.load(ctx);
            if (!obj && ctx.errors.empty()) ctx.Error("", "", "could not be read");
        }
    } catch (const std::exception& ex) {
        ctx.Error("", "", std::string("checker failed: ") + ex.what());
    }
}

}  // namespace eng

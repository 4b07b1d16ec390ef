/*
 * Reads the room catalogue from JSON into cells and vehicles. Load finds the file and reads its
 * text, and FromJson parses and checks it entry by entry, with ReadEnum turning names into enum
 * values. Reading is all or nothing: the first bad entry returns an empty catalogue with a message
 * giving its place in the list, and Load logs that message. GroupsOf then answers from the loaded
 * cells.
 */
#include "game/rooms/RoomCatalogue.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/AssetRoot.h"
#include "engine/core/EnumNames.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"

namespace {
using json = nlohmann::json;

// A missing key counts as success and leaves `out` at the default it came with. A value that is
// not a string, or is an unknown name, fails and fills `err`.
template <class E> bool ReadEnum(const json& j, const char* key, E& out, std::string& err) {
    if (!j.contains(key)) return true;
    int v = 0;
    if (!j[key].is_string() || !eng::EnumNames<E>::FromName(j[key].get<std::string>(), v)) {
        err = std::string("\"") + key + "\" is not one of the names" + eng::EnumNames<E>::Hint();
        return false;
    }
    out = static_cast<E>(v);
    return true;
}
}  // namespace

RoomCatalogue RoomCatalogue::FromJson(const std::string& text, std::string& error) {
    RoomCatalogue c;
    auto doc = eng::JsonFile::Parse(text, error);
    if (!doc) return c;
    const json& j = *doc;
    // The cells list is required, though it may be empty; the vehicles list further down may be
    // left out.
    if (!j.is_object() || !j.contains("cells") || !j["cells"].is_array()) {
        error = "it needs a \"cells\" list";
        return c;
    }
    std::set<int> ids;
    for (size_t i = 0; i < j["cells"].size(); ++i) {
        const json& e = j["cells"][i];
        const std::string where = "cells[" + std::to_string(i) + "]: ";
        Cell cell;
        if (!e.is_object() || !e.contains("id") || !e["id"].is_number_integer() || !e.contains("room") ||
            !e["room"].is_number_integer()) {
            error = where + "needs a whole-number \"id\" and \"room\"";
            return {};
        }
        cell.id = e["id"].get<int>();
        cell.room = e["room"].get<int>();
        if (cell.room < 1 || cell.room > 3) {
            error = where + "\"room\" is 1, 2 or 3";
            return {};
        }
        // Ids must be unique across all rooms, not just within one, since the set is shared by the
        // whole list.
        if (!ids.insert(cell.id).second) {
            error = where + "id " + std::to_string(cell.id) + " is used twice";
            // Returns a fresh catalogue instead of `c`, so cells already read are not handed out
            // with an error.
            return {};
        }
        std::string err;
        if (!ReadEnum(e, "group", cell.group, err) || !ReadEnum(e, "unlock", cell.unlock, err)) {
            error = where + err;
            return {};
        }
        cell.isDefault = e.value("default", false);
        cell.icon = e.value("icon", std::string());
        c.cells.push_back(cell);
    }
    if (j.contains("vehicles") && j["vehicles"].is_array()) {
        for (size_t i = 0; i < j["vehicles"].size(); ++i) {
            const json& e = j["vehicles"][i];
            ShopData d;
            std::string err;
            if (!e.is_object() || !ReadEnum(e, "type", d.Type, err) || !ReadEnum(e, "unlock", d.UnlockType, err) ||
                !ReadEnum(e, "vehicle", d.VehicleID, err)) {
                // ReadEnum fills `err` whenever it fails, so an empty one means the entry was not
                // an object.
                error = "vehicles[" + std::to_string(i) + "]: " + (err.empty() ? "is not an object" : err);
                return {};
            }
            // The item's own default is passed as the fallback, so an entry without this key keeps
            // what ShopData starts with.
            d.IdleAnim = e.value("idleAnim", d.IdleAnim);
            d.MoveAnim = e.value("moveAnim", d.MoveAnim);
            d.Icon = e.value("icon", std::string());
            d.Name = e.value("name", std::string());
            d.Price = e.value("price", d.Price);
            c.vehicles.push_back(d);
        }
    }
    return c;
}

RoomCatalogue RoomCatalogue::Load(const std::string& resourcePath) {
    auto file = eng::AssetRoot::Resolve(resourcePath, ".json");
    std::string error;
    if (!file) {
        eng::Log::Error("room") << resourcePath << ".json is missing; the room popup has no cells";
        return {};
    }
    auto text = eng::JsonFile::ReadText(*file, error);
    RoomCatalogue c;
    // When the text cannot be read, the catalogue stays empty and parsing is skipped.
    if (text) c = FromJson(*text, error);
    if (!error.empty()) eng::Log::Error("room") << file->string() << ": " << error << "; the room popup has no cells";
    return c;
}

std::vector<RoomGroup> RoomCatalogue::GroupsOf(int room) const {
    std::vector<RoomGroup> out;
    // Keeps the first appearance of each kind: cells of kinds A, B, A give A, B. The popup order
    // therefore follows the file.
    for (const Cell& c : cells)
        if (c.room == room && std::find(out.begin(), out.end(), c.group) == out.end()) out.push_back(c.group);
    return out;
}

/*
 * Converts single field values between JSON and the engine's types. The fieldjson readers return
 * true with the value stored, or false with a text saying what was expected, to which ReadList
 * adds the item's position. Types are tested before get is called, because get throws on a
 * mismatch. Paths and references use null for empty in both directions.
 */
#include "engine/core/FieldTraits.h"

#include <nlohmann/json.hpp>

#include <cctype>

namespace eng {

namespace {
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // tolower is undefined for negative values, which a plain char can hold for bytes outside
    // ASCII, hence the cast.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

// Sets no error text, so callers describe the whole shape they wanted, such as [x, y].
bool ReadFloat(const json& j, float& out) {
    if (!j.is_number()) return false;
    out = j.get<float>();
    return true;
}

// Colours are "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1.
bool ParseColor(const json& j, Color& out, std::string& err) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (!s.empty() && s[0] == '#' && (s.size() == 7 || s.size() == 9)) {
            // Alpha starts at 255, so the six-digit form comes out opaque.
            int bytes[4] = {0, 0, 0, 255};
            // Each step takes one pair of digits, with the + 1 skipping the '#'. For "#ff8000", i
            // runs 0, 2, 4 and gives 255, 128, 0; nine characters add a fourth step for alpha.
            for (size_t i = 0; i + 1 < s.size(); i += 2) {
                int hi = Hex(s[i + 1]), lo = Hex(s[i + 2]);
                if (hi < 0 || lo < 0) {
                    err = "bad colour '" + s + "'";
                    return false;
                }
                bytes[i / 2] = hi * 16 + lo;
            }
            out = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
            return true;
        }
        err = "bad colour '" + s + "' (expected #rrggbb or #rrggbbaa)";
        return false;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // Numbers are gathered here first, so a bad entry leaves `out` untouched. A list of three
        // keeps the alpha of 1.
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < j.size(); ++i)
            if (!ReadFloat(j[i], c[i])) {
                err = "expected [r, g, b, a] numbers";
                return false;
            }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    err = "expected a colour (#rrggbb or [r, g, b, a])";
    return false;
}

namespace fieldjson {

bool ReadBool(bool& v, const json& j, std::string& err) {
    if (j.is_boolean()) { v = j.get<bool>(); return true; }
    // The integers 0 and 1 pass as false and true; 2 and 1.0 are refused.
    if (j.is_number_integer() && (j.get<int>() == 0 || j.get<int>() == 1)) { v = j.get<int>() == 1; return true; }
    err = "expected true or false";
    return false;
}
void WriteBool(bool v, json& out) { out = v; }

bool ReadInt(long long& v, const json& j, std::string& err) {
    if (j.is_number_integer()) { v = j.get<long long>(); return true; }
    // A float passes when cutting off its fraction changes nothing: 3.0 is read as 3, while 3.5
    // becomes 3, differs and is refused.
    if (j.is_number_float() && j.get<double>() == static_cast<double>(static_cast<long long>(j.get<double>()))) {
        v = static_cast<long long>(j.get<double>());
        return true;
    }
    err = "expected a whole number";
    return false;
}
void WriteInt(long long v, json& out) { out = v; }

bool ReadNumber(double& v, const json& j, std::string& err) {
    if (j.is_number()) { v = j.get<double>(); return true; }
    err = "expected a number";
    return false;
}
void WriteNumber(double v, json& out) { out = v; }

bool ReadString(std::string& v, const json& j, std::string& err) {
    if (j.is_string()) { v = j.get<std::string>(); return true; }
    err = "expected a string";
    return false;
}
void WriteString(const std::string& v, json& out) { out = v; }

bool ReadEnum(int& v, const json& j, const EnumTable& names, std::string& err) {
    if (j.is_string()) {
        if (names.fromName(j.get<std::string>(), v)) return true;
        err = "unknown name '" + j.get<std::string>() + "'" + names.hint();
        return false;
    }
    if (j.is_number_integer()) {
        int value = j.get<int>();
        // When the table reports itself as not known, the number is taken unchecked.
        if (!names.known() || names.isValue(value)) { v = value; return true; }
        err = "value " + std::to_string(value) + " is not in the enumeration";
        return false;
    }
    err = "expected an enumerator name or value";
    return false;
}
void WriteEnum(int v, const EnumTable& names, json& out) {
    // A value without a name is written as its number, so it is not lost.
    if (const char* n = names.toName(v)) out = n;
    else out = v;
}

bool ReadVec2(Vec2& v, const json& j, std::string& err) {
    // The parts are stored as they are read, so `v` can be half changed on failure: [1, "a"] sets
    // x to 1 and then returns false.
    if (j.is_array() && j.size() == 2 && ReadFloat(j[0], v.x) && ReadFloat(j[1], v.y)) return true;
    err = "expected [x, y]";
    return false;
}
void WriteVec2(const Vec2& v, json& out) { out = json::array({v.x, v.y}); }

bool ReadVec3(Vec3& v, const json& j, std::string& err) {
    if (j.is_array() && (j.size() == 2 || j.size() == 3) && ReadFloat(j[0], v.x) && ReadFloat(j[1], v.y)) {
        // Two numbers are enough: [4, 5] gives z = 0, whatever `v` held before.
        v.z = 0;
        if (j.size() == 3 && !ReadFloat(j[2], v.z)) { err = "expected [x, y, z]"; return false; }
        return true;
    }
    err = "expected [x, y, z]";
    return false;
}
void WriteVec3(const Vec3& v, json& out) { out = json::array({v.x, v.y, v.z}); }

void WriteColor(const Color& v, json& out) { out = json::array({v.r, v.g, v.b, v.a}); }

bool ReadPath(std::string& v, const json& j, std::string& err) {
    // Null is what WritePath writes for an empty path, so it reads back as empty here.
    if (j.is_null()) { v.clear(); return true; }
    if (j.is_string()) { v = j.get<std::string>(); return true; }
    err = "expected a resource path";
    return false;
}
void WritePath(const std::string& v, json& out) { out = v.empty() ? json(nullptr) : json(v); }

bool ReadRefText(std::string& text, bool& isNull, const json& j, std::string& err) {
    // On null, `text` is left as it was, so callers must look at `isNull` before using it.
    isNull = j.is_null();
    if (isNull) return true;
    if (!j.is_string()) { err = "expected a reference like \"#id\" or \"#id/Component\""; return false; }
    text = j.get<std::string>();
    return true;
}
void WriteRefText(const std::string& text, json& out) { out = text.empty() ? json(nullptr) : json(text); }

bool ReadList(const json& j, std::string& err, const std::function<void(std::size_t)>& resize,
              const std::function<bool(std::size_t, const json&, std::string&)>& item) {
    if (!j.is_array()) { err = "expected a list"; return false; }
    // The list gets its full size before the first item is read, so `item` can write straight into
    // slot i. If one fails, the new size and the items before it remain.
    resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        std::string e;
        if (!item(i, j[i], e)) {
            // Positions count from 0, and nested lists chain them, as in "item 1: item 0: expected
            // a number".
            err = "item " + std::to_string(i) + ": " + e;
            return false;
        }
    }
    return true;
}
void WriteList(json& out, std::size_t count, const std::function<void(std::size_t, json&)>& item) {
    // Set even when `count` is 0, so an empty list is written as [] and not as null, which
    // ReadList would refuse.
    out = json::array();
    for (std::size_t i = 0; i < count; ++i) {
        // A new value for each item, so nothing carries over from the one before; if `item` writes
        // nothing, null holds the place and later positions stay right.
        json one;
        item(i, one);
        out.push_back(std::move(one));
    }
}

}  // namespace fieldjson

}  // namespace eng

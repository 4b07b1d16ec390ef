/*
 * Chooses, at compile time, how a field of a given C++ type is read from JSON, written back and
 * named. Read returns false with a reason in err when the JSON has the wrong shape. Lists hand
 * each item to the traits of their element type, so nesting works without extra code. References
 * take two steps: Read hands the text and a callback to the FieldReader, and the callback fills
 * the field once it is given an object. After a clone, Remap points references at the mapped
 * objects.
 */
#pragma once
// How each field type reads from and writes to JSON, and how references inside it
// follow a clone. Specialise FieldTraits<T> for a new field type.
#include <nlohmann/json.hpp>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/AssetPath.h"
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"

namespace eng {

using json = nlohmann::json;

// The second parameter exists for enable_if: the integer, floating-point and enum versions below
// each switch themselves on for a whole family of types.
template <class T, class = void>
struct FieldTraits;  // undefined: a field of an unsupported type fails to compile

template <class T> struct IsRefType : std::false_type {};
template <class T> struct IsRefType<Ref<T>> : std::true_type {};
// Looks through lists of any depth, so a vector of vectors of Ref counts as a reference type too.
template <class T> struct IsRefType<std::vector<T>> : IsRefType<T> {};

// Leaves out unchanged when the value is not a number, which lets callers preset a default.
inline bool ReadFloat(const json& j, float& out) {
    if (!j.is_number()) return false;
    out = j.get<float>();
    return true;
}

template <> struct FieldTraits<bool> {
    static const char* Name() { return "bool"; }
    static bool Read(bool& v, const json& j, FieldReader&, const std::string&, std::string& err) {
        if (j.is_boolean()) { v = j.get<bool>(); return true; }
        // Whole numbers 0 and 1 also pass as false and true; 2 and 1.0 are refused.
        if (j.is_number_integer() && (j.get<int>() == 0 || j.get<int>() == 1)) { v = j.get<int>() == 1; return true; }
        err = "expected true or false";
        return false;
    }
    static json Write(const bool& v, FieldWriter&) { return v; }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static const char* Name() { return "int"; }
    static bool Read(T& v, const json& j, FieldReader&, const std::string&, std::string& err) {
        if (j.is_number_integer()) { v = j.get<T>(); return true; }
        // A number written with a decimal point is accepted if nothing is lost by dropping the
        // fraction: 3.0 reads as 3, while 3.5 comes back as 3 and is refused.
        if (j.is_number_float() && j.get<double>() == static_cast<double>(static_cast<long long>(j.get<double>()))) {
            v = static_cast<T>(j.get<double>());
            return true;
        }
        err = "expected a whole number";
        return false;
    }
    static json Write(const T& v, FieldWriter&) { return v; }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static const char* Name() { return "float"; }
    static bool Read(T& v, const json& j, FieldReader&, const std::string&, std::string& err) {
        if (j.is_number()) { v = j.get<T>(); return true; }
        err = "expected a number";
        return false;
    }
    static json Write(const T& v, FieldWriter&) { return v; }
};

template <> struct FieldTraits<std::string> {
    static const char* Name() { return "string"; }
    static bool Read(std::string& v, const json& j, FieldReader&, const std::string&, std::string& err) {
        if (j.is_string()) { v = j.get<std::string>(); return true; }
        err = "expected a string";
        return false;
    }
    static json Write(const std::string& v, FieldWriter&) { return v; }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static const char* Name() { return "enum"; }
    static bool Read(E& v, const json& j, FieldReader&, const std::string&, std::string& err) {
        if (j.is_string()) {
            int value;
            // FromName sets value only when it succeeds, so value is read nowhere else in this
            // branch.
            if (EnumNames<E>::FromName(j.get<std::string>(), value)) { v = static_cast<E>(value); return true; }
            err = "unknown name '" + j.get<std::string>() + "'" + EnumNames<E>::Hint();
            return false;
        }
        if (j.is_number_integer()) {
            int value = j.get<int>();
            // Without a name table there is nothing to check against, so any number is taken; with
            // one, the number must be listed.
            if (!EnumNames<E>::Known() || EnumNames<E>::IsValue(value)) { v = static_cast<E>(value); return true; }
            err = "value " + std::to_string(value) + " is not in the enumeration";
            return false;
        }
        err = "expected an enumerator name or value";
        return false;
    }
    static json Write(const E& v, FieldWriter&) {
        // Names are preferred, with the plain number as the fallback for a value that has none.
        const char* n = EnumNames<E>::ToName(static_cast<int>(v));
        if (n) return n;
        return static_cast<int>(v);
    }
};

template <> struct FieldTraits<Vec2> {
    static const char* Name() { return "vec2"; }
    static bool Read(Vec2& v, const json& j, FieldReader&, const std::string&, std::string& err) {
        if (j.is_array() && j.size() == 2 && ReadFloat(j[0], v.x) && ReadFloat(j[1], v.y)) return true;
        err = "expected [x, y]";
        return false;
    }
    static json Write(const Vec2& v, FieldWriter&) { return json::array({v.x, v.y}); }
};

template <> struct FieldTraits<Vec3> {
    static const char* Name() { return "vec3"; }
    static bool Read(Vec3& v, const json& j, FieldReader&, const std::string&, std::string& err) {
        if (j.is_array() && (j.size() == 2 || j.size() == 3) && ReadFloat(j[0], v.x) && ReadFloat(j[1], v.y)) {
            // Two numbers are enough, with z becoming 0: [4, 5] reads as (4, 5, 0).
            v.z = 0;
            if (j.size() == 3 && !ReadFloat(j[2], v.z)) { err = "expected [x, y, z]"; return false; }
            return true;
        }
        err = "expected [x, y, z]";
        return false;
    }
    static json Write(const Vec3& v, FieldWriter&) { return json::array({v.x, v.y, v.z}); }
};

bool ParseColor(const json& j, Color& out, std::string& err);

template <> struct FieldTraits<Color> {
    static const char* Name() { return "color"; }
    static bool Read(Color& v, const json& j, FieldReader&, const std::string&, std::string& err) {
        return ParseColor(j, v, err);
    }
    static json Write(const Color& v, FieldWriter&) { return json::array({v.r, v.g, v.b, v.a}); }
};

template <class Tag> struct FieldTraits<AssetPath<Tag>> {
    static const char* Name() { return Tag::kFieldType; }
    static bool Read(AssetPath<Tag>& v, const json& j, FieldReader&, const std::string&, std::string& err) {
        // Null and the empty path stand for each other, here and in Write.
        if (j.is_null()) { v.path.clear(); return true; }
        if (j.is_string()) { v.path = j.get<std::string>(); return true; }
        err = "expected a resource path";
        return false;
    }
    static json Write(const AssetPath<Tag>& v, FieldWriter&) { return v.path.empty() ? json(nullptr) : json(v.path); }
};

// Expected component type of a reference (nullptr: a node).
template <class T> const TypeInfo* RefTargetType() {
    // A type without StaticType also gives nullptr, so the reader is then told of no particular
    // component type.
    if constexpr (std::is_same_v<T, Node>) return nullptr;
    else if constexpr (requires { T::StaticType(); }) return &T::StaticType();
    else return nullptr;
}

template <class T> struct FieldTraits<Ref<T>> {
    static const char* Name() { return "ref"; }
    static bool Read(Ref<T>& v, const json& j, FieldReader& r, const std::string& field, std::string& err) {
        if (j.is_null()) { v.Reset(); return true; }
        if (!j.is_string()) { err = "expected a reference like \"#id\" or \"#id/Component\""; return false; }
        // Cleared first, so the field does not keep its old target if the callback never runs.
        v.Reset();
        // The callback keeps the address of the field, not a copy, so the field must neither move
        // nor be destroyed before it runs.
        Ref<T>* slot = &v;
        r.DeferRef(field, j.get<std::string>(), RefTargetType<T>(), [slot](Object* o) {
            if constexpr (std::is_same_v<T, Node>) slot->Reset(dynamic_cast<Node*>(o));
            else slot->Reset(dynamic_cast<T*>(o));
        });
        return true;
    }
    static json Write(const Ref<T>& v, FieldWriter& w) {
        std::string text = w.RefText(v.Get());
        return text.empty() ? json(nullptr) : json(text);
    }
    static void Remap(Ref<T>& v, const RefRemap& m) {
        T* raw = v.Get();
        // An empty reference has nothing to look up in the map.
        if (!raw) return;
        Object* mapped = m.Map(raw);
        // An object that maps to itself keeps its reference as it is; only a changed target is
        // stored.
        if (mapped != raw) v.Reset(static_cast<T*>(dynamic_cast<T*>(mapped)));
    }
};

template <class T> struct FieldTraits<std::vector<T>> {
    static const char* Name() { return "list"; }
    static bool Read(std::vector<T>& v, const json& j, FieldReader& r, const std::string& field, std::string& err) {
        if (!j.is_array()) { err = "expected a list"; return false; }
        v.clear();
        // The list gets its full size before any item is read. Deferred references hold addresses
        // of the elements, and growing the list item by item could move them.
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            std::string e;
            // The index goes into the field name, so the third item of "targets" is known to the
            // reader as "targets[2]". The error text gets it as well, as in "item 2: expected a
            // number".
            if (!FieldTraits<T>::Read(v[i], j[i], r, field + "[" + std::to_string(i) + "]", e)) {
                err = "item " + std::to_string(i) + ": " + e;
                return false;
            }
        }
        return true;
    }
    static json Write(const std::vector<T>& v, FieldWriter& w) {
        json out = json::array();
        for (const T& item : v) out.push_back(FieldTraits<T>::Write(item, w));
        return out;
    }
    static void Remap(std::vector<T>& v, const RefRemap& m) {
        // Decided at compile time, because traits of plain types such as int have no Remap to
        // call.
        if constexpr (IsRefType<T>::value)
            for (T& item : v) FieldTraits<T>::Remap(item, m);
    }
};

}  // namespace eng

/*
 * Picks, at compile time and by field type, a type name and the static functions that read and
 * write a value, with Remap added for references and lists. Scalars, enumerations, vectors,
 * colours and paths go almost straight to plain functions, while references and lists add the
 * steps that need the C++ type. A reference is read in two stages: its text is taken at once, and
 * the object is filled in later by a callback handed to the FieldReader. Lists recurse into the
 * traits of their element type, so a list of references or a list of lists takes the same path.
 */
#pragma once
// How each field type reads from and writes to JSON, and how references inside it
// follow a clone. Specialise FieldTraits<T> for a new field type.
//
// Only the JSON library's forward header is seen here: every type's reading and
// writing is a plain function in FieldTraits.cpp, so the .cpp of a component (which
// includes this through TypeBuilder.h) does not compile the whole library.
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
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

// The second parameter lets a partial specialisation cover a whole family of types: enable_if_t
// yields void when its condition holds, which matches the default, and drops the specialisation
// otherwise.
template <class T, class = void>
struct FieldTraits;  // undefined: a field of an unsupported type fails to compile

template <class T> struct IsRefType : std::false_type {};
template <class T> struct IsRefType<Ref<T>> : std::true_type {};
// Unwraps lists to any depth: std::vector<std::vector<Ref<T>>> comes down to Ref<T> and gives
// true, std::vector<int> comes down to int and gives false.
template <class T> struct IsRefType<std::vector<T>> : IsRefType<T> {};

bool ReadFloat(const json& j, float& out);
bool ParseColor(const json& j, Color& out, std::string& err);

// The JSON side of each kind of field, out of line (FieldTraits.cpp). A reader fills
// `v` and returns true, or leaves why in `err`; a writer puts the value in `out`.
namespace fieldjson {
bool ReadBool(bool& v, const json& j, std::string& err);
void WriteBool(bool v, json& out);
bool ReadInt(long long& v, const json& j, std::string& err);
void WriteInt(long long v, json& out);
bool ReadNumber(double& v, const json& j, std::string& err);
void WriteNumber(double v, json& out);
bool ReadString(std::string& v, const json& j, std::string& err);
void WriteString(const std::string& v, json& out);

// An enumeration's names, handed over as plain functions.
struct EnumTable {
    // Values cross this table as int, so ReadEnum and WriteEnum need not be templates over the
    // enumeration.
    bool (*fromName)(const std::string&, int&);
    std::string (*hint)();
    bool (*known)();
    bool (*isValue)(int);
    const char* (*toName)(int);
};
bool ReadEnum(int& v, const json& j, const EnumTable& names, std::string& err);
void WriteEnum(int v, const EnumTable& names, json& out);

bool ReadVec2(Vec2& v, const json& j, std::string& err);
void WriteVec2(const Vec2& v, json& out);
bool ReadVec3(Vec3& v, const json& j, std::string& err);
void WriteVec3(const Vec3& v, json& out);
void WriteColor(const Color& v, json& out);
// A resource path: a string, or null for none.
bool ReadPath(std::string& v, const json& j, std::string& err);
void WritePath(const std::string& v, json& out);
// A reference's text ("#id" or "#id/Component"); `isNull` for a null reference.
bool ReadRefText(std::string& text, bool& isNull, const json& j, std::string& err);
void WriteRefText(const std::string& text, json& out);
// A list: `resize` is told the length, then `item` reads each element.
bool ReadList(const json& j, std::string& err, const std::function<void(std::size_t)>& resize,
              const std::function<bool(std::size_t, const json&, std::string&)>& item);
void WriteList(json& out, std::size_t count, const std::function<void(std::size_t, json&)>& item);
}  // namespace fieldjson

template <> struct FieldTraits<bool> {
    static const char* Name() { return "bool"; }
    static bool Read(bool& v, const json& j, FieldReader&, const std::string&, std::string& err) {
        return fieldjson::ReadBool(v, j, err);
    }
    static void Write(const bool& v, FieldWriter&, json& out) { fieldjson::WriteBool(v, out); }
};

// std::is_integral_v holds for bool as well, so bool is excluded here and left to its own
// specialisation above.
template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static const char* Name() { return "int"; }
    static bool Read(T& v, const json& j, FieldReader&, const std::string&, std::string& err) {
        // Reading goes through a local, so v keeps its old value when ReadInt fails.
        long long n = 0;
        if (!fieldjson::ReadInt(n, j, err)) return false;
        v = static_cast<T>(n);
        return true;
    }
    static void Write(const T& v, FieldWriter&, json& out) { fieldjson::WriteInt(static_cast<long long>(v), out); }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    // A double field reports "float" too; both widths travel as double and are cast back to T on
    // reading.
    static const char* Name() { return "float"; }
    static bool Read(T& v, const json& j, FieldReader&, const std::string&, std::string& err) {
        double n = 0;
        if (!fieldjson::ReadNumber(n, j, err)) return false;
        v = static_cast<T>(n);
        return true;
    }
    static void Write(const T& v, FieldWriter&, json& out) { fieldjson::WriteNumber(static_cast<double>(v), out); }
};

template <> struct FieldTraits<std::string> {
    static const char* Name() { return "string"; }
    static bool Read(std::string& v, const json& j, FieldReader&, const std::string&, std::string& err) {
        return fieldjson::ReadString(v, j, err);
    }
    static void Write(const std::string& v, FieldWriter&, json& out) { fieldjson::WriteString(v, out); }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static const char* Name() { return "enum"; }
    // One table for each E, built on first use and shared by Read and Write. It is static, so the
    // returned reference stays valid after the call.
    static const fieldjson::EnumTable& Names() {
        static const fieldjson::EnumTable names{&EnumNames<E>::FromName, &EnumNames<E>::Hint, &EnumNames<E>::Known,
                                                &EnumNames<E>::IsValue, &EnumNames<E>::ToName};
        return names;
    }
    static bool Read(E& v, const json& j, FieldReader&, const std::string&, std::string& err) {
        int value = 0;
        if (!fieldjson::ReadEnum(value, j, Names(), err)) return false;
        v = static_cast<E>(value);
        return true;
    }
    static void Write(const E& v, FieldWriter&, json& out) { fieldjson::WriteEnum(static_cast<int>(v), Names(), out); }
};

template <> struct FieldTraits<Vec2> {
    static const char* Name() { return "vec2"; }
    static bool Read(Vec2& v, const json& j, FieldReader&, const std::string&, std::string& err) {
        return fieldjson::ReadVec2(v, j, err);
    }
    static void Write(const Vec2& v, FieldWriter&, json& out) { fieldjson::WriteVec2(v, out); }
};

template <> struct FieldTraits<Vec3> {
    static const char* Name() { return "vec3"; }
    static bool Read(Vec3& v, const json& j, FieldReader&, const std::string&, std::string& err) {
        return fieldjson::ReadVec3(v, j, err);
    }
    static void Write(const Vec3& v, FieldWriter&, json& out) { fieldjson::WriteVec3(v, out); }
};

template <> struct FieldTraits<Color> {
    static const char* Name() { return "color"; }
    static bool Read(Color& v, const json& j, FieldReader&, const std::string&, std::string& err) {
        // ParseColor takes the JSON first and the value second, the reverse of the fieldjson
        // readers.
        return ParseColor(j, v, err);
    }
    static void Write(const Color& v, FieldWriter&, json& out) { fieldjson::WriteColor(v, out); }
};

template <class Tag> struct FieldTraits<AssetPath<Tag>> {
    // The name comes from the tag, so paths with different tags can report different field types
    // while sharing one reader and writer.
    static const char* Name() { return Tag::kFieldType; }
    static bool Read(AssetPath<Tag>& v, const json& j, FieldReader&, const std::string&, std::string& err) {
        return fieldjson::ReadPath(v.path, j, err);
    }
    static void Write(const AssetPath<Tag>& v, FieldWriter&, json& out) { fieldjson::WritePath(v.path, out); }
};

// Expected component type of a reference (nullptr: a node).
template <class T> const TypeInfo* RefTargetType() {
    // Node is tested first, so it gives nullptr whether or not it has a StaticType. A class
    // without StaticType also gives nullptr, so the caller cannot tell the two cases apart.
    if constexpr (std::is_same_v<T, Node>) return nullptr;
    else if constexpr (requires { T::StaticType(); }) return &T::StaticType();
    else return nullptr;
}

template <class T> struct FieldTraits<Ref<T>> {
    static const char* Name() { return "ref"; }
    static bool Read(Ref<T>& v, const json& j, FieldReader& r, const std::string& field, std::string& err) {
        std::string text;
        bool isNull = false;
        if (!fieldjson::ReadRefText(text, isNull, j, err)) return false;
        // The old target is dropped only once the text has been read, so a failed read leaves v
        // alone. From here v is null until the callback runs, which is also the final state for a
        // null reference.
        v.Reset();
        if (isNull) return true;
        // The callback keeps the address of the field itself, so the field must not move or be
        // destroyed before the callback has run.
        Ref<T>* slot = &v;
        r.DeferRef(field, text, RefTargetType<T>(), [slot](Object* o) {
            // dynamic_cast gives nullptr for a null object or one of another type, so the
            // reference then ends up null instead of pointing at the wrong class.
            if constexpr (std::is_same_v<T, Node>) slot->Reset(dynamic_cast<Node*>(o));
            else slot->Reset(dynamic_cast<T*>(o));
        });
        return true;
    }
    // Get() returns nullptr for a destroyed target, so a stale reference is written just as a null
    // one is.
    static void Write(const Ref<T>& v, FieldWriter& w, json& out) { fieldjson::WriteRefText(w.RefText(v.Get()), out); }
    // A null or stale reference is left as it is, and so is one whose target maps to itself.
    // Otherwise v takes the mapped object, or becomes null if that object is not a T.
    static void Remap(Ref<T>& v, const RefRemap& m) {
        T* raw = v.Get();
        if (!raw) return;
        Object* mapped = m.Map(raw);
        if (mapped != raw) v.Reset(static_cast<T*>(dynamic_cast<T*>(mapped)));
    }
};

template <class T> struct FieldTraits<std::vector<T>> {
    static const char* Name() { return "list"; }
    static bool Read(std::vector<T>& v, const json& j, FieldReader& r, const std::string& field, std::string& err) {
        return fieldjson::ReadList(
            j, err,
            [&v](std::size_t n) {
                // Clearing first makes each element start from its default; resize alone would
                // keep old values in the elements that remain. The full length is set before the
                // elements are read, so the addresses that reference elements hand to their
                // callbacks are not moved by growth during the read.
                v.clear();
                v.resize(n);
            },
            [&v, &r, &field](std::size_t i, const json& item, std::string& e) {
                // The index is added to the field name, so element 2 of "targets" is read as
                // "targets[2]", and a nested list gives names such as "grid[1][0]".
                return FieldTraits<T>::Read(v[i], item, r, field + "[" + std::to_string(i) + "]", e);
            });
    }
    static void Write(const std::vector<T>& v, FieldWriter& w, json& out) {
        fieldjson::WriteList(out, v.size(), [&v, &w](std::size_t i, json& item) { FieldTraits<T>::Write(v[i], w, item); });
    }
    static void Remap(std::vector<T>& v, const RefRemap& m) {
        // Traits such as FieldTraits<int> have no Remap, so the call is compiled only when the
        // innermost element is a Ref; for other lists this function does nothing.
        if constexpr (IsRefType<T>::value)
            for (T& item : v) FieldTraits<T>::Remap(item, m);
    }
};

}  // namespace eng

/*
 * Maps enumerators to names and back through a per-type table that the macro at the end supplies.
 * EnumNames asks EnumNameTable for its list, and an enumeration without one gets a null list,
 * which makes each lookup fail quietly.
 */
#pragma once
// Names of enumerators, so data files can say "Pirate" instead of 5. Declare next to
// the enumeration, at global scope:
//   GLOAM_ENUM_NAMES(HandType, {"Normal", 0}, {"Spiderman", 1}, ...)
#include <string>
#include <utility>
#include <vector>

namespace eng {

template <class E> struct EnumNameTable {
    static const std::vector<std::pair<const char*, int>>* List() { return nullptr; }
};

template <class E> struct EnumNames {
    static bool Known() { return EnumNameTable<E>::List() != nullptr; }
    static const char* ToName(int value) {
        // The scan runs in list order, so when two names share a value the first one is returned.
        if (auto* l = EnumNameTable<E>::List())
            for (auto& [n, v] : *l)
                if (v == value) return n;
        return nullptr;
    }
    static bool FromName(const std::string& name, int& value) {
        if (auto* l = EnumNameTable<E>::List())
            for (auto& [n, v] : *l)
                if (name == n) {
                    // Written only on a match; a failed lookup leaves the caller's value
                    // untouched.
                    value = v;
                    return true;
                }
        return false;
    }
    static bool IsValue(int value) { return ToName(value) != nullptr; }
    static std::string Hint() {
        auto* l = EnumNameTable<E>::List();
        if (!l || l->empty()) return "";
        std::string s = " (one of ";
        // Long lists are cut after 12 names: 15 entries show 12 and then "...".
        for (size_t i = 0; i < l->size() && i < 12; ++i) s += (i ? ", " : "") + std::string((*l)[i].first);
        if (l->size() > 12) s += ", ...";
        return s + ")";
    }
};

}  // namespace eng

// The specialisation has to be seen before the enumeration's table is first used, or the empty
// default is chosen.
#define GLOAM_ENUM_NAMES(E, ...)                                                        \
    template <> struct eng::EnumNameTable<E> {                                          \
        static const std::vector<std::pair<const char*, int>>* List() {                \
            static const std::vector<std::pair<const char*, int>> list = {__VA_ARGS__}; \
            return &list;                                                               \
        }                                                                               \
    };

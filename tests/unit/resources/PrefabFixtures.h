/*
 * Declares small components that test prefabs can name, and describes their fields to the type
 * system through Reflect. The string given to Field is the key a prefab's JSON uses, so renaming
 * one breaks the test documents and the error texts they expect. Between them the types offer
 * plain values, an enum, a derived component, references to nodes and components, and lists of
 * these.
 */
#pragma once
// Components the prefab tests build trees from.
#include <string>
#include <vector>

#include "engine/core/TypeBuilder.h"

// The values have a gap on purpose of the mapping: "Angry" is 3, so code that took a name's place
// in the list for its value would give 1.
enum class RpMood { Calm = 0, Angry = 3 };
GLOAM_ENUM_NAMES(RpMood, {"Calm", 0}, {"Angry", 3})

class RpTarget : public eng::Component {
    GLOAM_COMPONENT(RpTarget)
public:
    int hits = 0;
    static void Reflect(eng::TypeBuilder<RpTarget>& t) { t.Field("hits", &RpTarget::hits); }
};

// Lets tests check that a reference or lookup asking for RpTarget also accepts a derived type.
// Reflect adds only the new field; the base is named in the macro.
class RpSpecialTarget : public RpTarget {
    GLOAM_COMPONENT_DERIVED(RpSpecialTarget, RpTarget)
public:
    int extra = 0;
    static void Reflect(eng::TypeBuilder<RpSpecialTarget>& t) { t.Field("extra", &RpSpecialTarget::extra); }
};

// Points at other nodes and components, singly and in lists, so tests can see where references
// land after loading and cloning.
class RpHolder : public eng::Component {
    GLOAM_COMPONENT(RpHolder)
public:
    int speed = 0;
    RpMood mood = RpMood::Calm;
    eng::Ref<eng::Node> node;
    eng::Ref<RpTarget> target;
    std::vector<eng::Ref<eng::Node>> nodes;
    std::vector<eng::Ref<RpTarget>> targets;
    static void Reflect(eng::TypeBuilder<RpHolder>& t) {
        t.Field("speed", &RpHolder::speed)
            .Field("mood", &RpHolder::mood)
            .Field("node", &RpHolder::node)
            .Field("target", &RpHolder::target)
            .Field("nodes", &RpHolder::nodes)
            .Field("targets", &RpHolder::targets);
    }
};

// Counts wake-ups, to prove templates stay asleep.
class RpWaker : public eng::Component {
    GLOAM_COMPONENT(RpWaker)
public:
    // One counter for the whole process, not per instance: a test that compares it with an exact
    // number must reset it first.
    static inline int awakes = 0;
    void Awake() override { ++awakes; }
};

// Has one field of each kind the fixtures use, including the asset paths and lists. A member left
// out of Reflect could not be set from a prefab's fields.
class RpEverything : public eng::Component {
    GLOAM_COMPONENT(RpEverything)
public:
    bool flag = false;
    int count = 0;
    unsigned char small = 0;
    float ratio = 0;
    std::string text;
    RpMood mood = RpMood::Calm;
    eng::Vec2 v2;
    eng::Vec3 v3;
    eng::Color color;
    eng::SpritePath sprite;
    eng::SoundPath sound;
    eng::PrefabPath prefab;
    eng::SkeletonPath skeleton;
    eng::FontPath font;
    eng::Ref<eng::Node> node;
    eng::Ref<RpTarget> target;
    std::vector<int> ints;
    std::vector<std::string> words;
    std::vector<eng::Vec2> points;
    std::vector<RpMood> moods;
    std::vector<eng::Ref<eng::Node>> nodes;
    std::vector<eng::Ref<RpTarget>> targets;
    static void Reflect(eng::TypeBuilder<RpEverything>& t) {
        t.Field("flag", &RpEverything::flag)
            .Field("count", &RpEverything::count)
            .Field("small", &RpEverything::small)
            .Field("ratio", &RpEverything::ratio)
            .Field("text", &RpEverything::text)
            .Field("mood", &RpEverything::mood)
            .Field("v2", &RpEverything::v2)
            .Field("v3", &RpEverything::v3)
            .Field("color", &RpEverything::color)
            .Field("sprite", &RpEverything::sprite)
            .Field("sound", &RpEverything::sound)
            .Field("prefab", &RpEverything::prefab)
            .Field("skeleton", &RpEverything::skeleton)
            .Field("font", &RpEverything::font)
            .Field("node", &RpEverything::node)
            .Field("target", &RpEverything::target)
            .Field("ints", &RpEverything::ints)
            .Field("words", &RpEverything::words)
            .Field("points", &RpEverything::points)
            .Field("moods", &RpEverything::moods)
            .Field("nodes", &RpEverything::nodes)
            .Field("targets", &RpEverything::targets);
    }
};

// The fixtures above by the names the test prefabs use; the test main calls it.
void RegisterPrefabFixtureTypes();

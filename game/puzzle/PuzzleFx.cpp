#include "game/puzzle/PuzzleFx.h"

#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Node.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/meta/SoundManager.h"

namespace {
std::string& LastSoundSlot() {
    static std::string s;
    return s;
}

// One value tween from 0 to 1 drives every renderer of the object, so they finish together.
void FadeTree(eng::Node* node, float from, float to, float seconds, bool ignoreTimeScale, bool hideAtEnd) {
    if (!node) return;
    struct Part {
        eng::Ref<eng::SpriteRenderer> sprite;
        eng::Ref<eng::SkeletonAnimation> skeleton;
        eng::Ref<eng::LineRenderer> line;
        float start = 1;
    };
    auto parts = std::make_shared<std::vector<Part>>();
    for (auto* s : node->GetComponentsInChildren<eng::SpriteRenderer>(true)) parts->push_back({s, {}, {}, s->color.a});
    for (auto* s : node->GetComponentsInChildren<eng::SkeletonAnimation>(true))
        parts->push_back({{}, s, {}, s->Alpha()});
    for (auto* l : node->GetComponentsInChildren<eng::LineRenderer>(true))
        parts->push_back({{}, {}, l, l->startColor.a});
    auto apply = [parts, from, to](float t) {
        for (Part& p : *parts) {
            // A fade-out starts from each renderer's own alpha; a fade-in ends at full.
            float a = from > to ? p.start * (1 - t) : from + (to - from) * t;
            if (auto* s = p.sprite.Get()) s->color.a = a;
            if (auto* k = p.skeleton.Get()) k->SetAlpha(a);
            if (auto* l = p.line.Get()) {
                l->startColor.a = a;
                l->endColor.a = a;
            }
        }
    };
    apply(0);
    eng::Ref<eng::Node> target(node);
    auto& tw = eng::Tweens::Value(0, 1, seconds, apply);
    tw.SetTarget(node).SetEase(eng::Ease::Linear).SetUpdate(ignoreTimeScale);
    if (hideAtEnd)
        tw.OnComplete([target] {
            if (auto* n = target.Get()) n->SetActive(false);
        });
}
}  // namespace

void PuzzleFx::FadeHide(eng::Node* node, float seconds, bool ignoreTimeScale) {
    if (!node || !node->ActiveInHierarchy()) return;
    FadeTree(node, 1, 0, seconds, ignoreTimeScale, true);
}

void PuzzleFx::FadeShow(eng::Node* node, float seconds, bool ignoreTimeScale) {
    if (!node) return;
    node->SetActive(true);
    FadeTree(node, 0, 1, seconds, ignoreTimeScale, false);
}

void PuzzleFx::FadeSprite(eng::SpriteRenderer* sprite, float from, float to, float seconds, std::function<void()> done) {
    if (!sprite) return;
    eng::Ref<eng::SpriteRenderer> ref(sprite);
    sprite->color.a = from;
    auto& tw = eng::Tweens::Value(from, to, seconds, [ref](float a) {
        if (auto* s = ref.Get()) s->color.a = a;
    });
    tw.SetTarget(sprite->node()).SetEase(eng::Ease::Linear);
    if (done) tw.OnComplete(std::move(done));
}

void PuzzleFx::FadeSkeleton(eng::SkeletonAnimation* skeleton, float from, float to, float seconds,
                            std::function<void()> done) {
    if (!skeleton) return;
    eng::Ref<eng::SkeletonAnimation> ref(skeleton);
    skeleton->SetAlpha(from);
    auto& tw = eng::Tweens::Value(from, to, seconds, [ref](float a) {
        if (auto* s = ref.Get()) s->SetAlpha(a);
    });
    tw.SetTarget(skeleton->node()).SetEase(eng::Ease::Linear);
    if (done) tw.OnComplete(std::move(done));
}

void PuzzleFx::PlaySound(const std::string& name, float volume) {
    LastSoundSlot() = name;
    // Through the sound manager when the scene has one, so the player's sound switch
    // holds for the puzzle too.
    if (auto* sm = SoundManager::Existing()) {
        sm->PlaySoundEffect(name, volume);
        return;
    }
    if (auto* audio = eng::AudioSystem::Current()) audio->PlayOneShot("Sounds/" + name, volume);
}

const std::string& PuzzleFx::LastSound() { return LastSoundSlot(); }

/*
 * Shows a drawn path and, after a short wait, walks a hand along it. Hint and StopHint both raise
 * generation_, and each delayed callback compares the value it captured with the current one, so a
 * callback left from an earlier hint changes nothing. IsMove turns true when the walk starts, not
 * during the wait before it.
 */
#include "game/puzzle/HandTutorial.h"

#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"

GLOAM_DEFINE_COMPONENT(HandTutorial)

void HandTutorial::Reflect(eng::TypeBuilder<HandTutorial>& t) { t.Field("skeleton", &HandTutorial::skeleton); }

namespace {
eng::Node* HandObject(HandTutorial& t) {
    if (auto* s = t.skeleton.Get()) return s->node();
    return nullptr;
}
}  // namespace

void HandTutorial::KillSequence() {
    if (auto* s = sequence.Get()) {
        s->Pause();
        s->Kill();
    }
    sequence.Reset();
}

void HandTutorial::KillPendingStart() {
    if (auto* t = pendingStart_.Get()) t->Kill();
    pendingStart_.Reset();
}

void HandTutorial::Hint(eng::LineRenderer* path) {
    if (IsMove || !path) return;
    if (GetLinePositons(path).size() < 2) return;
    line = path;
    path->node()->SetActive(true);
    KillSequence();
    // A second call inside the wait replaces the first: one hand, one tween.
    KillPendingStart();
    // For example, a hint takes generation 1 and StopHint raises it to 2, so a start callback
    // still holding 1 returns at once.
    int gen = ++*generation_;
    eng::Ref<HandTutorial> self(this);
    eng::Ref<eng::LineRenderer> shown(path);
    pendingStart_ = &eng::Tweens::DelayedCall(
        0.1f,
        [self, shown, gen] {
            HandTutorial* t = self.Get();
            eng::LineRenderer* l = shown.Get();
            // A StopHint in between wins: the hand must not start after it.
            if (!t || !l || *t->generation_ != gen) return;
            t->pendingStart_.Reset();
            // The points are read again because the line can change during the wait.
            std::vector<eng::Vec3> points = GetLinePositons(l);
            if (points.size() < 2) return;
            eng::Node* hand = HandObject(*t);
            if (hand) {
                hand->SetActive(true);
                hand->SetPosition({points.front().x, points.front().y, 0});
            }
            t->IsMove = true;
            if (auto* sk = t->skeleton.Get()) {
                sk->SetAnimation(0, "click", false);
                sk->SetAnimation(0, "move", false);
            }
            auto& seq = eng::Tweens::CreateSequence();
            if (hand) {
                // The time follows the number of points, not the length of the line: 50 points
                // take 50 * 0.03 = 1.5 s.
                auto& path = eng::Tweens::Path(hand, points, static_cast<float>(points.size()) * 0.03f);
                path.SetEase(eng::Ease::Linear);
                seq.Append(path);
            } else {
                // Without a hand object the sequence lasts just as long, so IsMove is still
                // cleared by the same OnComplete.
                seq.AppendInterval(static_cast<float>(points.size()) * 0.03f);
            }
            seq.OnComplete([self, gen] {
                HandTutorial* t2 = self.Get();
                if (!t2 || *t2->generation_ != gen) return;
                // Only the hand is hidden at the end; the line is left on for StopHint to hide.
                t2->IsMove = false;
                if (eng::Node* h = HandObject(*t2)) h->SetActive(false);
            });
            seq.SetId("hint_" + std::to_string(gen)).SetTarget(t->node());
            t->sequence = &seq;
        },
        true)
        .SetTarget(node());
}

void HandTutorial::StopHint() {
    ++*generation_;
    KillPendingStart();
    IsMove = false;
    if (auto* l = line.Get()) l->node()->SetActive(false);
    KillSequence();
    if (eng::Node* h = HandObject(*this)) h->SetActive(false);
}

eng::LineRenderer* HandTutorial::ShownLine() const {
    auto* l = line.Get();
    return l && l->node()->ActiveInHierarchy() ? l : nullptr;
}

std::vector<eng::Vec3> HandTutorial::GetLinePositons(const eng::LineRenderer* path) {
    std::vector<eng::Vec3> out;
    if (!path) return out;
    // World points keep their z, while local ones go through the node's transform and get z 0.
    if (path->useWorldSpace) return path->positions;
    for (const eng::Vec3& p : path->positions) {
        eng::Vec2 w = path->node()->TransformPoint(p.xy());
        out.push_back({w.x, w.y, 0});
    }
    return out;
}

#include "game/shared/Utility.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

Utility::PointerOverUI& Utility::Hook() {
    static PointerOverUI hook;
    return hook;
}

void Utility::SetPointerOverUIHook(PointerOverUI hook) { Hook() = std::move(hook); }
bool Utility::HasPointerOverUIHook() { return static_cast<bool>(Hook()); }

eng::Vec2 Utility::PointerPosition() {
    if (eng::Input::touchCount() > 0) return eng::Input::GetTouch(0).position;
    return eng::Input::mousePosition();
}

bool Utility::CheckTouchUI() {
    if (auto& hook = Hook()) return hook(PointerPosition());
    const eng::Scene* scene = eng::Scene::Current();
    return scene && eng::EventSystem::IsPointerOverUI(*scene, PointerPosition());
}

bool Utility::IsPointerOverLayerElement(int layer) {
    const eng::Scene* scene = eng::Scene::Current();
    return scene && eng::EventSystem::IsPointerOverLayer(*scene, PointerPosition(), layer);
}

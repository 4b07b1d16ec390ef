#pragma once
// When to ask for a store rating: after the first win of a few set levels, at most
// once per level, never at or below the last level that asked, and never again once
// the player has gone to the store page. Two keys of the settings store hold it all.
#include "engine/core/Reflect.h"
#include "game/shared/Singleton.h"

class RatePopup;

class RateController : public Singleton<RateController> {
    GLOAM_COMPONENT(RateController)
public:
    static constexpr const char* kHasRateKey = "HasRateKey";
    static constexpr const char* kRateLevelKey = "RateLevelKey";
    static constexpr float kCheckDelay = 0.25f;  // after the win popup opens
    static constexpr float kShowDelay = 0.5f;

    eng::Ref<RatePopup> ratePopup;

    static void Reflect(eng::TypeBuilder<RateController>& t);

    static bool HasRate();
    static void SetHasRate(bool v);
    static int RateLevel();
    static void SetRateLevel(int v);
    // The levels whose first win asks (6, 16, 36).
    static bool IsRateLevel(int level);

    // The win flow's one call: `level` was just won, for the first time when
    // `firstWin`. The check runs a moment later.
    static void OnLevelWon(int level, bool firstWin);

    void Awake() override;
    void OnDestroy() override;

    // Asks for the played level `level` (the win popup's moment).
    void CheckRateStatus(int level);
    void ShowRatePopup();
};

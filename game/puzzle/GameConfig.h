/*
 * Holds compile-time constants only, so nothing here is stored per object or can change while the
 * game runs.
 */
#pragma once
// Constants kept with the appearance catalogue.
class GameConfig {
public:
    static constexpr int StepRow = 9;
    static constexpr int StepCol = 9;
    static constexpr float StepDeltaX = 0.9f;
    static constexpr float StepDeltaY = 0.0f;
    static constexpr float StepDeltaZ = 0.9f;
    static constexpr int Coin_Reward = 50;
    static constexpr int RemoveAds_Coin_Reward = 5000;
    static constexpr int ViewAds_Coin_Reward = 2000;
    static constexpr int Vip_Coin_Reward = 10000;
    static constexpr float ReSize_Rate = 1.7778f;
    static constexpr int DetalZ = 20;
    static constexpr int Price_Packet_1 = 100;
    // The text constants are plain character pointers: compare them by content, for example
    // through std::string, because == between two pointers compares addresses and may fail for
    // equal text.
    static constexpr const char* Dice_Animation_Down = "down";
    static constexpr const char* Dice_Animation_Up = "up";
    static constexpr const char* Item_Skin_Man_0 = "Item_Skin_Man_0";
    static constexpr const char* Item_Skin_Women_0 = "Item_Skin_Women_0";
    static constexpr const char* Event_Completed_Second_Match = "Completed_Second_Match";
};

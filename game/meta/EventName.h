#pragma once
// Names of the events on EventDispacher. Only the first two are dispatched today; the
// room shop still listens to the pet and ball changes, and the last three have neither
// senders nor listeners.
class EventName {
public:
    static constexpr const char* On_Special_Skin_Changed = "On_Special_Skin_Changed";
    static constexpr const char* On_Vehicle_Changed = "On_Vehicle_Changed";
    static constexpr const char* On_Pet_Changed = "On_Pet_Changed";
    static constexpr const char* On_Ball_Changed = "On_Ball_Changed";
    static constexpr const char* On_Start_Move = "On_Start_Move";
    static constexpr const char* On_Lose = "On_Lose";
    static constexpr const char* On_Win = "On_Win";
};

/*
 * Gives the store's product ids one spelling, shared by the code that compares or looks them up.
 */
#pragma once
// The store's product ids.
namespace Product_ID {
// PurchaseFlags turns ownership of these first three into saved flags.
inline constexpr const char* NO_ADS = "gloamreach_noads";
inline constexpr const char* BONUS_PACK = "gloamreach_bonuspack";
inline constexpr const char* OPTIMAL_CHOICE_PACK = "gloamreach_optimalchoicepack";
inline constexpr const char* COIN_500 = "gloamreach_coin_500";
inline constexpr const char* COIN_1500 = "gloamreach_coin_1500";
inline constexpr const char* COIN_4050 = "gloamreach_coin_4050";
inline constexpr const char* COIN_8500 = "gloamreach_coin_8500";
}  // namespace Product_ID

#pragma once
// The advert formats the stand-in networks serve full screen.
namespace sdk {

enum class AdFormat { Interstitial, Rewarded, AppOpen };
const char* ToText(AdFormat f);

}  // namespace sdk

#pragma once
// Which backup advert network is tried first when the competing ones have nothing.
#include "engine/core/EnumNames.h"

namespace TALMIRO {
enum class BackupAdNetworkType { VendorAds = 0, Admob = 1 };
}

GLOAM_ENUM_NAMES(TALMIRO::BackupAdNetworkType, {"VendorAds", 0}, {"Admob", 1})

#pragma once
// How the store treats a product; the names are the store's own product-type names.
#include "engine/core/EnumNames.h"

enum class ProductPurchaseType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

GLOAM_ENUM_NAMES(ProductPurchaseType, {"Consumable", 0}, {"NonConsumable", 1}, {"Subscription", 2})

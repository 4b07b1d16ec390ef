#pragma once
// One entry of the store catalogue: a product id and how the store treats it.
#include <string>

#include "game/services/ProductPurchaseType.h"

struct ProductPurchase {
    std::string productID;
    ProductPurchaseType purchaseType = ProductPurchaseType::Consumable;
};

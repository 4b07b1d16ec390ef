#pragma once
// The progress store's purchase flags follow the store's receipts: each time the
// store starts, RemoveAds, IsBonus and IsOptimalChoice are rewritten from ownership
// of their products (so a refund turns its flag off), and adverts go off when any of
// them is owned. Both packs take the adverts away and count as the bonus, so
//
//   RemoveAds       = no-ads, bonus pack or optimal-choice pack owned
//   IsBonus         = bonus pack or optimal-choice pack owned
//   IsOptimalChoice = optimal-choice pack owned
//
// and a pack owned also owns its two arm skins. The interface's purchase refresh runs
// this first.
class PurchaseFlags {
public:
    static void UpdateFromReceipts();
};

#pragma once
// The test store's receipts, kept across runs in the data folder's settings file, in
// a table of their own (store_receipts) on a connection of their own. Every change is
// one committed transaction, so a receipt written before a crash is there after it.
//
// A receipt is "pending" from the moment the player pays until the game has taken the
// purchase, then "complete" (kept for good: non-consumables) or "consumed" (coins:
// no lasting receipt); "refunded" receipts no longer count.
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

struct sqlite3;

namespace sdk {

struct Receipt {
    std::string transactionId;
    std::string productId;
    bool consumable = false;
    std::string state;  // pending, complete, consumed, refunded
    std::string purchasedAt;
};

class ReceiptBook {
public:
    ReceiptBook() = default;
    ~ReceiptBook();
    ReceiptBook(const ReceiptBook&) = delete;
    ReceiptBook& operator=(const ReceiptBook&) = delete;

    // Opens `file` (settings.sqlite); on failure one log line and receipts live only
    // for this run.
    bool Open(const std::filesystem::path& file);
    void Close();
    bool IsPersistent() const { return persistent_; }

    // A new pending receipt; returns its transaction id ("" when it could not be written).
    std::string Add(const std::string& productId, bool consumable);
    bool SetState(const std::string& transactionId, const std::string& state);
    // Every receipt of `productId` that counts (pending or complete) becomes refunded.
    int Refund(const std::string& productId);
    std::vector<Receipt> All() const;
    std::vector<Receipt> WithState(const std::string& state) const;
    // A pending or complete receipt of the product.
    bool Owns(const std::string& productId) const;

private:
    bool Exec(const char* sql);
    bool Write(const char* sql, const std::vector<std::string>& args);
    sqlite3* db_ = nullptr;
    bool persistent_ = false;
    std::filesystem::path file_;  // the file kept, for folding its log in on close
    mutable std::mutex mutex_;
};

}  // namespace sdk

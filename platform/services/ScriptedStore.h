#pragma once
// For tests: a store whose market and products the test sets and whose purchases it answers.
//
//   platform::ScriptedStore store;
//   platform::ScopedStore installed(store);
//   store.products = {{"zep52.coin.1", "￥120"}};
//   ...                          // the screen asks to buy
//   store.Answer(true);          // the pending purchase completes

#include <string>
#include <utility>
#include <vector>

#include "platform/services/Store.h"

namespace platform {

class ScriptedStore : public Store {
public:
    int CountryType() const override { return countryType; }
    std::vector<Product> Products() const override { return products; }
    void Purchase(const std::string& productId, OnPurchased onPurchased) override {
        purchases.push_back(productId);
        pending = std::move(onPurchased);
    }
    void Answer(bool ok) {
        OnPurchased callback = std::move(pending);
        pending = nullptr;
        if (callback) callback(ok);
    }

    int countryType = kHomeMarket;
    std::vector<Product> products;
    std::vector<std::string> purchases;
    OnPurchased pending;
};

// Installs a store for the lifetime of a scope.
class ScopedStore {
public:
    explicit ScopedStore(Store& store) { Store::Install(&store); }
    ~ScopedStore() { Store::Install(nullptr); }
    ScopedStore(const ScopedStore&) = delete;
    ScopedStore& operator=(const ScopedStore&) = delete;
};

}  // namespace platform

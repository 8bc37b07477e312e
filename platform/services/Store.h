#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// The platform's store of paid products. The catalogue lists only products the store offers, at the
// price text the store formats for the player's market. There is no payment on this machine: the
// desktop form offers the products its settings name and refuses every purchase; tests script a store.
// Main thread only; a purchase answers on the main thread.
class Store {
public:
    struct Product {
        std::string productId;
        // As the store shows it, currency sign and group separators included ("￥1,220").
        std::string price;
    };
    // ok false: cancelled or refused, nothing was bought.
    using OnPurchased = std::function<void(bool ok)>;
    // The home market.
    static constexpr int kHomeMarket = 1;

    virtual ~Store() = default;
    // The player's market (1 the home market).
    virtual int CountryType() const = 0;
    virtual std::vector<Product> Products() const = 0;
    virtual void Purchase(const std::string& productId, OnPurchased onPurchased) = 0;

    // The installed store, or the desktop form of the settings given with Configure.
    static Store& Current();
    // Null restores the desktop form. The store must outlive its installation.
    static void Install(Store* store);
    // The desktop form's market and products: one "productId=price" per line.
    static void Configure(int countryType, const std::string& products);
};

// Offers the products it was given and buys nothing.
class DesktopStore : public Store {
public:
    // Lines without "=" or with an empty id are left out.
    DesktopStore(int countryType, const std::string& products);
    int CountryType() const override { return countryType_; }
    std::vector<Product> Products() const override { return products_; }
    void Purchase(const std::string& productId, OnPurchased onPurchased) override;

private:
    int countryType_;
    std::vector<Product> products_;
};

}  // namespace platform

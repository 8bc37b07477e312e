/*
 * Selects the store in use and builds the desktop one from settings text. An installed store takes
 * precedence, even over a later Configure.
 */
#include "platform/services/Store.h"

#include <memory>

namespace platform {
namespace {

Store* installed = nullptr;

std::unique_ptr<DesktopStore>& Desktop() {
    static std::unique_ptr<DesktopStore> store = std::make_unique<DesktopStore>(Store::kHomeMarket, "");
    return store;
}

}  // namespace

Store& Store::Current() {
    return installed ? *installed : *Desktop();
}

void Store::Install(Store* store) {
    installed = store;
}

void Store::Configure(int countryType, const std::string& products) {
    // The previous desktop store is destroyed here, so a reference to it obtained from Current
    // must not be used afterwards.
    Desktop() = std::make_unique<DesktopStore>(countryType, products);
}

DesktopStore::DesktopStore(int countryType, const std::string& products) : countryType_(countryType) {
    size_t start = 0;
    while (start < products.size()) {
        size_t end = products.find('\n', start);
        if (end == std::string::npos) end = products.size();
        const std::string line = products.substr(start, end - start);
        start = end + 1;
        const size_t equals = line.find('=');
        if (equals == std::string::npos || equals == 0) continue;
        // Only the first "=" splits the line: "a=b=c" gives the id "a" and the price "b=c", and
        // "a=" gives an empty price.
        products_.push_back({line.substr(0, equals), line.substr(equals + 1)});
    }
}

void DesktopStore::Purchase(const std::string&, OnPurchased onPurchased) {
    if (onPurchased) onPurchased(false);
}

}  // namespace platform

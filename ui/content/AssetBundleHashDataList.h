#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// One bundle of the content version list.
struct AssetBundleHashData {
    std::string assetBundleName;
    // The content hash: the bundle's local file name.
    std::string assetBundleHash;
    int64_t assetBundleSize = 0;
    // True: fetched by the update at login; false: only when a feature first asks for it.
    bool download = false;
};

// The content version list "AssetVersion.json": plain JSON on the content server, enciphered in the
// local bundle folder. Two lists are the same version when their "time" texts are equal.
struct AssetBundleHashDataList {
    std::string time;
    std::vector<AssetBundleHashData> assetBundleHashDatas;

    // None for an empty text or one that does not parse as a JSON object. Keys are matched by name; a
    // missing key leaves its field at the default and other keys are ignored.
    static std::optional<AssetBundleHashDataList> Parse(std::string_view text);
    // Compact JSON with the keys in the order of the fields.
    std::string ToJson() const;

    std::map<std::string, std::string> HashByName() const;
    std::map<std::string, int64_t> SizeByName() const;
};

}  // namespace morvane

/*
 * Converts the content version list between JSON text and records, and derives the two lookup maps
 * by bundle name. ToJson must write the key names that Parse reads, or a saved list would come
 * back with default values.
 */
#include "ui/content/AssetBundleHashDataList.h"

#include <memory>

#include "core/JSONObject.h"

namespace morvane {

std::optional<AssetBundleHashDataList> AssetBundleHashDataList::Parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    auto json = JSONObject::Create(text);
    if (!json || json->type != JSONObject::Type::OBJECT) return std::nullopt;
    AssetBundleHashDataList list;
    list.time = json->GetString("time", "");
    // A missing or non-array list still gives a result, with the time and no bundles. Elements
    // that are not objects are skipped without failing the rest.
    if (const JSONObject* entries = json->GetField("assetBundleHashDatas"); entries && entries->IsArray()) {
        for (const auto& entry : entries->list) {
            if (!entry || entry->type != JSONObject::Type::OBJECT) continue;
            list.assetBundleHashDatas.push_back(
                {entry->GetString("assetBundleName", ""), entry->GetString("assetBundleHash", ""),
                 entry->GetLong("assetBundleSize", 0), entry->GetBool("download", false)});
        }
    }
    return list;
}

std::string AssetBundleHashDataList::ToJson() const {
    JSONObject root(JSONObject::Type::OBJECT);
    root.AddField("time", time);
    auto entries = std::make_unique<JSONObject>(JSONObject::Type::ARRAY);
    for (const AssetBundleHashData& data : assetBundleHashDatas) {
        auto entry = std::make_unique<JSONObject>(JSONObject::Type::OBJECT);
        entry->AddField("assetBundleName", data.assetBundleName);
        entry->AddField("assetBundleHash", data.assetBundleHash);
        entry->AddField("assetBundleSize", data.assetBundleSize);
        entry->AddField("download", data.download);
        entries->Add(std::move(entry));
    }
    root.AddField("assetBundleHashDatas", std::move(entries));
    return root.ToString();
}

// emplace keeps the first entry of a repeated name: with "a" listed as h1 and then h2, the map
// holds h1.
std::map<std::string, std::string> AssetBundleHashDataList::HashByName() const {
    std::map<std::string, std::string> map;
    for (const AssetBundleHashData& data : assetBundleHashDatas)
        map.emplace(data.assetBundleName, data.assetBundleHash);
    return map;
}

// The first entry wins here as in HashByName, so a repeated name gets its hash and its size from
// the same entry.
std::map<std::string, int64_t> AssetBundleHashDataList::SizeByName() const {
    std::map<std::string, int64_t> map;
    for (const AssetBundleHashData& data : assetBundleHashDatas)
        map.emplace(data.assetBundleName, data.assetBundleSize);
    return map;
}

}  // namespace morvane

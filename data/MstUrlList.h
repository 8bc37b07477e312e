#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// Master record: an address by kind.
class MstUrl : public IJsonBasedObject {
public:
    enum URLTYPE : int {
        HELP = 1,
        RULE_MAHJONG = 2,
        RULE_BABANUKI = 3,
        HELP_EXTRA = 7,
        ASSETBUNDLE = 100,  // base address of the content-bundle server
        PRIVACYPOLICY = 2000,
        SUPPORT_MAILADDRESS = 3000,
        TERMS_RIYOUKIYAKU = 3001,
        TERMS_PRIVACYPOLICY = 3002,
        TERMS_TOKUTEISHOTORI = 3003,
        TERMS_SHIKIN = 3004,
        TWITTER = 3007,
    };

    bool ParseJSON(const JSONObject& json) override {
        urlType = json.GetInt("urlType", 0);
        url = json.GetString("url", "");
        return true;
    }

    int urlType = 0;
    // The address (for SUPPORT_MAILADDRESS the mail address).
    std::string url;
};

class MstUrlList : public JSonBasedList<MstUrl> {
public:
    MstUrlList() : JSonBasedList("mstUrlList") {}
    const MstUrl* FindByType(int urlType) const { return FindFirst(&MstUrl::urlType, urlType); }
    // The table's address of the kind. For the kinds 3000 to 3007 a kind missing from the table falls
    // back to the built-in address (settings of the deployment); other kinds give the empty text.
    std::string GetUrl(MstUrl::URLTYPE type) const;
    std::string GetAssetBundleUrl() const { return GetUrl(MstUrl::ASSETBUNDLE); }

private:
    static std::string FormerClientUrl(int type);
};

}  // namespace morvane

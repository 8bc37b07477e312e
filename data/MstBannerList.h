#pragma once

#include <string>

#include "data/IJsonBasedObject.h"
#include "data/JSonBasedList.h"

namespace morvane {

// A home banner (the key "mstBannerList" of "userData").
class MstBanner : public IJsonBasedObject {
public:
    bool ParseJSON(const JSONObject& json) override {
        bannerId = json.GetInt("bannerId", 0);
        bannerType = json.GetInt("bannerType", 0);
        bannerUrl = json.GetString("bannerUrl", "");
        webUrl = json.GetString("webUrl", "");
        title = json.GetString("title", "");
        body = json.GetString("body", "");
        imageUrl = json.GetString("imageUrl", "");
        dispDt = json.GetString("dispDt", "");
        return true;
    }

    int bannerId = 0;
    // What a tap opens; the screen decides.
    int bannerType = 0;
    // Address of the banner picture.
    std::string bannerUrl;
    // The page a web banner opens.
    std::string webUrl;
    std::string title;
    std::string body;
    std::string imageUrl;
    std::string dispDt;
};

class MstBannerList : public JSonBasedList<MstBanner> {
public:
    MstBannerList() : JSonBasedList("mstBannerList") {}
    const MstBanner* FindById(int bannerId) const { return FindFirst(&MstBanner::bannerId, bannerId); }
};

}  // namespace morvane

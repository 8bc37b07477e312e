/*
 * Resolves an address kind to its text: first from the table, then for some kinds from the
 * built-in settings.
 */
#include "data/MstUrlList.h"

#include "core/ConstDefine.h"

namespace morvane {

std::string MstUrlList::GetUrl(MstUrl::URLTYPE type) const {
    // A row wins even when its url is empty; the fallback is for missing rows only.
    if (const MstUrl* row = FindByType(type)) return row->url;
    if (type >= 3000 && type <= 3007) return FormerClientUrl(type);
    return std::string();
}

std::string MstUrlList::FormerClientUrl(int type) {
    switch (type) {
        case MstUrl::SUPPORT_MAILADDRESS:
            return ConstDefine::MAIL_Support();
        case MstUrl::TERMS_RIYOUKIYAKU:
            return ConstDefine::URL_Riyoukiyaku();
        case MstUrl::TERMS_PRIVACYPOLICY:
            return ConstDefine::URL_PrivacyPolicy();
        case MstUrl::TERMS_TOKUTEISHOTORI:
            return ConstDefine::URL_Tokutei();
        case MstUrl::TERMS_SHIKIN:
            return ConstDefine::URL_Shikin();
        case MstUrl::TWITTER:
            return ConstDefine::URL_Twitter();
        // Kinds 3005 and 3006 pass the range check in GetUrl but have no case, so they end here.
        default:
            return std::string();
    }
}

}  // namespace morvane

/*
 * Holds a page's copy of its banner record and keeps the picture invisible until SetImage supplies
 * a texture.
 */
#include "ui/widgets/AdItemBase.h"

namespace morvane {

namespace {
// Serves both record types; the order must match the fields of AdItemData, since neighbours of the
// same type would swap silently.
template <class Record>
AdItemData Copy(const Record& r) {
    return {r.bannerId, r.bannerType, r.bannerUrl, r.webUrl, r.title, r.body, r.imageUrl, r.dispDt};
}
}  // namespace

void AdItemBase::OnCreate() {
    if (content) {
        content->SetColor(platform::Color::Clear());
        content->SetTexture(nullptr);
    }
}

void AdItemBase::Set(const MstBanner& record) {
    banner_ = Copy(record);
}

void AdItemBase::Set(const MstBannerModeSelect& record) {
    banner_ = Copy(record);
}

void AdItemBase::SetImage(std::shared_ptr<platform::Texture> texture) {
    if (content) {
        content->SetTexture(std::move(texture));
        content->SetColor(platform::Color::White());
    }
    isSet_ = true;
}

}  // namespace morvane

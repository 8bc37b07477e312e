#pragma once

#include <memory>

#include "data/MstBannerList.h"
#include "data/MstBannerModeSelectList.h"
#include "platform/render/Texture.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/RawImage.h"
#include "ui/widgets/AdItemData.h"

namespace morvane {

// One banner page of a carousel: the downloaded picture (transparent until it arrives) and the banner
// it acts on.
class AdItemBase : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    platform::RawImage* content = nullptr;

    const AdItemData& banner() const { return banner_; }
    bool isSet() const { return isSet_; }
    void Set(const MstBanner& record);
    void Set(const MstBannerModeSelect& record);
    void SetImage(std::shared_ptr<platform::Texture> texture);
    void Active(bool active) { SetActive(active); }

protected:
    void OnCreate() override;

private:
    AdItemData banner_;
    bool isSet_ = false;
};

// The home screen's banner page.
class AdItem : public AdItemBase {
public:
    using AdItemBase::AdItemBase;
};

}  // namespace morvane

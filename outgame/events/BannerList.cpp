#include "outgame/events/BannerList.h"

#include "ui/widgets/AdAreaBase.h"

namespace morvane {

void BannerList::StartDownload(std::vector<platform::Ref<BannerItem>> banners) {
    StopDownload();
    banners_ = std::move(banners);
    download_ = StartRoutine(DownloadImage());
}

void BannerList::StopDownload() {
    if (download_.Valid()) StopRoutine(download_);
    download_ = {};
}

platform::Routine BannerList::DownloadImage() {
    // Held outside the loop: a local of the loop body kept across a suspension is not safe here.
    std::shared_ptr<AdAreaBase::PictureRequest> request;
    for (size_t i = 0; i < banners_.size(); ++i) {
        BannerItem* item = banners_[i].Get();
        if (!item || item->BannerUrl().empty()) continue;
        request = AdAreaBase::GetPicture(item->BannerUrl());
        while (request && !request->done) {
            if (request->step) request->step();
            co_await platform::NextFrame();
        }
        item = banners_[i].Get();
        if (item && request && request->texture) item->SetImage(request->texture);
        request.reset();
    }
}

}  // namespace morvane

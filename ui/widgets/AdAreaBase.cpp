/*
 * Moves a wrapping strip of banner pages and loads their pictures. The strip's position is offset,
 * where page i starts at i times AD_WIDTH, and OnFrame places the pages from it. The phase is in
 * move: AUTO counts down to the next turn, DRAGING follows the finger, SNAPPING eases towards
 * offsetSnap and returns to AUTO on landing. Drags and taps are accepted only in AUTO, so a
 * gesture cannot interrupt a turn. Subclasses fill adItems and must then call UpdateDispItems, as
 * motion and taps work on the copy in adDispItems.
 */
#include "ui/widgets/AdAreaBase.h"

#include <cmath>

#include "platform/net/HttpClient.h"
#include "platform/runtime/Runtime.h"
#include "ui/content/LocalContent.h"
#include "ui/widgets/PageCarousel.h"

namespace morvane {
namespace {

// The HTTP GET of banner pictures: one client for every carousel, stepped by the waiting carousel.
struct HttpPictureRequest : AdAreaBase::PictureRequest {
    std::unique_ptr<platform::HttpRequest> transfer;
};

std::shared_ptr<AdAreaBase::PictureRequest> HttpPicture(const std::string& url) {
    static platform::HttpClient client;
    auto request = std::make_shared<HttpPictureRequest>();
    request->transfer = client.GetPicture(url, 30);
    // The transfer belongs to the request, so this runs only while the request exists.
    HttpPictureRequest* self = request.get();
    request->transfer->OnFinished([self](platform::HttpRequest& done) {
        // Set before the state check, so that a failed transfer also ends the wait in
        // DownloadImage.
        self->done = true;
        if (done.Result().state != platform::HttpState::Done) return;
        platform::ContentAsset asset;
        asset.type = platform::AssetType::Sprite;
        asset.bytes.assign(done.Result().body.begin(), done.Result().body.end());
        // A picture that does not decode leaves its page transparent.
        if (auto sprite = LocalContent::SpriteFromAsset(asset)) self->texture = sprite->texture;
    });
    request->step = [] { client.Step(); };
    return request;
}

AdAreaBase::PictureGet& Getter() {
    static AdAreaBase::PictureGet get;
    return get;
}

}  // namespace

void AdAreaBase::SetPictureGet(PictureGet get) {
    Getter() = std::move(get);
}

std::shared_ptr<AdAreaBase::PictureRequest> AdAreaBase::GetPicture(const std::string& url) {
    const PictureGet& get = Getter();
    return get ? get(url) : HttpPicture(url);
}

void AdAreaBase::OnCreate() {
    if (!touchInput) return;
    const platform::Ref<AdAreaBase> self = RefAs<AdAreaBase>();
    touchInput->onBeginDrag =
        platform::Guard(self, [](AdAreaBase& s, platform::Vec2 p) { s.OnBeginDrag(p); });
    touchInput->onDragingDelta =
        platform::Guard(self, [](AdAreaBase& s, platform::Vec2 d) { s.OnDragingDelta(d); });
    touchInput->onEndDragDelta = platform::Guard(
        self, [](AdAreaBase& s, platform::Vec2 p, platform::Vec2 d) { s.OnEndDragDelta(p, d); });
    // The end of a drag comes with its last movement (a flick); the plain end report is not needed.
    touchInput->onTap = platform::Guard(self, [](AdAreaBase& s, platform::Vec2 p) { s.OnTap(p); });
}

void AdAreaBase::DestroyAdItems() {
    if (download_.Valid()) StopRoutine(download_);
    download_ = {};
    for (AdItemBase* item : adItems) platform::Destroy(item);
    adItems.clear();
    adDispItems.clear();
    if (grid_dot) {
        // Counts down from the last child, so the indices still to be visited stay valid whether
        // or not Destroy removes a child at once.
        for (size_t i = grid_dot->ChildCount(); i > 0; --i) platform::Destroy(grid_dot->Child(i - 1));
    }
    dots.clear();
}

void AdAreaBase::CreatePageDot() {
    dots.clear();
    if (!grid_dot || adItems.empty()) return;
    for (size_t i = 0; i < adItems.size(); ++i) {
        if (auto* dot = platform::Instantiate<platform::Image>(dotTemplate, grid_dot)) dots.push_back(dot);
    }
}

// Restarts at the first page with a full wait, whatever phase the carousel was in.
void AdAreaBase::UpdateDispItems() {
    currentPage = 0;
    offset = 0;
    adDispItems = adItems;
    for (AdItemBase* item : adDispItems) item->Active(true);
    ChangeDot();
    SetAuto();
}

void AdAreaBase::ChangeDot() {
    if (dots.empty() || adDispItems.empty()) return;
    for (size_t i = 0; i < dots.size(); ++i) {
        dots[i]->SetColor(static_cast<int>(i) == currentPage ? color_dot_on : color_dot_off);
    }
}

void AdAreaBase::SetAuto() {
    waitAuto = kAutoSeconds;
    move = AUTO;
}

// A coroutine that gives up the frame while a picture is pending; a request that never reports
// done holds back the pages after it.
platform::Routine AdAreaBase::DownloadImage() {
    // One picture at a time, in page order; pages already showing theirs are not fetched again.
    for (size_t i = 0; i < adItems.size(); ++i) {
        AdItemBase* item = adItems[i];
        if (item->isSet() || item->banner().bannerUrl.empty()) continue;
        std::shared_ptr<PictureRequest> request = GetPicture(item->banner().bannerUrl);
        while (request && !request->done) {
            if (request->step) request->step();
            co_await platform::NextFrame();
        }
        // The page is looked up again by index, because adItems may have changed during the wait
        // and item may be gone.
        if (request && request->texture && i < adItems.size()) adItems[i]->SetImage(request->texture);
    }
}

void AdAreaBase::OnFrame() {
    const int n = static_cast<int>(adDispItems.size());
    if (n <= 1) {
        offset = 0;
    } else if (move == SNAPPING) {
        offset = PageCarousel::Ease(offset, offsetSnap, GetRuntime()->DeltaTime());
        // Less than one unit away counts as landed; offset then takes the exact target, so no
        // remainder builds up from turn to turn.
        if (std::abs(offset - offsetSnap) < 1) {
            waitAuto = kAutoSeconds;
            offset = PageCarousel::Repeat(offsetSnap, StripLength());
            currentPage = static_cast<int>(offset / AD_WIDTH) % n;
            move = AUTO;
        }
    } else if (move == DRAGING) {
        offset = PageCarousel::Repeat(offset, StripLength());
    } else {
        waitAuto -= GetRuntime()->DeltaTime();
        if (waitAuto <= 0) {
            // The target uses the unwrapped page so that the strip keeps moving forward. With
            // three pages 1000 wide, page 2 turns towards offset 3000 while currentPage is already
            // 0; on landing, 3000 folds back to 0.
            const int p = currentPage + 1;
            offsetSnap = AD_WIDTH * static_cast<float>(p);
            currentPage = p % n;
            ChangeDot();
            move = SNAPPING;
        }
    }
    for (int i = 0; i < n; ++i) {
        adDispItems[static_cast<size_t>(i)]->Rect().anchoredPosition = {
            PageCarousel::PagePosition(i, AD_WIDTH, n, offset), 0};
    }
}

void AdAreaBase::OnBeginDrag(platform::Vec2) {
    if (adDispItems.size() < 2 || move != AUTO) return;
    isDraging = true;
    dragOffset = 0;
    move = DRAGING;
}

void AdAreaBase::OnDragingDelta(platform::Vec2 delta) {
    if (!isDraging) return;
    dragOffset += delta.x;
    const float base = AD_WIDTH * static_cast<float>(currentPage);
    if (std::abs(dragOffset) < AD_WIDTH) {
        offset = base - dragOffset;
        return;
    }
    // A whole page dragged: the page has turned (the dots keep their colours until the next change).
    dragOffset = dragOffset > 0 ? AD_WIDTH : -AD_WIDTH;
    // With three pages 1000 wide, dragging page 0 right by 1000 gives offset -1000, which wraps to
    // 2000 and makes page 2 current. As offsetSnap equals offset, the next OnFrame lands at once.
    offset = base - dragOffset;
    isDraging = false;
    offset = PageCarousel::Repeat(offset, StripLength());
    offsetSnap = offset;
    currentPage = static_cast<int>(offset / AD_WIDTH) % static_cast<int>(adDispItems.size());
    move = SNAPPING;
}

void AdAreaBase::OnEndDragDelta(platform::Vec2, platform::Vec2 delta) {
    if (!isDraging) return;
    const int n = static_cast<int>(adDispItems.size());
    // A last movement of more than 3 units turns the page however short the drag was; a slower
    // release needs more than half a page.
    if (std::abs(delta.x) > 3 || std::abs(dragOffset) > AD_WIDTH * 0.5f) {
        const int count = static_cast<int>(adItems.size());
        const int p = dragOffset > 0 ? (currentPage + count - 1) % count : currentPage + 1;
        // A drag to the right from page 0 targets the last page, so offset has to count from the
        // strip's far end: with three pages 1000 wide, -300 becomes 2700 and eases back to 2000.
        if (offset < 0) offset += StripLength();
        offsetSnap = AD_WIDTH * static_cast<float>(p);
        currentPage = p % n;
        ChangeDot();
    }
    isDraging = false;
    move = SNAPPING;
}

void AdAreaBase::OnEndDrag(platform::Vec2) {
    if (!isDraging) return;
    isDraging = false;
    move = SNAPPING;
}

void AdAreaBase::OnTap(platform::Vec2) {
    // During a turn currentPage already names the page that is coming in, so a tap is ignored
    // until the strip rests.
    if (adDispItems.empty() || move != AUTO) return;
    OpenBanner(adDispItems[static_cast<size_t>(currentPage)]->banner());
}

}  // namespace morvane

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/SceneObject.h"
#include "platform/runtime/Template.h"
#include "platform/ui/Image.h"
#include "ui/widgets/AdItemBase.h"
#include "ui/widgets/TouchInput.h"

namespace morvane {

// A horizontally wrapping carousel of banner pages: one page per banner, page dots, a swipe or flick
// turns the page, an idle carousel turns by itself every 5 s, and a tap acts on the current banner.
// Pictures are fetched one after another in page order; a page without one stays transparent but
// keeps its tap.
class AdAreaBase : public platform::SceneObject {
public:
    enum MOVE : int { AUTO = 0, DRAGING = 1, SNAPPING = 2 };
    static constexpr float kAutoSeconds = 5;

    // A picture GET of the carousel: done once answered; the texture stays null on any failure. step,
    // when set, is called every frame while the carousel waits for it.
    struct PictureRequest {
        virtual ~PictureRequest() = default;
        bool done = false;
        std::shared_ptr<platform::Texture> texture;
        std::function<void()> step;
    };
    using PictureGet = std::function<std::shared_ptr<PictureRequest>(const std::string& url)>;
    // Installs the picture source of every carousel (tests); null restores the HTTP GET.
    static void SetPictureGet(PictureGet get);
    // One picture GET through the installed source (the HTTP GET unless a test installed another); the
    // caller waits for done, calling step each frame.
    static std::shared_ptr<PictureRequest> GetPicture(const std::string& url);
    // A carousel of class T of the given page size with its touch area and page dots, from the screen
    // kit (made for AdArea and ModeSelectAdArea).
    template <class T>
    static platform::Template StandardOf(platform::Vec2 pageSize);

    using SceneObject::SceneObject;

    float AD_WIDTH = 1000;
    platform::Template itemTemplate;
    std::vector<AdItemBase*> adItems;
    std::vector<AdItemBase*> adDispItems;
    TouchInput* touchInput = nullptr;
    platform::Template dotTemplate;
    platform::SceneObject* grid_dot = nullptr;
    std::vector<platform::Image*> dots;
    platform::Color color_dot_on = platform::Color::White();
    platform::Color color_dot_off{1, 1, 1, 0.4f};
    int currentPage = 0;
    float offset = 0;
    float offsetSnap = 0;
    float waitAuto = 0;
    bool isDraging = false;
    float dragOffset = 0;
    MOVE move = AUTO;
    bool isSet = false;

    void CreatePageDot();
    void DestroyAdItems();
    void UpdateDispItems();
    void ChangeDot();
    void SetAuto();
    platform::Routine DownloadImage();

    void OnBeginDrag(platform::Vec2 position);
    void OnDragingDelta(platform::Vec2 delta);
    void OnEndDragDelta(platform::Vec2 position, platform::Vec2 delta);
    void OnEndDrag(platform::Vec2 position);
    void OnTap(platform::Vec2 position);

protected:
    void OnCreate() override;
    void OnFrame() override;
    // Acts on a tapped banner.
    virtual void OpenBanner(const AdItemData& banner) = 0;

private:
    float StripLength() const { return AD_WIDTH * static_cast<float>(adDispItems.size()); }
    platform::Routine download_;
};

}  // namespace morvane

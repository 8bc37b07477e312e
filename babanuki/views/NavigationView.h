#pragma once

#include <cstdint>
#include <string>

#include "platform/render/Color.h"
#include "platform/runtime/SceneObject.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace morvane::babanuki {

// The guide member's speech window: one hint at a time with one of four guide pictures and the member's
// voice line. A more urgent hint (smaller priority) replaces the current one; a less urgent one is
// ignored while the current hint is younger than 2.5 s.
class NavigationView : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    static NavigationView* Instance() { return instance_.Get(); }

    platform::SceneObject* serifWindow = nullptr;
    platform::Image* image_guide = nullptr;
    platform::Text* text_guide = nullptr;
    platform::Color color_normal{0.15f, 0.1f, 0.2f, 1};
    platform::Color color_auto{0.2f, 0.35f, 0.8f, 1};

    void Init(int32_t memberId);
    void SetGuide(int32_t imageId, const std::string& text, int32_t voiceId, int32_t priority, bool always);
    void SetGuide(int32_t guideId, int32_t priority, bool always);
    void SetGuideV(int32_t guideId, bool playVoice, int32_t priority);
    void Clear();

    int32_t memberId = 0;
    int32_t imageId = 0;
    int32_t currentPriority = 10;
    float waitPriority = 0;
    // The id of the hint shown last (0 none); for tests and the arranging hints.
    int32_t shownGuideId = 0;

protected:
    void OnCreate() override { instance_ = RefAs<NavigationView>(); }
    void OnFrame() override;

private:
    static inline platform::Ref<NavigationView> instance_;
};

}  // namespace morvane::babanuki

#pragma once

#include <functional>
#include <string>

#include "mahjong/match/views/GuideData.h"
#include "platform/runtime/SceneObject.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace morvane::mahjong {

// The guide member's speech window at the edge of the table: one hint at a time with one of the member's
// guide pictures and its voice line, and the buttons that switch the guide on and off. A more urgent hint
// (smaller priority) replaces the shown one at once; an equal one too; a less urgent one only once the
// shown hint is 2 s old. The window shows while the guide is on and keeps its hint while hidden.
class NavigationView : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    static constexpr float kProtection = 2;

    // Builds the window, the picture, the text and the two buttons under this node.
    void Build();
    void Init(int memberId);
    void SetGuide(int imageId, const std::string& text, int voiceId, int priority, bool always);
    void SetGuide(const GuideData::Guide* guide, const std::string& addTxt = {});
    void SetGuide(int guideId);
    void OnNaviOn();
    void OnNaviOff();

    platform::Button* btn_navi_on = nullptr;
    platform::Button* btn_navi_off = nullptr;
    platform::SceneObject* serifWindow = nullptr;
    platform::Image* image_guide = nullptr;
    platform::Text* text_guide = nullptr;
    int memberId = 0;
    int imageId = 0;
    int currentPriority = 10;
    float waitPriority = 0;
    // Receives the voice lines instead of the table's sounds, which play the local seat's member's line.
    std::function<void(int voiceId)> playVoice;

protected:
    void OnFrame() override;
};

}  // namespace morvane::mahjong

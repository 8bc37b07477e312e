/*
 * Turns guide hints into window text, a picture and a voice line. The overloads that take a guide
 * id look it up in GuideData and pass its parts to the five-argument SetGuide, which accepts or
 * drops the hint. That choice rests on currentPriority and waitPriority, which OnFrame counts
 * down. An id that GuideData does not know changes nothing.
 */
#include "babanuki/views/NavigationView.h"

#include <algorithm>
#include <cstdio>

#include "babanuki/model/Game.h"
#include "babanuki/model/GuideData.h"
#include "babanuki/scene/IngameAssets.h"
#include "babanuki/scene/IngameSound.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace morvane::babanuki {

namespace {

// Rounds each channel to two hex digits and drops alpha: 0.2, 0.35, 0.8 gives 3359CC. The clamp
// keeps the result at six digits, which with the terminator fits the buffer.
std::string Hex(const platform::Color& c) {
    auto byte = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    char s[8];
    std::snprintf(s, sizeof s, "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return s;
}

}  // namespace

void NavigationView::Init(int32_t member) {
    memberId = member;
    imageId = 0;
    if (text_guide) text_guide->SetText("");
    currentPriority = 10;
    SetActive(true);
}

void NavigationView::OnFrame() {
    if (serifWindow) serifWindow->SetActive(Game::Instance().guideActive);
    // Stops at exactly 0, which SetGuide compares against.
    waitPriority = std::max(0.0f, waitPriority - GetRuntime()->DeltaTime());
}

void NavigationView::SetGuide(int32_t image, const std::string& text, int32_t voiceId, int32_t priority,
                              bool always) {
    // An equal priority still replaces: after a hint of 3, another 3 gets in at once while a 5 is
    // dropped.
    if (waitPriority != 0 && currentPriority < priority) return;
    currentPriority = priority;
    waitPriority = 2.5f;
    const Game& game = Game::Instance();
    if (voiceId != 0 && (always || game.guideActive)) {
        if (IngameSound* sound = IngameSound::Instance()) sound->PlayVoice(voiceId);
    }
    if (text_guide) {
        // The hint texts are the guide table's own, so they may carry the colour markup.
        text_guide->SetText(text.empty() ? std::string()
                                         : "<color=#" + Hex(game.autoPlayActive ? color_auto : color_normal) +
                                               ">" + text + "</color>");
    }
    imageId = image;
    if (image_guide) {
        const IngameAssets* assets = IngameAssets::Instance();
        auto picture = assets ? assets->GetGuideSprite(image) : nullptr;
        // Without the guide member's pictures (downloads off) the window shows the text alone.
        image_guide->SetActive(picture && image >= 1 && image <= 4 && !text.empty());
        image_guide->SetSprite(std::move(picture));
    }
}

void NavigationView::SetGuide(int32_t guideId, int32_t priority, bool always) {
    const GuideData::Guide* g = GuideData::Get(guideId);
    if (!g) return;
    // Both values are read before the call because an accepted hint overwrites them; the test
    // below then repeats its acceptance rule.
    const int32_t before = currentPriority;
    const float age = waitPriority;
    SetGuide(g->image, g->text, g->id, priority, always);
    if (!(age != 0 && before < priority)) shownGuideId = guideId;
}

void NavigationView::SetGuideV(int32_t guideId, bool playVoice, int32_t priority) {
    const GuideData::Guide* g = GuideData::Get(guideId);
    if (!g) return;
    SetGuide(g->image, g->text, playVoice ? g->id : 0, priority, true);
    shownGuideId = guideId;
}

void NavigationView::Clear() {
    // Emptied directly, since the blank hint below has priority 10 and may itself be dropped.
    if (text_guide) text_guide->SetText("");
    SetGuide(1, "", 0, 10, false);
    shownGuideId = 0;
}

}  // namespace morvane::babanuki

/*
 * Runs the spinning pointer shared by the match start and the shuffle. Both Show routines await
 * Spin, which steps wheel_ once per frame and has Draw turn it into an arrow rotation and one lit
 * plate, and then await Close for the closing animation. wheel_ is replaced before each use so
 * that a spin begins from its initial state.
 */
#include "babanuki/views/RouletteView.h"

#include <cmath>

#include "babanuki/model/Game.h"
#include "babanuki/model/GuideData.h"
#include "babanuki/model/Player.h"
#include "babanuki/scene/IngameAssets.h"
#include "babanuki/scene/IngameSound.h"
#include "babanuki/views/NavigationView.h"
#include "babanuki/views/SeatLooks.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Image.h"

namespace morvane::babanuki {

void RouletteView::Draw() {
    // At kStartAngle the arrow is unrotated; an angle 90 beyond it gives a z rotation of -90.
    if (arrow) arrow->SetLocalRotation({0, 0, -(wheel_.angle - Roulette::kStartAngle)});
    const int32_t lit = Roulette::Plate(wheel_.angle);
    for (int32_t i = 0; i < 4; ++i) {
        if (plate[i]) plate[i]->SetActive(lit == i);
    }
}

platform::Routine RouletteView::Spin(int32_t targetPlate) {
    co_await platform::Wait(0.3f);
    wheel_.Start(targetPlate, GetRuntime()->GetRandom().Range(10, 80));
    IngameSound* sound = IngameSound::Instance();
    if (sound) sound->PlayCountUp(0.2f);
    while (!wheel_.Step(GetRuntime()->DeltaTime())) {
        Draw();
        co_await platform::NextFrame();
    }
    // Step ends the loop before the body can draw the final position, so it is drawn here.
    Draw();
    if ((sound = IngameSound::Instance())) sound->StopCountUp();
}

platform::Routine RouletteView::Close() {
    if (!animator) co_return;
    // Lowered before the trigger, or a true left from earlier would end the wait below at once.
    finish = false;
    animator->SetTrigger(kOutTrigger);
    while (!finish) co_await platform::NextFrame();
}

// A null player is allowed and hides the icon node.
void GameStartViewMember::Init(const Player* player) {
    SeatLooks::ShowName(text_name, player, color_name_normal, color_name_honnin, color_name_geinin);
    const bool hasIcon = player && player->iconId != 0;
    if (node_icon) node_icon->SetActive(hasIcon);
    const IngameAssets* assets = IngameAssets::Instance();
    if (icon_face && hasIcon && assets) icon_face->SetSprite(assets->GetIconFace(player->iconId));
    SeatLooks::ShowCard(instance_card, player);
    SeatLooks::ShowSyougou(instance_syogo, player);
}

void GameStartView::Init() {
    const Game& game = Game::Instance();
    for (int32_t p = 0; p < 4; ++p) {
        if (GameStartViewMember* member = members[static_cast<size_t>(p)]) member->Init(game.PlayerFromMe(p));
    }
    wheel_ = Roulette();
    Draw();
}

platform::Routine GameStartView::Show() {
    const Game& game = Game::Instance();
    co_await Spin(game.SeatIndex(game.currentPlayerIndex));
    se_stop.Play();
    co_await platform::Wait(1.0f);
    co_await Close();
    // Close returns without touching finish when there is no animator, so it is raised here for
    // both cases.
    finish = true;
}

platform::Routine ShuffleView::Show(int32_t target) {
    targetPlate = target;
    SetActive(true);
    wheel_ = Roulette();
    Draw();
    co_await Spin(targetPlate);
    co_await platform::Wait(0.1f);
    if (IngameSound* sound = IngameSound::Instance()) {
        targetPlate == MISS ? sound->PlayShuffleMiss() : sound->PlayShuffleHit();
    }
    co_await platform::Wait(0.5f);
    // Entry 0 only pads the table so that the plate number can index it: 2 gives ACTION_SHUFFLE_A.
    // Targets outside 1 to 4 set no guide.
    static constexpr int32_t kHints[5] = {0, GuideData::ACTION_SHUFFLE_D, GuideData::ACTION_SHUFFLE_A,
                                          GuideData::ACTION_SHUFFLE_B, GuideData::ACTION_SHUFFLE_C};
    if (targetPlate >= 1 && targetPlate <= 4) {
        if (NavigationView* nav = NavigationView::Instance()) nav->SetGuide(kHints[targetPlate], 0, true);
    }
    co_await Close();
    finish = true;
    Hide();
}

}  // namespace morvane::babanuki

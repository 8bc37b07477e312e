/*
 * Builds the table's corner panel and copies the current table state into it. Build creates the
 * child nodes and keeps pointers to them; the refresh methods then read the shared rule state and
 * write it into those nodes. Each refresh reads its values afresh, so they can run in any order
 * and RefreshAll simply chains them. Pointers are tested before use, so a refresh ahead of Build
 * changes nothing. Build appends to its lists, so it belongs to a view's setup and is called once.
 */
#include "mahjong/match/views/InfoView.h"

#include <cstdio>

#include "mahjong/match/scene/IngameAssets.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/kit/Kit.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;

// Five slots: the first indicator and one for each of the four kans.
constexpr int kDoraSlots = 5;
constexpr float kTileWidth = 42, kTileHeight = 56;

// A stick of the table: white with its mark in the middle (red for riichi, black for the counter).
void Stick(platform::SceneObject& parent, const std::string& name, platform::Vec2 at, platform::Color mark) {
    auto* stick = Kit::Node<platform::Image>(parent, name, Kit::Anchored({0, 1}, at, {44, 10}));
    // With the pivot at the left middle, the position names the stick's left end on its centre
    // line. A stick at x 132 is 44 wide and ends at 176, just short of the count at 180 that
    // shares its y.
    stick->Rect().pivot = {0, 0.5f};
    stick->raycastTarget = false;
    auto* dot = Kit::Node<platform::Image>(*stick, "Mark", Kit::Centered(0, 0, 8, 8));
    dot->SetColor(mark);
    dot->raycastTarget = false;
}

void SetPicture(platform::Image* image, const std::vector<std::shared_ptr<platform::Sprite>>& pictures,
                int index) {
    // An index outside the list leaves the picture that was there before.
    if (!image || index < 0 || index >= static_cast<int>(pictures.size())) return;
    image->SetSprite(pictures[static_cast<size_t>(index)]);
}

}  // namespace

// Both numbers count from zero: (0, 0) reads 東1局 and (1, 3) reads 南4局. If either lies outside 0 to
// 3 the text goes blank, which also keeps the index within the four winds.
void KyokuInfo::Set(int ba, int kyoku_num) {
    SetPicture(icon_ba, sprite_ba, ba);
    SetPicture(icon_kyoku_num, sprite_kyoku_num, kyoku_num);
    if (!text) return;
    static const char* const winds[4] = {"東", "南", "西", "北"};
    const bool named = ba >= 0 && ba < 4 && kyoku_num >= 0 && kyoku_num < 4;
    text->SetText(named ? std::string(winds[ba]) + std::to_string(kyoku_num + 1) + "局" : "");
}

void InfoView::Build() {
    Kit::Panel(*this, "Frame", Kit::Fill())->raycastTarget = false;
    kyoku = Kit::Node<KyokuInfo>(*this, "KyokuInfo", Kit::Anchored({0, 1}, {14, -12}, {110, 50}));
    kyoku->Rect().pivot = {0, 1};
    kyoku->text = Kit::Label(*kyoku, "Text", "", Kit::Fill(), Theme::Body());
    Stick(*this, "StickRee", {132, -28}, {0.9f, 0.15f, 0.15f, 1});
    Stick(*this, "StickBa", {132, -62}, {0.1f, 0.1f, 0.1f, 1});
    textRee = Kit::Label(*this, "Ree", "", Kit::Anchored({0, 1}, {180, -28}, {64, 34}), Theme::Caption());
    textRee->Rect().pivot = {0, 0.5f};
    textBa = Kit::Label(*this, "Ba", "", Kit::Anchored({0, 1}, {180, -62}, {64, 34}), Theme::Caption());
    textBa->Rect().pivot = {0, 0.5f};
    // Slots start 46 apart, the tile width plus a gap of 4: x is 14, 60, 106, 152 and 198, so the
    // last one ends at 240.
    for (int j = 0; j < kDoraSlots; ++j) {
        auto* slot =
            Kit::Picture(*this, "Wanpai" + std::to_string(j), nullptr,
                         Kit::Anchored({0, 0}, {14 + j * (kTileWidth + 4), 12}, {kTileWidth, kTileHeight}));
        slot->Rect().pivot = {0, 0};
        // The place in this list is the slot number from which RefreshDora works out the dead wall
        // entry.
        imgWanpai.push_back(slot);
    }
    // Beside the frame: it shows in few matches.
    auto* bonus =
        Kit::Label(*this, "BonusTime", "ボーナスタイム", Kit::Anchored({1, 1}, {10, -12}, {200, 40}),
                   {Theme::kFontCaption, Theme::kAccent});
    bonus->Rect().pivot = {0, 1};
    icon_bonustime.push_back(bonus);
}

void InfoView::RefreshAll() {
    RefreshBonusTime();
    RefreshKyoku();
    RefreshTenbo();
    RefreshDora();
}

void InfoView::RefreshBonusTime() {
    const bool bonus = Game::Instance().startGameInfo.isBonusTime;
    for (platform::SceneObject* icon : icon_bonustime) {
        if (icon) icon->SetActive(bonus);
    }
}

void InfoView::RefreshKyoku() {
    if (kyoku) kyoku->Set(S::BA, S::KYOKU);
}

std::string InfoView::Sticks(int count) {
    char digits[16];
    // The width is a minimum: 5 gives 05, while 123 keeps its three digits. Sixteen characters
    // hold any 32-bit int with its sign and end mark.
    std::snprintf(digits, sizeof digits, "%02d", count);
    return std::string("×") + digits;
}

void InfoView::RefreshTenbo() {
    const FieldData& field = FieldData::Current();
    if (textRee) textRee->SetText(Sticks(field.lastTakuRee));
    if (textBa) textBa->SetText(Sticks(field.lastHonba));
}

int InfoView::doraCount() {
    // The limit is tested before the read, so the highest entry looked at is 6 + 2 * 3 = 12.
    int c = 0;
    while (c < 4 && (S::WAMPAI[6 + 2 * c] & MahjongConst::DORAMEKURI_MARK) != 0) ++c;
    return c;
}

void InfoView::RefreshDora() {
    const IngameAssets* assets = IngameAssets::Instance();
    if (!assets) return;
    const int c = doraCount();
    for (size_t j = 0; j < imgWanpai.size(); ++j) {
        if (!imgWanpai[j]) continue;
        const int entry = 4 + 2 * static_cast<int>(j);
        // The count leaves out the first indicator, hence <= and not <: with a count of 1, slots 0
        // and 1 show entries 4 and 6. Slots beyond it get code 0, the back, which also hides the
        // tile if this is a later refresh with fewer indicators.
        const int code = static_cast<int>(j) <= c && entry < S::LEN_WAMPAI ? S::WAMPAI[entry] : 0;
        imgWanpai[j]->SetSprite(assets->GetPai2D(code, false));
    }
}

}  // namespace morvane::mahjong

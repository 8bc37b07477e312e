/*
 * Works out which tiles would complete a hand after one tile is thrown, and shows them as a row of
 * small items. Refresh drops the old items, asks Compute for the waits of the seat in player, and
 * builds one item per wait, or hides the view when there is none. Compute works on copies of the
 * engine's static rows. Build has to run first, because it creates the grid and stores the
 * pictures that Refresh hands to the items.
 */
#include "mahjong/match/views/MachihaiView.h"

#include <string>

#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/Player.h"
#include "mahjong/rules/YakuCounter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/kit/Kit.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;
constexpr platform::Vec2 kItem{64, 140};

}  // namespace

// Without an image or a picture loader the item hides itself; the count and the mark are optional.
void MachihaiViewItem::Set(int hai, int remain, bool nashi) {
    if (!image_hai || !pictures.load) {
        SetActive(false);
        return;
    }
    image_hai->SetSprite(pictures.Face(hai));
    if (text_remain) text_remain->SetText(std::to_string(remain));
    if (yakunashi) yakunashi->SetActive(nashi);
    SetActive(true);
}

MachihaiView::Waits MachihaiView::Compute(int who, int haiIndex, bool reach) {
    Waits out;
    // The default seat of -1 ends here too, so a view that has not been given its seat finds no
    // waits and hides.
    if (who < 0 || who > 3 || haiIndex < 0 || haiIndex > 13) return out;
    // The hand after the throw: the drawn tile in the thrown tile's slot, sorted.
    TehaiArray hand = S::TEHAI[who];
    hand[haiIndex] = hand[13];
    // Slot 13 holds the drawn tile. When haiIndex is 13 the copy above changes nothing, and this
    // line alone throws the drawn tile.
    hand[13] = 0;
    Player::SortTehai(hand);
    HaiList16 waits{};
    if (S::CalcTempai(hand, waits, S::FURO_HAI[who], false) == 0) return out;
    const Player* seat = FieldData::Current().player(who);
    MJLogicYaku yaku = S::YAKU_DATA[who];
    // ICHIJUN picks between 2 and 1, so it must be read before the next line clears it.
    if (reach) yaku.REACH = yaku.ICHIJUN ? 2 : 1;
    yaku.ICHIJUN = false;
    FuroHaiArray furoHai = S::FURO_HAI[who];
    FuroTypeArray furoType = S::FURO_TYPE[who];
    // A 0 ends the list early. Each wait is scored on a fresh copy of the hand, so no scoring can
    // affect the next.
    for (int i = 0; i < S::LEN_AGARI_HAI && waits[i] != 0; ++i) {
        const int kind = MahjongConst::Kind(waits[i]);
        // A ron on it, without ura dora: the preview counts only what is known now.
        TehaiArray scored = hand;
        const AgariResult result =
            YakuCounter::countWithHai(kind, who, scored, furoHai, furoType, yaku, true);
        out.waits.push_back({kind, S::HAI_COUNT[who][kind], result.han == 0});
        // One wait among the seat's discards marks the whole result, not just that wait.
        if (seat && seat->IsSutehai(kind)) out.furiten = true;
    }
    return out;
}

void MachihaiView::Build(TilePictures pictures) {
    pictures_ = std::move(pictures);
    Kit::Panel(*this, "Back", Kit::Fill());
    Kit::Label(*this, "Title", "待ち", Kit::Anchored({0, 0.5f}, {50, 0}, {90, 50}), Theme::Caption());
    machihaiGrid = Kit::Root(*this, "machihaiGrid");
    text_furiten =
        Kit::Label(*this, "text_furiten", "フリテン", Kit::Anchored({1, 0.5f}, {-70, 0}, {130, 50}),
                   {Theme::kFontSmall, Theme::kAccent});
    text_furiten->SetActive(false);
    SetActive(false);
}

void MachihaiView::Refresh(int haiIndex, bool reach) {
    for (MachihaiViewItem* item : items) platform::Destroy(item);
    items.clear();
    const Waits found = Compute(player, haiIndex, reach);
    if (found.waits.empty()) {
        Hide();
        return;
    }
    if (text_furiten) text_furiten->SetActive(found.furiten);
    for (const Wait& w : found.waits) {
        // The size before the push is the item's index, so items start at 150, 226, 302 and so on.
        const float x = 150 + (kItem.x + 12) * static_cast<float>(items.size());
        auto* item = Kit::Node<MachihaiViewItem>(*machihaiGrid, "MachihaiViewItem",
                                                 Kit::Anchored({0, 0.5f}, {x, 0}, kItem));
        // Must come before Set, which hides an item that has no picture loader.
        item->pictures = pictures_;
        item->image_hai =
            Kit::Picture(*item, "image_hai", nullptr, Kit::Anchored({0.5f, 1}, {0, -6}, {60, 82}), false);
        item->text_remain = Kit::Label(*item, "text_remain", "", Kit::Anchored({0.5f, 0}, {0, 16}, {60, 32}),
                                       Theme::Caption());
        item->yakunashi =
            Kit::Label(*item, "yakunashi", "役なし", Kit::Anchored({0.5f, 1}, {0, -30}, {64, 30}),
                       {Theme::kFontCaption, Theme::kAccent});
        item->Set(w.kind, w.remain, w.nashi);
        items.push_back(item);
    }
    Show();
}

}  // namespace morvane::mahjong

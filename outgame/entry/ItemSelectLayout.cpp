// The bet popups of both games: the hearts bet, the two ticket rows, play and cancel; the
// golden-bet-time form with its bet button and counters; the heart-item confirmation.
#include "outgame/entry/EntryLayout.h"
#include "outgame/entry/ItemSelect.h"
#include "outgame/entry/ItemSelectGBT.h"
#include "outgame/entry/ItemSelectItem.h"
#include "platform/ui/LayoutGroup.h"

namespace morvane {
namespace {

constexpr platform::Vec2 kSize{1000, 1560};
constexpr platform::Color kHeartOn{0.95f, 0.35f, 0.55f, 1};
// The height also sets the height of the ticket rows and the distance between them in Common.
constexpr platform::Vec2 kTicket{210, 230};
// Badge indexes 0 to 4 are the levels that ItemSelectItem::UpdateBonus can show.
constexpr int kBadges = 5;

// Both looks fill the same button, one over the other. They are left as created here; SetData
// turns one on and the other off once the count is known.
platform::Template Ticket() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* item = Kit::Node<ItemSelectItem>(parent, "ItemSelectItem", Kit::Centered(0, 0, kTicket));
        auto* face = Kit::Node<platform::Button>(*item, "Face", Kit::Fill());
        face->SetSprite(Theme::Picture(ThemePicture::Slot));
        face->type = platform::Image::Type::Sliced;
        Kit::OnClick(*face, *item, &ItemSelectItem::OnClick);
        // The tuples carry pointers to the two looks, so the loop fills the item's own fields and
        // not copies of them.
        for (auto [look, name, style] : {std::tuple{&item->activeItem, "Active", Theme::Small()},
                                         std::tuple{&item->inactiveItem, "Inactive", Theme::Caption()}}) {
            look->objParent = Kit::Node(*face, name, Kit::Fill());
            look->txtName = Kit::Label(*look->objParent, "txtName", "", Kit::Top(90, 20), style);
            look->txtNum = Kit::Label(*look->objParent, "txtNum", "", Kit::Bottom(60, 80), style);
        }
        auto mark =
            Kit::Badge(*face, "object_selected", "✓", Kit::Anchored({1, 1}, {-8, -8}, Theme::kBadgeSize));
        item->object_selected = mark.badge;
        for (int i = 0; i < kBadges; ++i) {
            // Index 0 reads +10% and index 4 reads +50%. The badges share one position, which
            // works because UpdateBonus shows at most one of them.
            auto badge = Kit::Badge(*face, "bonus", "+" + std::to_string((i + 1) * 10) + "%",
                                    Kit::Anchored({0.5f, 0}, {0, 16}, {140, 56}));
            item->bonus.push_back(badge.badge);
            badge.badge->SetActive(false);
        }
        return item;
    });
}

// The common parts: hearts counts, the ticket rows, play and cancel; answers the body.
template <class T>
platform::SceneObject& Common(T& popup, platform::SceneObject& body) {
    // These fields are filled through T, so the normal and the golden-bet-time popups can share
    // this code. The texts start empty because the counts are known only when the popup is shown.
    popup.txtHeart =
        Kit::Label(body, "txtHeart", "", Kit::Anchored({0.5f, 1}, {-220, -400}, {360, 60}), Theme::Body());
    popup.txtHeartItem =
        Kit::Label(body, "txtHeartItem", "", Kit::Anchored({0.5f, 1}, {220, -400}, {360, 60}), Theme::Body());
    Kit::Label(body, "HeartCaption", "のこりハート", Kit::Anchored({0.5f, 1}, {-220, -350}, {360, 50}),
               Theme::Caption());
    Kit::Label(body, "ItemCaption", "ハート回復アイテム", Kit::Anchored({0.5f, 1}, {220, -350}, {360, 50}),
               Theme::Caption());
    // The first caption is placed at 490 and its row at 550. The step of 230 + 100 then puts the
    // second pair at 820 and 880, so a taller ticket moves the lower row down with it.
    float y = 490;
    // The pairs hold the addresses of the popup's parent pointers, so the assignment through
    // parent in the loop sets the popup's field itself.
    for (auto [parent, caption] : {std::pair{&popup.coinUpParent, "コインアップチケット"},
                                   std::pair{&popup.cardExpUpParent, "経験値アップチケット"}}) {
        Kit::Label(body, "Caption", caption, Kit::Top(50, y), Theme::Small());
        auto* row = Kit::Node<platform::HorizontalLayoutGroup>(body, "Tickets", Kit::Top(kTicket.y, y + 60));
        row->spacing = Theme::kGap;
        row->childAlignment = platform::TextAnchor::MiddleCenter;
        *parent = row;
        y += kTicket.y + 100;
    }
    // Kept as a template because the number of tickets depends on the data; no ticket is built
    // here.
    popup.itemTemplate = Ticket();
    entry::Action(body, "Play", "プレイ", entry::BottomButton(200), popup, &ItemSelectBase::OnPlay);
    entry::Action(body, "Cancel", "キャンセル", entry::BottomButton(-200), popup, &ItemSelectBase::OnCancel,
                  Kit::ButtonStyle::Secondary);
    return body;
}

platform::Template Confirm() {
    return ItemSelectConfirm::Layout();
}

// The four heart rows of the normal bet, one per cap.
void HeartRows(ItemSelect& popup, platform::SceneObject& body) {
    // The rows are all built at the same position and none is hidden here, so they overlap unless
    // the popup leaves just one active. Index i of betHearts belongs to kCaps[i], and both must
    // keep the same order.
    for (size_t i = 0; i < ItemSelect::kCaps.size(); ++i) {
        auto* row = Kit::Node(body, "BetHeart" + std::to_string(ItemSelect::kCaps[i]), Kit::Top(130, 60));
        popup.betHearts[i].node = row;
        const int cap = ItemSelect::kCaps[i];
        for (int h = 0; h < cap; ++h) {
            // Centres the row at a pitch of 130: a cap of 3 gives -130, 0 and 130, a cap of 6
            // gives -325 to 325. The float divisor keeps the half step of even caps; whole-number
            // division would shift such a row by 65.
            const float x = (h - (cap - 1) / 2.0f) * 130;
            // Created before the heart and not stored, so the empty frame stays in view when its
            // heart is switched off.
            Kit::Picture(*row, "Frame", Theme::Picture(ThemePicture::Slot), Kit::Centered(x, 0, 110, 110),
                         false);
            auto* heart = Kit::Picture(*row, "Heart", Theme::Picture(ThemePicture::Badge),
                                       Kit::Centered(x, 0, 90, 90), false);
            heart->SetColor(kHeartOn);
            popup.betHearts[i].imgs.push_back(heart);
        }
    }
    // Set here and not in Common, so just the normal bet gets a confirmation; the golden-bet-time
    // form spends heart items without one.
    popup.confirmTemplate = Confirm();
}

// Lays a second label, MAX, over the whole button and returns both, so the popup can reach them
// separately later. Neither is hidden here.
ItemSelect::BetBonus Bonus(platform::SceneObject& body, const char* label, std::function<void()> onTap) {
    auto* button = Kit::LabelledButton(body, "BetBonus", label, Kit::Top(110, 220));
    button->onClick.AddListener(std::move(onTap));
    auto* img = Kit::Label(*button, "img", "MAX", Kit::Fill(), Theme::ButtonLabel());
    return {button, img};
}

// T has to derive from ItemSelectGBT, because its counters and OnBet are bound here. The template
// captures name as a bare pointer and may run much later, so the text must outlive it; both
// callers pass string literals.
template <class T>
platform::Template GbtLayout(const char* name) {
    return platform::Template([=](platform::SceneObject& parent) -> platform::SceneObject* {
        // Dialog fills this in while it creates the popup, so body can be used only after that
        // call.
        platform::SceneObject* body = nullptr;
        auto* popup = entry::Dialog<T>(parent, name, "GOLDEN BET TIME", kSize, body);
        auto* group = Kit::Node(*body, "GoldenBetTime", Kit::Top(360, 0));
        popup->goldenBetTime.goParent = group;
        // The five hearts sit at x = -240 to 240 in steps of 120. Refresh lights those whose index
        // is below the hearts left, so 2 hearts light the first two and 20 hearts light all five.
        for (int h = 0; h < 5; ++h) {
            auto* heart = Kit::Picture(*group, "Heart", Theme::Picture(ThemePicture::Badge),
                                       Kit::Anchored({0.5f, 1}, {(h - 2) * 120.0f, -70}, {90, 90}), false);
            heart->SetColor(kHeartOn);
            popup->goldenBetTime.imgHearts.push_back(heart);
        }
        // Kept so that Refresh can lock the button when neither hearts nor heart items are left.
        popup->goldenBetTime.btnBet =
            entry::Action(*group, "btnBet", "BET", Kit::Anchored({0.5f, 1}, {-220, -230}, Theme::kButtonSize),
                          *popup, &ItemSelectGBT::OnBet);
        // Both counters take the same place and differ in colour. goFx and imgCountFx stay null in
        // this layout, and ItemSelectGBT skips them when they are null.
        for (auto [counter, title, colour] : {std::tuple{&popup->gbtRed, "Red", Theme::kWarning},
                                              std::tuple{&popup->gbtGold, "Gold", Theme::kGold}}) {
            counter->goPanel = Kit::Panel(*group, title, Kit::Anchored({0.5f, 1}, {220, -230}, {340, 120}),
                                          ThemePicture::Slot);
            counter->imgCount =
                Kit::Label(*counter->goPanel, "imgCount", "0", Kit::Fill(), {Theme::kFontLarge, colour});
        }
        // The red counter is the one in view at first; OnBet swaps the two panels at the tenth
        // step.
        popup->gbtGold.goPanel->SetActive(false);
        // A child of the gold panel, so it can be seen only while that panel is active.
        popup->gbtGold.goParticle = Kit::Node(*popup->gbtGold.goPanel, "goParticle", Kit::Fill());
        Common(*popup, *body);
        return popup;
    });
}

}  // namespace

// Builds the normal bet with two bonus buttons, index 0 adding one heart and index 1 adding three.
// Bonus gives both the same position.
platform::Template ItemSelectMahjong::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* popup = entry::Dialog<ItemSelectMahjong>(parent, "ItemSelectMahjong", "BET", kSize, body);
        HeartRows(*popup, *body);
        // The tap handlers reach the popup through this reference and Guard, which hands it to the
        // lambda as bet, so no handler captures the raw pointer.
        const auto self = popup->RefAs<ItemSelectMahjong>();
        popup->betBonuses[0] =
            Bonus(*body, "ハートを1つ追加",
                  platform::Guard(self, [](ItemSelectMahjong& bet) { bet.OnHeartBet(1); }));
        popup->betBonuses[1] =
            Bonus(*body, "ハートを3つ追加",
                  platform::Guard(self, [](ItemSelectMahjong& bet) { bet.OnHeartBet(3); }));
        Common(*popup, *body);
        return popup;
    });
}

// Differs from the Mahjong form in its single bonus button, which adds one heart per tap, and in
// the two item counts in the lower corners.
platform::Template ItemSelectBabanuki::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* popup = entry::Dialog<ItemSelectBabanuki>(parent, "ItemSelectBabanuki", "BET", kSize, body);
        HeartRows(*popup, *body);
        popup->betBonus = Bonus(*body, "ハートを1つ追加",
                                platform::Guard(popup->RefAs<ItemSelectBabanuki>(),
                                                [](ItemSelectBabanuki& bet) { bet.OnHeartBet(); }));
        Common(*popup, *body);
        popup->txtShuffleItemCnt = Kit::Label(*body, "txtShuffleItemCnt", "",
                                              Kit::Anchored({0, 0}, {200, 220}, {360, 50}), Theme::Caption());
        popup->txtJokerLoupeCnt = Kit::Label(*body, "txtJokerLoupeCnt", "",
                                             Kit::Anchored({1, 0}, {-200, 220}, {360, 50}), Theme::Caption());
        return popup;
    });
}

platform::Template ItemSelectGBTMahjong::Layout() {
    return GbtLayout<ItemSelectGBTMahjong>("ItemSelectGBTMahjong");
}

platform::Template ItemSelectGBTBabanuki::Layout() {
    return GbtLayout<ItemSelectGBTBabanuki>("ItemSelectGBTBabanuki");
}

// The two numbers stand at x = -150 and 150 around the arrow. They and the message start empty, to
// be filled in by the popup for the bet at hand.
platform::Template ItemSelectConfirm::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* popup = entry::Dialog<ItemSelectConfirm>(parent, "ItemSelectConfirm", "確認", {900, 820}, body);
        popup->txtMsg = Kit::Label(*body, "txtMsg", "", Kit::Top(240), Theme::Small());
        popup->txtBefore = Kit::Label(*body, "txtBefore", "",
                                      Kit::Anchored({0.5f, 1}, {-150, -320}, {200, 80}), Theme::Number());
        Kit::Label(*body, "Arrow", "→", Kit::Anchored({0.5f, 1}, {0, -320}, {100, 80}), Theme::Number());
        popup->txtAfter = Kit::Label(*body, "txtAfter", "", Kit::Anchored({0.5f, 1}, {150, -320}, {200, 80}),
                                     Theme::Number());
        entry::Action(*body, "Use", "使う", entry::BottomButton(200), *popup, &ItemSelectConfirm::OnUse);
        entry::Action(*body, "Cancel", "やめる", entry::BottomButton(-200), *popup,
                      &ItemSelectConfirm::OnCancel, Kit::ButtonStyle::Secondary);
        return popup;
    });
}

}  // namespace morvane

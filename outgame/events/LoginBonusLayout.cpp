// The login bonus popups: the daily and the subscriber calendars of seven days, and the campaign popup
// with its four layouts (2, 3, 5 and 10 slots) and its birthday panel (the banner, the birthday card and
// the greeting). A day slot shows its day, the reward, its text, today's glow and the stamp of a day
// received, which its animator stamps in today and shows still for an earlier day.
#include <memory>

#include "outgame/events/BirthdayBonusItem.h"
#include "outgame/events/LoginBonus.h"
#include "outgame/events/LoginBonusItem.h"
#include "outgame/events/SpeclalLoginBonus.h"
#include "platform/anim/AnimationClip.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/Common_Card.h"

namespace morvane {
namespace {

constexpr platform::Vec2 kSlotSize{170, 240};
// Distance from slot centre to slot centre: 184 less the slot width of 170 leaves 14 between
// neighbours. A row of five spans 4 * 184 + 170 = 906, which the campaign's panel of 1000 holds.
constexpr float kSlotPitch = 184;
constexpr int kCalendarDays = 7;
constexpr float kStampSeconds = 0.35f;

// Builds the moving stamp or the still one. The clips find their target by the name "icon_get", so
// the badge in DaySlot must keep that name or nothing is animated.
std::shared_ptr<const platform::AnimationClip> StampClip(bool stampIn) {
    auto clip =
        std::make_shared<platform::AnimationClip>(stampIn ? "stamp" : "stamped", stampIn ? kStampSeconds : 0);
    if (stampIn) {
        // The stamp shrinks from 2.2 times its size to its own size over 0.35 seconds, and is
        // fully opaque after half of that, 0.175 seconds, so it is clearly seen landing.
        clip->Scale("icon_get", {{0, {2.2f, 2.2f, 1}}, {kStampSeconds, {1, 1, 1}}});
        clip->Alpha("icon_get", {{0, 0}, {kStampSeconds / 2, 1}});
    } else {
        // A single key at time 0 in a clip of length 0 holds the stamp at its own size, without
        // any movement.
        clip->Scale("icon_get", {{0, {1, 1, 1}}});
    }
    return clip;
}

template <class T>
T* DaySlot(platform::SceneObject& parent, const std::string& name, const std::string& day,
           platform::RectData rect) {
    auto* slot = Kit::Node<T>(parent, name, rect);
    // The glow is added before the face and has negative insets, so it reaches 10 past the slot on
    // each side and shows as a rim around it.
    slot->img_eff = Kit::Node<platform::Image>(*slot, "img_eff", Kit::Inset(-10, -10, -10, -10));
    // The item declares img_eff as a plain SceneObject, so the colour needs a cast; it holds
    // because the node was created as an Image just above.
    static_cast<platform::Image*>(slot->img_eff)->SetColor({1.0f, 0.82f, 0.25f, 0.6f});
    static_cast<platform::Image*>(slot->img_eff)->raycastTarget = false;
    // The glow, the sparkle and the stamp all start hidden; SetData turns on those that the day
    // calls for.
    slot->img_eff->SetActive(false);
    Kit::Panel(*slot, "Face", Kit::Fill(), ThemePicture::Slot)->raycastTarget = false;
    Kit::Label(*slot, "Day", day, Kit::Top(44, 6), {Theme::kFontCaption, Theme::kAccent});
    slot->icon_item =
        Kit::Picture(*slot, "icon_item", nullptr, Kit::Anchored({0.5f, 0.5f}, {0, 6}, {110, 110}));
    slot->text_desc = Kit::Label(*slot, "text_desc", "", Kit::Bottom(62, 6), {22, Theme::kInk});
    // Today's sparkle: two small gold points at the slot's corners.
    slot->particle = Kit::Node(*slot, "particle", Kit::Fill());
    for (const platform::Vec2 at : {platform::Vec2{-70, 100}, platform::Vec2{70, -30}}) {
        auto* point =
            Kit::Node<platform::Image>(*slot->particle, "point", Kit::Centered(at.x, at.y, {18, 18}));
        point->SetColor(Theme::kGold);
        point->raycastTarget = false;
    }
    slot->particle->SetActive(false);
    auto stamp = Kit::Badge(*slot, "icon_get", "GET", Kit::Anchored({0.5f, 0.5f}, {30, -8}, {92, 92}));
    stamp.text->fontSize = Theme::kFontCaption;
    slot->icon_get = stamp.badge;
    // The clips change only scale and opacity, so this tilt stays throughout the animation.
    slot->icon_get->SetLocalRotation({0, 0, -15});
    slot->icon_get->SetActive(false);
    // The template keyword is required because slot's type depends on T; without it the compiler
    // would read the angle bracket as a comparison.
    auto* animator = slot->template AddChild<platform::Animator>("animator");
    animator->AddState("idle", std::make_shared<platform::AnimationClip>("idle", 0.0f));
    animator->AddState("stamp", StampClip(true));
    animator->AddState("stamped", StampClip(false));
    using Mode = platform::Animator::ConditionMode;
    // From idle the value 1 leads to the moving stamp and 2 to the still one, while 0 stays idle.
    // No transition leaves either stamp state, so the slot remains stamped.
    animator->AddTransition({"idle", "stamp", {{LoginBonusItem::kLoginParameter, Mode::Equals, 1}}});
    animator->AddTransition({"idle", "stamped", {{LoginBonusItem::kLoginParameter, Mode::Equals, 2}}});
    // The animator must start disabled. Otherwise LoginBonusItem::OnFrame would act before any
    // data is set, and with today still false it would send 2, the value for an earlier day.
    animator->enabled = false;
    slot->animator = animator;
    return slot;
}

// A calendar popup of class P with seven day slots of class Item (two rows: four, then three).
template <class P, class Item>
platform::Template Calendar(const char* name, const char* title) {
    // The lambda keeps name and title as bare pointers and may run long after this call, so they
    // must outlive the template; the callers pass string literals.
    return platform::Template([name, title](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* popup = Kit::Root<P>(parent, name);
        Kit::Blocker(*popup);
        platform::SceneObject* body =
            Kit::TitledPanel(*popup, "Panel", Kit::Centered(0, 0, {900, 1000}), title).body;
        Kit::Label(*body, "Message", "毎日ログインして報酬をゲットしよう！", Kit::Top(70), Theme::Small());
        for (int day = 0; day < kCalendarDays; ++day) {
            // The split into four and three is written out here, so a change to kCalendarDays
            // needs a change to this line as well. Day index 5 gives row 1, inRow 3 and column 1.
            const int row = day / 4, inRow = row == 0 ? 4 : 3, column = day % 4;
            // Each row is centred on its own count: in the row of four the first slot lies at (0 -
            // 1.5) * 184 = -276, in the row of three at (0 - 1) * 184 = -184.
            const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * kSlotPitch;
            const float y = 220 - static_cast<float>(row) * (kSlotSize.y + Theme::kGap);
            // The slots are stored in day order, and Init matches them to the list by index alone.
            popup->items.push_back(DaySlot<Item>(*body, "item" + std::to_string(day + 1),
                                                 std::to_string(day + 1) + "日目",
                                                 Kit::Centered(x, y, kSlotSize)));
        }
        auto* ok =
            Kit::LabelledButton(*body, "Close", "OK",
                                Kit::Anchored({0.5f, 0}, {0, Theme::kButtonSize.y / 2}, Theme::kButtonSize));
        // P is LoginBonus or derived from it, so both calendars close through the same handler.
        Kit::OnClick(*ok, *popup, &LoginBonus::OnClose);
        return popup;
    });
}

// One campaign layout: its frame (hidden until chosen) holding rows of five slots, also hidden.
SpeclalLoginBonus::BonusLayout CampaignLayout(platform::SceneObject& unit, const std::string& name,
                                              int slots) {
    SpeclalLoginBonus::BonusLayout layout;
    auto* frame = Kit::Node(unit, name, Kit::Fill());
    frame->SetActive(false);
    layout.layouts.push_back(frame);
    for (int i = 0; i < slots; ++i) {
        // The last row may be short and is centred on what it holds: two slots lie at -92 and 92,
        // three at -184, 0 and 184. With ten slots, index 7 is row 1, column 2, at x = 0.
        const int row = i / 5, inRow = std::min(slots - row * 5, 5), column = i % 5;
        const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * kSlotPitch;
        const float y = 120 - static_cast<float>(row) * (kSlotSize.y + Theme::kGap);
        auto* slot =
            DaySlot<SpeclalLoginBonusItem>(*frame, "item" + std::to_string(i + 1),
                                           std::to_string(i + 1) + "日目", Kit::Centered(x, y, kSlotSize));
        slot->SetActive(false);
        // Item i stands for step i of the campaign, so the order of this list matters as much as
        // the positions.
        layout.items.push_back(slot);
    }
    return layout;
}

}  // namespace

platform::Template LoginBonus::Layout() {
    return Calendar<LoginBonus, LoginBonusItem>("LoginBonus", "ログインボーナス");
}

platform::Template SubscriptionLoginBonus::Layout() {
    return Calendar<SubscriptionLoginBonus, SubscriptionLoginBonusItem>("SubscriptionLoginBonus",
                                                                        "サブスク会員ログインボーナス");
}

platform::Template SpeclalLoginBonus::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* popup = Kit::Root<SpeclalLoginBonus>(parent, "SpeclalLoginBonus");
        Kit::Blocker(*popup);
        platform::SceneObject* body =
            Kit::TitledPanel(*popup, "Panel", Kit::Centered(0, 0, {1000, 1300}), "スペシャルログインボーナス")
                .body;
        // The middle band: the second row of a long campaign, or the birthday card.
        popup->goPanelMid =
            Kit::Panel(*body, "goPanelMid", Kit::Centered(0, 13, {960, 540}), ThemePicture::Slot);
        popup->goPanelMid->SetActive(false);
        popup->goMessage = Kit::Label(*body, "goMessage", "期間中のログインで\n毎日報酬をプレゼント！",
                                      Kit::Top(130), Theme::Body());
        popup->goMessage->SetActive(false);
        popup->goLayoutUnit = Kit::Node(*body, "goLayoutUnit", Kit::Inset(0, 200, 0, 150));
        popup->goLayoutUnit->SetActive(false);
        // All four layouts fill the same unit and would lie on top of each other, so each starts
        // hidden and one is chosen by the number of steps.
        popup->bonus1 = CampaignLayout(*popup->goLayoutUnit, "bonus1", 2);
        popup->bonus2 = CampaignLayout(*popup->goLayoutUnit, "bonus2", 3);
        popup->bonus3 = CampaignLayout(*popup->goLayoutUnit, "bonus3", 5);
        popup->bonus4 = CampaignLayout(*popup->goLayoutUnit, "bonus4", 10);

        // The birthday: the banner on top, the card in the middle band, the greeting once the card is in.
        auto* birthday = Kit::Node<BirthdayBonusItem>(*body, "birthdayItem", Kit::Fill());
        birthday->imgBanner = Kit::Node<platform::RawImage>(*birthday, "imgBanner", Kit::Top(250, 10));
        birthday->imgBanner->raycastTarget = false;
        birthday->imgBanner->SetActive(false);
        // Centred at (0, 13) like goPanelMid, so that the 330 by 440 card sits in the middle of
        // the 960 by 540 band. The two must be moved together.
        birthday->goCardNode = Kit::Node(*birthday, "goCardNode", Kit::Centered(0, 13, {330, 440}));
        birthday->cardTemplate = Common_Card::Standard(Common_Card::card_middle);
        popup->birthdayItem = birthday;
        popup->goBirthDay =
            Kit::Label(*body, "goBirthDay", "お誕生日おめでとう！\nプレゼントを贈ります",
                       Kit::Centered(0, -320, {900, 120}), {Theme::kFontBody, Theme::kAccent});
        // Hidden at first because the greeting waits for the card; with no card it stays hidden.
        popup->goBirthDay->SetActive(false);

        auto* ok =
            Kit::LabelledButton(*body, "Close", "OK",
                                Kit::Anchored({0.5f, 0}, {0, Theme::kButtonSize.y / 2}, Theme::kButtonSize));
        Kit::OnClick(*ok, *popup, &SpeclalLoginBonus::OnClose);
        return popup;
    });
}

}  // namespace morvane

// The shop tab of the "menu" scene: the catalogue with its banners, groups and tiles, the two statutory
// notice buttons, the notices themselves and the age bracket question with its confirmation.
#include "outgame/entry/EntryLayout.h"
#include "outgame/events/AgeConfirmation.h"
#include "outgame/events/AgeConfirmationSelect.h"
#include "outgame/events/LawText.h"
#include "outgame/events/Shop.h"
#include "outgame/events/ShopBannerItem.h"
#include "outgame/events/ShopItem.h"
#include "outgame/events/ShopItemGroup.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RawImage.h"
#include "ui/content/LocalContent.h"

namespace morvane {
namespace {

// Shop::Build uses this height twice, once to keep the list clear of the bottom and once as the
// height of the notice row. Changing it here keeps the two in step, so the last row of the
// catalogue never lies under the buttons.
constexpr float kNoticeRow = 150;
// The two buttons sit 260 to either side of the middle, so their positions are 520 apart. At 480
// wide they leave a gap of 40, and a wider button needs larger offsets in Shop::Build.
constexpr platform::Vec2 kNoticeButton{480, 110};
constexpr float kBannerHeight = 300;
// This is the rectangle of a tile as well as the cell size of the group's grid and the grid's
// starting height, so tile and cell cannot drift apart. Three columns take 3 x 312 = 936 plus two
// gaps.
constexpr platform::Vec2 kTile{312, 300};
constexpr platform::Vec2 kAgeButton{620, 130};
constexpr platform::Vec2 kLawSize{980, 1560};

// A row that is one button, its contents drawn over it without taking touches.
template <class T>
platform::Button* TileButton(T& owner, void (T::*handler)()) {
    // The button is clear and fills its owner. Pictures laid over it must have raycastTarget
    // turned off, as the callers do, or they would take the tap meant for the button.
    auto* button = Kit::Node<platform::Button>(owner, "Button", Kit::Fill());
    button->SetColor(platform::Color::Clear());
    Kit::OnClick(*button, owner, handler);
    return button;
}

// T has to derive from LawText, since the Close button is bound to LawText::OnClose and the text
// goes into the popup's body member. Name and title are captured as bare pointers and read each
// time the template is built, so they must outlive it; the callers pass string literals.
template <class T>
platform::Template LawLayout(const char* name, const char* title) {
    return platform::Template([=](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* popup = entry::Dialog<T>(parent, name, title, kLawSize, body);
        // The scroll area stops one button height and a gap above the bottom, which keeps a long
        // notice from running under Close.
        auto list = Kit::List(*body, "Scroll", Kit::Inset(0, Theme::kButtonSize.y + Theme::kGap, 0, 0));
        // popup->body is the text label inside the scroll list, while the local body is the
        // dialog's content node. The label starts empty and is filled once the notice's text is
        // there.
        popup->body =
            Kit::Label(*list.content, "Body", "", Kit::Inset(Theme::kGap, 0, Theme::kGap, Theme::kGap),
                       {Theme::kFontSmall, Theme::kInk, platform::TextAnchor::UpperLeft});
        entry::Action(*body, "Close", "閉じる", entry::BottomButton(0), *popup, &LawText::OnClose,
                      Kit::ButtonStyle::Secondary);
        return popup;
    });
}

}  // namespace

// Builds the fixed parts of the tab at once, but keeps rows and popups as templates that are built
// when they are needed. The catalogue depends on the market and on what the store sells, so no row
// can exist yet.
Shop* Shop::Build(platform::SceneObject& parent) {
    auto* screen = Kit::Root<Shop>(parent, "Shop");
    Kit::Node<platform::Image>(*screen, "Background", Kit::Fill())->SetColor(Theme::kScreen);
    const Kit::ScreenSlots slots = Kit::Slots(*screen);
    // Only the inner content node is kept: banners and groups become its direct children, in the
    // order they are shown. ShopShotTest finds the scroll area two parents above it, so the
    // nesting matters there too.
    screen->content = Kit::List(*slots.body, "List", Kit::Inset(0, kNoticeRow, 0, 0)).content;
    auto* notices = Kit::Node(*slots.body, "Notices", Kit::Bottom(kNoticeRow));
    entry::Action(*notices, "btnTokutei", "特定商取引法に基づく表記",
                  Kit::Anchored({0.5f, 0.5f}, {-260, 0}, kNoticeButton), *screen, &Shop::OnTokutei,
                  Kit::ButtonStyle::Secondary);
    entry::Action(*notices, "btnShikin", "資金決済法に基づく表示",
                  Kit::Anchored({0.5f, 0.5f}, {260, 0}, kNoticeButton), *screen, &Shop::OnSkin,
                  Kit::ButtonStyle::Secondary);
    // These paths repeat the button names given above. If a button is renamed in one place only,
    // the lookup yields no text, the cast gives null and the label silently keeps its larger font.
    for (auto* button : {notices->Find("btnTokutei/Label"), notices->Find("btnShikin/Label")}) {
        if (auto* label = dynamic_cast<platform::Text*>(button)) label->fontSize = Theme::kFontSmall;
    }
    screen->shopBannerItem = ShopBannerItem::Layout();
    screen->shopItemGroup = ShopItemGroup::Layout();
    screen->tokuteishoutori = Tokuteishoutori::Layout();
    screen->shikin = Shikin::Layout();
    screen->ageConfirmationSelect = AgeConfirmationSelect::Layout();
    // The tab starts hidden and appears when the title scene shows the shop.
    screen->SetActive(false);
    return screen;
}

// The name and the picture share the whole banner. The name can be read while the picture is still
// hidden, so a banner without its picture is not blank.
platform::Template ShopBannerItem::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* banner = Kit::Node<ShopBannerItem>(parent, "ShopBannerItem", Kit::Top(kBannerHeight));
        auto* button = TileButton(*banner, &ShopBannerItem::OnBuy);
        Kit::Panel(*button, "Frame", Kit::Fill(), ThemePicture::Panel)->raycastTarget = false;
        banner->txtName =
            Kit::Label(*banner, "txtName", "", Kit::Fill(), {Theme::kFontLarge, Theme::kAccent});
        banner->imgBanner = Kit::Node<platform::RawImage>(*banner, "banner", Kit::Fill());
        banner->imgBanner->raycastTarget = false;
        banner->imgBanner->SetActive(false);
        // The mask dims the banner but lets touches through to the button below it. Greying out
        // therefore does not block a tap by itself; ShopBannerItem::OnBuy has to ignore it.
        auto* mask = Kit::Node<platform::Image>(*banner, "grayedOutMask", Kit::Fill());
        mask->SetColor({0, 0, 0, 0.6f});
        mask->raycastTarget = false;
        // Filled by position: the mask node first, then the message label. The label is a child of
        // the mask, so showing or hiding the mask does the same to the message.
        banner->grayedOutMask = {
            mask, Kit::Label(*mask, "msg", "", Kit::Fill(), {Theme::kFontBody, Theme::kInkOnDark})};
        mask->SetActive(false);
        return banner;
    });
}

// The heights here are starting values. The held count and the grid both begin at 110, right below
// the title, and Arrange() places them once the number of tiles is known.
platform::Template ShopItemGroup::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* group = Kit::Node<ShopItemGroup>(parent, "ShopItemGroup", Kit::Top(400));
        Kit::Panel(*group, "Frame", Kit::Fill(), ThemePicture::Slot);
        auto* title = Kit::Node(*group, "Title", Kit::Top(110));
        group->imgTitle =
            Kit::Picture(*title, "imgTitle", nullptr, Kit::Anchored({0, 0.5f}, {Theme::kPad, 0}, {84, 84}));
        group->txtTitle = Kit::Label(*title, "txtTitle", "", Kit::Inset(150, 0, Theme::kPad, 0),
                                     {Theme::kFontTitle, Theme::kAccent, platform::TextAnchor::MiddleLeft});
        // Pictures and names must keep the same order: hearts, coins, tickets. Shop types count
        // from 1 in ShopTest while these arrays count from 0, so hearts are type 1 but entry 0.
        group->spTitles = {LocalContent::LoadSprite("iconItem/icon_heart_01"),
                           LocalContent::LoadSprite("iconItem/icon_coin_01"),
                           LocalContent::LoadSprite("iconItem/icon_gticket_1_01")};
        group->titleNames = {"ハートアイテム", "コイン", "カード経験値チケット"};
        // The order must stay 10, 40, 99, as each text belongs to one bonus percentage; a 40 per
        // cent bonus shows the middle one.
        group->spBonus = {"10%お得", "40%お得", "99%お得"};
        auto* have = Kit::Node(*group, "haveData", Kit::Top(70, 110));
        Kit::Label(*have, "Caption", "所持数", Kit::Inset(Theme::kPad, 0, 540, 0),
                   {Theme::kFontSmall, Theme::kInkMuted, platform::TextAnchor::MiddleLeft});
        group->haveData = {have,
                           Kit::Label(*have, "count", "", Kit::Inset(220, 0, Theme::kPad, 0),
                                      {Theme::kFontBody, Theme::kInk, platform::TextAnchor::MiddleLeft})};
        // The held count stays hidden unless the group sells tickets; heart and coin groups never
        // show it.
        have->SetActive(false);
        auto* grid = Kit::Node<platform::GridLayoutGroup>(*group, "grid", Kit::Top(kTile.y, 110));
        grid->cellSize = kTile;
        grid->spacing = {Theme::kGap, Theme::kGap};
        grid->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
        // With the column count fixed, more goods add rows instead of width: three tiles fill one
        // row and a fourth starts the second.
        grid->constraintCount = 3;
        grid->childAlignment = platform::TextAnchor::UpperCenter;
        group->grid = grid;
        group->shopItem = ShopItem::Layout();
        return group;
    });
}

platform::Template ShopItem::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* tile = Kit::Node<ShopItem>(parent, "ShopItem", Kit::Centered(0, 0, kTile));
        auto* button = TileButton(*tile, &ShopItem::OnBuy);
        Kit::Panel(*button, "Frame", Kit::Fill(), ThemePicture::Panel)->raycastTarget = false;
        tile->imgIcon =
            Kit::Picture(*tile, "imgIcon", nullptr, Kit::Anchored({0.5f, 1}, {0, -62}, {110, 110}));
        // There is no sprite yet, so the icon stays hidden rather than drawing an empty picture.
        tile->imgIcon->SetActive(false);
        // The title takes 180 to 230 from the top. The price is 60 high and 8 above the bottom of
        // a tile of 300, so it takes 232 to 292 and the two just clear each other.
        tile->txtTitle =
            Kit::Label(*tile, "txtTitle", "", Kit::Top(50, 180), {Theme::kFontCaption, Theme::kInk});
        tile->txtPrice =
            Kit::Label(*tile, "txtPrice", "", Kit::Bottom(60, 8), {Theme::kFontBody, Theme::kAccent});
        const Kit::BadgeParts bonus =
            Kit::Badge(*tile, "imgBonus", "", Kit::Anchored({1, 1}, {-10, -8}, {130, 48}));
        tile->imgBonus = bonus.badge;
        tile->txtBonus = bonus.text;
        // Hidden by default, because goods without a bonus show no badge at all.
        tile->imgBonus->SetActive(false);
        return tile;
    });
}

platform::Template AgeConfirmationSelect::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* popup = entry::Dialog<AgeConfirmationSelect>(parent, "AgeConfirmationSelect", "年齢確認",
                                                           {900, 1180}, body);
        Kit::Label(*body, "Message",
                   "ショップのご利用には\n年齢の登録が必要です。\nあてはまる年齢を選んでください。",
                   Kit::Top(200));
        const char* labels[] = {"18歳以上", "16歳〜17歳", "16歳未満"};
        // age is the bracket number that is later registered as ageType, so the labels must stay
        // in this order: 1 is 18 and over, 2 is 16 to 17, 3 is under 16. The buttons sit at -230,
        // -390 and -550; a step of 160 with a height of 130 leaves 30 between them.
        for (int age = 1; age <= 3; ++age) {
            auto* button =
                Kit::LabelledButton(*body, "btnAge" + std::to_string(age), labels[age - 1],
                                    Kit::Anchored({0.5f, 1}, {0, -230 - (age - 1) * 160.0f}, kAgeButton));
            // The handler keeps its own copy of age, since the loop variable is gone by the time a
            // button is tapped.
            button->onClick.AddListener(
                platform::Guard(popup->RefAs<AgeConfirmationSelect>(),
                                [age](AgeConfirmationSelect& self) { self.OnAgeClick(age); }));
        }
        entry::Action(*body, "Close", "閉じる", entry::BottomButton(0), *popup,
                      &AgeConfirmationSelect::OnClose, Kit::ButtonStyle::Secondary);
        // The question holds the template of its confirmation, which it opens for the bracket that
        // was tapped.
        popup->ageConfirmation = AgeConfirmation::Layout();
        return popup;
    });
}

platform::Template AgeConfirmation::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* popup =
            entry::Dialog<AgeConfirmation>(parent, "AgeConfirmation", "確認", Theme::kDialogSize, body);
        // Left empty here, because the message names the chosen bracket and is set when the
        // confirmation opens.
        popup->txtMsg =
            Kit::Label(*body, "txtMsg", "", Kit::Inset(0, Theme::kButtonSize.y + Theme::kGap, 0, 0));
        entry::Action(*body, "Yes", "はい", entry::BottomButton(190), *popup, &AgeConfirmation::OnYes);
        entry::Action(*body, "No", "いいえ", entry::BottomButton(-190), *popup, &AgeConfirmation::OnNo,
                      Kit::ButtonStyle::Secondary);
        return popup;
    });
}

// The two notices differ in type, name and title only. The separate types let a caller tell by a
// cast which of them is open.
platform::Template Tokuteishoutori::Layout() {
    return LawLayout<Tokuteishoutori>("Tokuteishoutori", "特定商取引法に基づく表記");
}

platform::Template Shikin::Layout() {
    return LawLayout<Shikin>("Shikin", "資金決済法に基づく表示");
}

}  // namespace morvane

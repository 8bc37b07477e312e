// The exchange tab of the "menu" scene: the event banners, the goods popup with its goods and card tiles,
// and the two exchange confirmations.
#include "outgame/entry/EntryLayout.h"
#include "outgame/events/Exchange.h"
#include "outgame/events/ExchangeCardConfirm.h"
#include "outgame/events/ExchangeCardSelectItem.h"
#include "outgame/events/ExchangeConfirm.h"
#include "outgame/events/ExchangeItem.h"
#include "outgame/events/ExchangeSelect.h"
#include "outgame/events/ExchangeSelectItem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RawImage.h"
#include "ui/widgets/Common_Card.h"

namespace morvane {
namespace {

// Size of a goods tile and of the grid cell that holds it. Three columns take 750 of the 1040 wide
// dialog before spacing and padding, so widening the cell has to keep within that.
constexpr platform::Vec2 kGoodsCell{250, 330};
constexpr float kUnit = 48;

// A unit picture followed by a number, on one line.
platform::Text* Priced(platform::SceneObject& parent, const std::string& name, platform::RectData rect,
                       platform::Image*& unit, TextStyle style) {
    // Hands back two parts: the label as the result and the picture through unit, which the caller
    // must store because the picture has no sprite until the event's currency icon is known. The
    // text starts at 48 + 8 = 56, just past the picture. Only the size and colour of style are
    // used; the alignment is always middle left.
    auto* line = Kit::Node(parent, name, rect);
    unit = Kit::Picture(*line, "unit", nullptr, Kit::Anchored({0, 0.5f}, {0, 0}, {kUnit, kUnit}));
    return Kit::Label(*line, "Text", "", Kit::Inset(kUnit + 8, 0, 0, 0),
                      {style.fontSize, style.color, platform::TextAnchor::MiddleLeft});
}

// The builder runs for each goods when ExchangeSelect instantiates the template, so it captures
// nothing and keeps what it makes in the new tile's own fields.
platform::Template GoodsTile() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* tile =
            Kit::Node<ExchangeSelectItem>(parent, "ExchangeSelectItem", Kit::Centered(0, 0, kGoodsCell));
        auto* button = Kit::Node<platform::Button>(*tile, "Button", Kit::Fill());
        // The button covers the whole tile and is made invisible by its colour, while the frame
        // drawn inside it gives up its raycast target so that taps land on the button.
        button->SetColor(platform::Color::Clear());
        Kit::OnClick(*button, *tile, &ExchangeSelectItem::OnClickChange);
        Kit::Panel(*button, "Frame", Kit::Fill(), ThemePicture::Slot)->raycastTarget = false;
        tile->iconItem =
            Kit::Picture(*tile, "iconItem", nullptr, Kit::Anchored({0.5f, 1}, {0, -20}, {170, 170}));
        tile->badge = Kit::Badge(*tile, "badge", "NEW", Kit::Anchored({1, 1}, {0, 0}, {100, 50})).badge;
        auto* amount = Kit::Node(*tile, "AmountData", Kit::Top(44, 196));
        tile->AmountData = {amount,
                            Kit::Label(*amount, "amount", "", Kit::Fill(), {Theme::kFontSmall, Theme::kInk})};
        // Exchangeable and Replaced take the same strip at the bottom. Both are left active here,
        // so the tile's data has to decide which one shows, or they are drawn over each other.
        auto* price = Kit::Node(*tile, "Exchangeable", Kit::Bottom(70, 10));
        tile->Exchangeable.node = price;
        tile->Exchangeable.price = Priced(*price, "price", Kit::Inset(40, 0, 20, 0), tile->Exchangeable.unit,
                                          {Theme::kFontBody, Theme::kAccent});
        auto* done = Kit::Node(*tile, "Replaced", Kit::Bottom(70, 10));
        tile->Replaced.node = done;
        // The unit picture spans 30 to 78 and the text starts at 48 + 40 = 88, so the two keep a
        // gap of 10.
        Kit::Label(*done, "Text", "交換済み", Kit::Inset(kUnit + 40, 0, 10, 0),
                   {Theme::kFontSmall, Theme::kInkMuted});
        tile->Replaced.unit =
            Kit::Picture(*done, "unit", nullptr, Kit::Anchored({0, 0.5f}, {30, 0}, {kUnit, kUnit}));
        return tile;
    });
}

platform::Template CardTile() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        // The size comes from the layout that SetGridLayout gives the grid, so tile and cell stay
        // equal at 150 by 198.
        const auto& cell = ExchangeSelect::cardGridLayout.cellSize;
        auto* tile =
            Kit::Node<ExchangeCardSelectItem>(parent, "ExchangeCardSelectItem", Kit::Centered(0, 0, cell));
        auto* button = Kit::Node<platform::Button>(*tile, "Button", Kit::Fill());
        button->SetColor(platform::Color::Clear());
        Kit::OnClick(*button, *tile, &ExchangeCardSelectItem::OnClickChange);
        tile->commonCardS =
            platform::Instantiate<Common_Card>(Common_Card::Standard(Common_Card_Base::card_small), tile);
        // A card that could not be made leaves the field null, and the tile still gets its price,
        // marks and button. The card is laid over the button, so its raycast target is turned off
        // to let taps through.
        if (tile->commonCardS) {
            tile->commonCardS->Rect() = Kit::Inset(0, 0, 0, 0);
            tile->commonCardS->SetRaycastTarget(false);
        }
        platform::Image* unit = nullptr;
        // The negative offset hangs the price below the card, in the spacing of 50 that
        // cardGridLayout keeps between rows. Reducing that spacing would push the price into the
        // next row.
        tile->txtCoin =
            Priced(*tile, "Price", Kit::Bottom(40, -44), unit, {Theme::kFontSmall, Theme::kAccent});
        tile->imgUnit.push_back(unit);
        tile->goNew = Kit::Badge(*tile, "goNew", "NEW", Kit::Anchored({1, 1}, {10, 10}, {90, 44})).badge;
        // Added last so that it darkens everything made before it, the NEW mark included. It takes
        // no raycasts, so a tap still reaches the button beneath and OnClickChange has to deal
        // with an exchanged card.
        auto* exchanged = Kit::Panel(*tile, "goExchanged", Kit::Fill(), ThemePicture::Slot);
        exchanged->SetColor({0, 0, 0, 0.55f});
        exchanged->raycastTarget = false;
        Kit::Label(*exchanged, "Text", "交換済み", Kit::Fill(), {Theme::kFontCaption, Theme::kInkOnDark});
        tile->goExchanged = exchanged;
        return tile;
    });
}

// The shortage form shared by both confirmations.
void ErrorForm(ExchangeConfirmBase& popup, platform::SceneObject& body) {
    // Fills the same body as the confirmation form, so only one of the two may be active;
    // ShowError and BeginConfirm switch them as a pair.
    auto* error = Kit::Node(body, "goError", Kit::Fill());
    popup.goError = error;
    popup.errorConfirm.txtMsg = Kit::Label(*error, "txtMsg", "", Kit::Inset(0, Theme::kButtonSize.y, 0, 0),
                                           {Theme::kFontTitle, Theme::kWarning});
    // Bound to the virtual OnClose of the base, so each confirmation runs its own override.
    entry::Action(*error, "Close", "閉じる", entry::BottomButton(0), popup, &ExchangeConfirmBase::OnClose,
                  Kit::ButtonStyle::Secondary);
    // Starts hidden, which leaves the question as the form seen first.
    error->SetActive(false);
}

// The before and after of the balance, with the price above, and the answer buttons.
template <class Part>
void Counts(ExchangeConfirmBase& popup, platform::SceneObject& form, Part& part, float top) {
    // Works for any Part that has txtCost, txtCoinBefore, txtCoinAfter and imgUnit, so renaming
    // one of these in either confirmation breaks the build here. The price line starts top units
    // down and is 70 high; the panel starts 20 below it. With a top of 240 the price takes 240 to
    // 310 and the panel 330 to 440.
    platform::Image* unit = nullptr;
    part.txtCost = Priced(form, "txtCost", Kit::Anchored({0.5f, 1}, {-60, -top}, {300, 70}), unit,
                          {Theme::kFontTitle, Theme::kAccent});
    part.imgUnit.push_back(unit);
    auto* counts = Kit::Panel(form, "Counts", Kit::Top(110, top + 90), ThemePicture::Slot);
    // The two balances keep 440 clear on opposite sides, which leaves the middle to the arrow.
    part.txtCoinBefore =
        Kit::Label(*counts, "txtCoinBefore", "", Kit::Inset(0, 0, 440, 0), {Theme::kFontTitle, Theme::kInk});
    Kit::Label(*counts, "Arrow", "→", Kit::Fill(), {Theme::kFontTitle, Theme::kInkMuted});
    part.txtCoinAfter = Kit::Label(*counts, "txtCoinAfter", "", Kit::Inset(440, 0, 0, 0),
                                   {Theme::kFontTitle, Theme::kAccent});
    // OK reports the answer but doesn't close the popup, whereas Cancel answers no and closes it.
    entry::Action(form, "OK", "交換する", entry::BottomButton(190), popup,
                  &ExchangeConfirmBase::OnClickChange);
    entry::Action(form, "Cancel", "やめる", entry::BottomButton(-190), popup, &ExchangeConfirmBase::OnClose,
                  Kit::ButtonStyle::Secondary);
}

}  // namespace

// Builds the tab once and leaves it inactive until it is opened. Only the templates of the banner
// and the goods popup are stored; neither exists until it is instantiated.
Exchange* Exchange::Build(platform::SceneObject& parent) {
    auto* screen = Kit::Root<Exchange>(parent, "Exchange");
    Kit::Node<platform::Image>(*screen, "Background", Kit::Fill())->SetColor(Theme::kScreen);
    const Kit::ScreenSlots slots = Kit::Slots(*screen);
    screen->goParent = Kit::List(*slots.body, "List", Kit::Fill()).content;
    screen->goNoItem = Kit::Label(*slots.body, "goNoItem", "開催中の交換所はありません。", Kit::Fill(),
                                  {Theme::kFontBody, Theme::kInkMuted});
    // Hidden at the start, so the tab doesn't claim to have no events before the list is known.
    screen->goNoItem->SetActive(false);
    screen->exchangeItem = ExchangeItem::Layout();
    screen->exchangeSelect = ExchangeSelect::Layout();
    screen->SetActive(false);
    return screen;
}

platform::Template ExchangeItem::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* item = Kit::Node<ExchangeItem>(parent, "ExchangeItem", Kit::Top(360));
        auto* button = Kit::Node<platform::Button>(*item, "Button", Kit::Fill());
        button->SetColor(platform::Color::Clear());
        Kit::OnClick(*button, *item, &ExchangeItem::OnClickSelectChange);
        auto* frame = Kit::Panel(*button, "Frame", Kit::Fill(), ThemePicture::Panel);
        frame->raycastTarget = false;
        item->txtTitle =
            Kit::Label(*frame, "txtTitle", "", Kit::Inset(0, 90, 0, 0), {Theme::kFontLarge, Theme::kAccent});
        item->txtDispDt =
            Kit::Label(*frame, "txtDispDt", "", Kit::Bottom(80, 10), {Theme::kFontSmall, Theme::kInkMuted});
        item->imgBanner = Kit::Node<platform::RawImage>(*frame, "imgBanner", Kit::Fill());
        item->imgBanner->raycastTarget = false;
        item->imgBanner->SetActive(false);
        return item;
    });
}

platform::Template ExchangeSelect::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        // Dialog sets body through its last argument, so nothing can be placed in the body before
        // this call.
        auto* popup = entry::Dialog<ExchangeSelect>(parent, "ExchangeSelect", "交換所", {1040, 1640}, body);
        popup->txtChangeUnitNum =
            Kit::Label(*body, "txtChangeUnitNum", "", Kit::Top(70),
                       {Theme::kFontBody, Theme::kInk, platform::TextAnchor::MiddleRight});
        // Keeps the list clear of the close button below and of the balance line above, whose 70
        // plus a gap of 20 make the 90.
        auto list = Kit::List(*body, "scroll", Kit::Inset(0, Theme::kButtonSize.y + Theme::kGap, 0, 90));
        popup->content = list.content;
        // These are the values for goods tiles. For a card exchange SetGridLayout replaces cell
        // size, spacing and padding but not the constraint, so cards also come in three columns.
        // SetExchangeList reads the same fields to work out the scroll height.
        auto* grid = Kit::Node<platform::GridLayoutGroup>(*list.content, "Grid", Kit::Fill());
        grid->cellSize = kGoodsCell;
        grid->spacing = {Theme::kGap, Theme::kGap};
        grid->padding = {10, 10, 10, 10};
        grid->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 3;
        grid->childAlignment = platform::TextAnchor::UpperCenter;
        popup->gridLayoutGroup = grid;
        // The tile and confirmation templates are kept by the popup because it makes tiles anew on
        // each refresh and a confirmation for each offer.
        popup->exchangeSelectItem = GoodsTile();
        popup->exchangeCardSelectItem = CardTile();
        popup->exchangeConfirm = ExchangeConfirm::Layout();
        popup->exchangeCardConfirm = ExchangeCardConfirm::Layout();
        entry::Action(*body, "Close", "閉じる", entry::BottomButton(0), *popup, &ExchangeSelect::OnClose,
                      Kit::ButtonStyle::Secondary);
        return popup;
    });
}

platform::Template ExchangeConfirm::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* popup = entry::Dialog<ExchangeConfirm>(parent, "ExchangeConfirm", "交換", {900, 900}, body);
        auto* form = Kit::Node(*body, "goConfirm", Kit::Fill());
        popup->goConfirm = form;
        popup->confirm.imgIcon =
            Kit::Picture(*form, "imgIcon", nullptr, Kit::Anchored({0.5f, 1}, {-120, -10}, {150, 150}));
        // There is no picture yet, so the icon starts inactive; ShowConfirm hands it to
        // RewardManager::SetReward.
        popup->confirm.imgIcon->SetActive(false);
        // The amount has a node of its own so that ShowConfirm can hide it for rewards that show
        // no count.
        auto* amount = Kit::Node(*form, "goAmount", Kit::Anchored({0.5f, 1}, {120, -50}, {220, 70}));
        popup->confirm.goAmount = amount;
        popup->confirm.txtAmount =
            Kit::Label(*amount, "txtAmount", "", Kit::Fill(), {Theme::kFontTitle, Theme::kInk});
        popup->confirm.txtComment = Kit::Label(*form, "txtComment", "", Kit::Top(60, 170));
        // The icon ends at 160 and the comment takes 170 to 230, so the counts can start at 240.
        Counts(*popup, *form, popup->confirm, 240);
        ErrorForm(*popup, *body);
        return popup;
    });
}

platform::Template ExchangeCardConfirm::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* popup = entry::Dialog<ExchangeCardConfirm>(parent, "ExchangeCardConfirm", "カード交換",
                                                         {900, 1100}, body);
        auto* form = Kit::Node(*body, "goConfirm", Kit::Fill());
        popup->goConfirm = form;
        // This node fixes the card's place and size at 240 by 320, and the card only fills it. It
        // ends at 330, which is why the counts below start at 350, and why this dialog is taller
        // than the goods one.
        auto* card = Kit::Node(*form, "Card", Kit::Anchored({0.5f, 1}, {0, -10}, {240, 320}));
        popup->cardConfirm.commonCardS =
            platform::Instantiate<Common_Card>(Common_Card::Standard(Common_Card_Base::card_middle), card);
        if (popup->cardConfirm.commonCardS) popup->cardConfirm.commonCardS->Rect() = Kit::Fill();
        Counts(*popup, *form, popup->cardConfirm, 350);
        ErrorForm(*popup, *body);
        return popup;
    });
}

}  // namespace morvane

// The gacha tab of the "menu" scene: the counter, the lines, the draw confirmation, the line
// information and the diamond-piece explanation.
#include "outgame/entry/EntryLayout.h"
#include "outgame/events/GachaConfirm.h"
#include "outgame/events/GachaDiaInfo.h"
#include "outgame/events/GachaInformation.h"
#include "outgame/events/GachaInformationCardItem.h"
#include "outgame/events/GachaInformationIconItem.h"
#include "outgame/events/GachaItem.h"
#include "outgame/events/GachaItemDia.h"
#include "outgame/events/GachaSelect.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RawImage.h"
#include "ui/content/LocalContent.h"
#include "ui/widgets/Common_Card.h"

namespace morvane {
namespace {

// Banner frame, date row and the bottom row of draw frames are placed by fixed offsets inside this
// height. The banner takes 24 to 324 from the top, and the draw frames stand 30 above the bottom
// edge, so a change here moves the two groups apart or together.
constexpr float kLineHeight = 640;
// Two frames of this width are centred at x -240 and 240. Half of 420 is 210, so they reach from
// -450 to -30 and from 30 to 450, with a gap of 60 between them.
constexpr platform::Vec2 kDrawButton{420, 120};
// The information grid and both of its item layouts take their size from here, so an item built in
// one cell matches the cell the grid gives it.
constexpr platform::Vec2 kCell{280, 400};

// A section heading of the information page, and its body.
platform::Text* Heading(platform::SceneObject& page, const std::string& name) {
    // The label starts empty and gets its words from the popup once it knows which line it
    // describes. Heading and Paragraph differ in font size and colour, not in place or alignment.
    return Kit::Label(page, name, "", Kit::Top(60),
                      {Theme::kFontBody, Theme::kAccent, platform::TextAnchor::UpperLeft});
}
platform::Text* Paragraph(platform::SceneObject& page, const std::string& name) {
    return Kit::Label(page, name, "", Kit::Top(60),
                      {Theme::kFontSmall, Theme::kInk, platform::TextAnchor::UpperLeft});
}

// A draw button with its cost line under it, in a frame that shows or hides both.
GachaItem::SinglePart DrawButton(platform::SceneObject& parent, const std::string& name,
                                 const std::string& label, const std::string& unit, float x, bool stock) {
    // The frame is 190 high and the button takes the top 120, which leaves 70 for the unit and
    // cost labels of height 60. The frame itself is returned as parent, so hiding it takes the
    // button, unit and cost away together.
    GachaItem::SinglePart part;
    part.parent = Kit::Node(parent, name, Kit::Anchored({0.5f, 0}, {x, 30}, {kDrawButton.x, 190}));
    part.btn = Kit::LabelledButton(*part.parent, "btn", label, Kit::Top(kDrawButton.y));
    Kit::Label(*part.parent, "Unit", unit, Kit::Anchored({0, 0}, {30, 0}, {170, 60}),
               {Theme::kFontSmall, Theme::kInk, platform::TextAnchor::MiddleRight});
    part.txtCost = Kit::Label(*part.parent, "txtCost", "", Kit::Anchored({0, 0}, {220, 0}, {180, 60}),
                              {Theme::kFontBody, Theme::kAccent, platform::TextAnchor::MiddleLeft});
    // txtStock is assigned only for a draw that has a stock to show, which here is the ticket
    // draw. For the coin draws it keeps the default of SinglePart, so code that writes the stock
    // must go through the ticket part.
    if (stock) {
        part.txtStock = Kit::Label(*part.parent, "txtStock", "", Kit::Anchored({1, 1}, {-30, -20}, {80, 50}),
                                   {Theme::kFontCaption, Theme::kInkOnDark});
    }
    return part;
}

}  // namespace

// Builds the fixed frame of the tab and stores the templates, without making a counter, a line or
// a popup. Those come from the templates later, once there is a reply to show or a draw to
// confirm, and the lines and counter belong under goParent.
GachaSelect* GachaSelect::Build(platform::SceneObject& parent) {
    auto* screen = Kit::Root<GachaSelect>(parent, "GachaSelect");
    Kit::Node<platform::Image>(*screen, "Background", Kit::Fill())->SetColor(Theme::kScreen);
    const Kit::ScreenSlots slots = Kit::Slots(*screen);
    screen->goParent = Kit::List(*slots.body, "List", Kit::Fill()).content;
    // The message fills the same area as the list and stays hidden until the tab is opened with
    // downloads turned off. It must not be active together with a filled list, because the two
    // would lie on top of each other.
    screen->goMessage =
        Kit::Label(*slots.body, "goMessage", "コンテンツのダウンロードがオフのため\nガチャを表示できません。",
                   Kit::Fill(), {Theme::kFontBody, Theme::kInkMuted});
    screen->goMessage->SetActive(false);
    screen->gachaItemDia = GachaItemDia::Layout();
    screen->gachaItem = GachaItem::Layout();
    screen->gachaConfirm = GachaConfirm::Layout();
    screen->SetActive(false);
    return screen;
}

// Like the other Layout methods here, this returns a builder that receives its parent at creation
// time. The lambda captures nothing, so one template can serve again and again, and whatever the
// object needs later must be stored in its own fields.
platform::Template GachaItemDia::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* counter = Kit::Node<GachaItemDia>(parent, "GachaItemDia", Kit::Top(130));
        auto* panel = Kit::Panel(*counter, "Panel", Kit::Fill(), ThemePicture::Slot);
        Kit::Label(*panel, "Caption", "ダイヤのかけら", Kit::Inset(Theme::kPad, 0, 560, 0),
                   {Theme::kFontBody, Theme::kInk, platform::TextAnchor::MiddleLeft});
        // A markup label, unlike the plain caption beside it, so the count may be written with
        // style tags in its text.
        counter->txtNum = Kit::MarkupLabel(*panel, "txtNum", "", Kit::Inset(440, 0, 220, 0), Theme::Number());
        auto* info =
            Kit::LabelledButton(*panel, "btnInfo", "？", Kit::Anchored({1, 0.5f}, {-110, 0}, {120, 96}),
                                Kit::ButtonStyle::Secondary);
        Kit::OnClick(*info, *counter, &GachaItemDia::OnGachaDiaInfo);
        return counter;
    });
}

// Every form of a line is built up front: coin single, ticket single, ten-draw and the favourite
// member's panel. Nothing here picks between them. The item does that from its summary, so a new
// form needs both a part here and a rule there.
platform::Template GachaItem::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* item = Kit::Node<GachaItem>(parent, "GachaItem", Kit::Top(kLineHeight));
        auto* panel = Kit::Panel(*item, "Panel", Kit::Fill(), ThemePicture::Slot);
        auto* frame = Kit::Panel(*panel, "BannerFrame", Kit::Top(300, 24), ThemePicture::Panel);
        // With a stretched width, sizeDelta is relative to the parent, so -48 makes the frame 48
        // narrower than the panel. That leaves 24 on either side, the same as the 24 given as the
        // top offset.
        frame->Rect().sizeDelta.x = -48;
        item->txtTitle = Kit::Label(*frame, "txtTitle", "", Kit::Fill(), {Theme::kFontLarge, Theme::kAccent});
        // Created after the title so that it is drawn over it. While the picture is inactive the
        // title stays readable in its place, and as it is no raycast target it does not catch
        // touches meant for what lies behind.
        item->imgBanner = Kit::Node<platform::RawImage>(*frame, "imgBanner", Kit::Fill());
        item->imgBanner->raycastTarget = false;
        item->imgBanner->SetActive(false);
        item->txtDistDt = Kit::Label(*panel, "txtDistDt", "", Kit::Anchored({0, 1}, {48, -350}, {640, 70}),
                                     {Theme::kFontSmall, Theme::kInkMuted, platform::TextAnchor::MiddleLeft});
        auto* info =
            Kit::LabelledButton(*panel, "btnInfo", "詳細", Kit::Anchored({1, 1}, {-48, -345}, {220, 80}),
                                Kit::ButtonStyle::Secondary);
        Kit::OnClick(*info, *item, &GachaItem::OnOpenWeb);
        // Both single draws share the place at x -240, so at most one of them may be visible. With
        // a ticket in stock it is the ticket one, otherwise the coin one.
        item->Single_Coin = DrawButton(*panel, "Single_Coin", "1回ガチャ", "コイン", -240, false);
        item->Single_Ticket = DrawButton(*panel, "Single_Ticket", "1回ガチャ", "ガチャ券", -240, true);
        // Both buttons pass 0, the index of the single draw, so the handler is not told whether a
        // coin or a ticket button was pressed. The listener holds a reference to the item through
        // Guard instead of a bare pointer.
        for (SinglePart* part : {&item->Single_Coin, &item->Single_Ticket}) {
            part->btn->onClick.AddListener(
                platform::Guard(item->RefAs<GachaItem>(), [](GachaItem& self) { self.OnGcha(0); }));
        }
        const SinglePart multi = DrawButton(*panel, "Multi", "10連ガチャ", "コイン", 240, false);
        // Only the button and the cost are kept from the helper's result. The item has no handle
        // on this frame, so a ten-draw that can't be made is shown by a disabled button, not by
        // hiding the frame.
        item->Multi.btn = multi.btn;
        item->Multi.txtCost = multi.txtCost;
        item->Multi.btn->onClick.AddListener(
            platform::Guard(item->RefAs<GachaItem>(), [](GachaItem& self) { self.OnGcha(1); }));
        // A child of the ten-draw's frame, so the badge keeps its place at the corner of that
        // button. It starts as built and the item switches it by the diamond pieces.
        item->Multi.sec =
            Kit::Badge(*multi.parent, "sec", "SEC確定", Kit::Anchored({1, 1}, {-40, 0}, {170, 56})).badge;
        // Covers exactly the rectangle of the single draws: same anchor, same offset of -240 and
        // 30, same 420 by 190. The favourite member's line shows the member and the remaining
        // draws here in place of a single draw, so those buttons have to be hidden on it.
        auto* ichioshi =
            Kit::Panel(*panel, "Ichioshi", Kit::Anchored({0.5f, 0}, {-240, 30}, {kDrawButton.x, 190}),
                       ThemePicture::Panel);
        item->Ichioshi.parent = ichioshi;
        item->Ichioshi.name = Kit::Label(*ichioshi, "name", "", Kit::Top(70, 20), Theme::Small());
        Kit::Label(*ichioshi, "Caption", "のこり", Kit::Anchored({0, 0}, {30, 24}, {170, 70}),
                   {Theme::kFontSmall, Theme::kInk, platform::TextAnchor::MiddleRight});
        item->Ichioshi.count =
            Kit::Label(*ichioshi, "count", "", Kit::Anchored({0, 0}, {220, 24}, {170, 70}),
                       {Theme::kFontTitle, Theme::kAccent, platform::TextAnchor::MiddleLeft});
        item->gachaInformation = GachaInformation::Layout();
        return item;
    });
}

// The popup has two faces that fill the same body, obj_confirm and obj_error, each with its own
// buttons. Exactly one should be active: the question when the cost can be paid, the error when it
// can't.
platform::Template GachaConfirm::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        // Dialog hands the content area back through body, so nothing may be placed in it before
        // this call.
        auto* popup = entry::Dialog<GachaConfirm>(parent, "GachaConfirm", "確認", {900, 760}, body);
        // The order counts, as the pictures are told apart by position: coin first, ticket second.
        // imgIcon is created without a picture and gets its one when the cost is known.
        popup->spUnit = {LocalContent::LoadSprite("iconItem/icon_coin_01"),
                         LocalContent::LoadSprite("iconItem/icon_gacha_01")};
        auto* confirm = Kit::Node(*body, "obj_confirm", Kit::Fill());
        popup->obj_confirm = confirm;
        popup->imgIcon =
            Kit::Picture(*confirm, "imgIcon", nullptr, Kit::Anchored({0.5f, 1}, {-330, -60}, {90, 90}));
        popup->text_desc_a = Kit::Label(*confirm, "text_desc_a", "", Kit::Top(80, 20));
        popup->text_desc_b = Kit::Label(*confirm, "text_desc_b", "", Kit::Top(80, 110));
        auto* counts = Kit::Panel(*confirm, "Counts", Kit::Top(120, 220), ThemePicture::Slot);
        // The insets mirror each other: the old amount keeps 480 free on its right, the new one
        // 480 on its left. In a body 840 wide, both get 360 and the arrow has the 120 between
        // them.
        popup->text_num_before = Kit::Label(*counts, "text_num_before", "", Kit::Inset(0, 0, 480, 0),
                                            {Theme::kFontTitle, Theme::kInk});
        Kit::Label(*counts, "Arrow", "→", Kit::Fill(), {Theme::kFontTitle, Theme::kInkMuted});
        popup->text_num_after = Kit::Label(*counts, "text_num_after", "", Kit::Inset(480, 0, 0, 0),
                                           {Theme::kFontTitle, Theme::kAccent});
        entry::Action(*confirm, "OK", "OK", entry::BottomButton(190), *popup, &GachaConfirm::OnOK);
        entry::Action(*confirm, "Cancel", "キャンセル", entry::BottomButton(-190), *popup,
                      &GachaConfirm::OnCancel, Kit::ButtonStyle::Secondary);
        auto* error = Kit::Node(*body, "obj_error", Kit::Fill());
        popup->obj_error = error;
        popup->imgIcon_error = Kit::Picture(*error, "imgIcon_error", nullptr, Kit::Top(100, 20));
        popup->text_error =
            Kit::Label(*error, "text_error", "", Kit::Top(80, 140), {Theme::kFontTitle, Theme::kWarning});
        popup->text_errorComment =
            Kit::Label(*error, "text_errorComment", "", Kit::Top(120, 240), Theme::Small());
        entry::Action(*error, "Close", "閉じる", entry::BottomButton(0), *popup, &GachaConfirm::OnClose,
                      Kit::ButtonStyle::Secondary);
        // The question is the face shown by default, so the popup has to switch both nodes when it
        // reports a shortage.
        error->SetActive(false);
        return popup;
    });
}

platform::Template GachaDiaInfo::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* popup = entry::Dialog<GachaDiaInfo>(parent, "GachaDiaInfo", "ダイヤのかけら", {900, 760}, body);
        // The 50 in this text is written out, as it is in GachaSelect::kMaxDiaMsg, so a change of
        // gachaDiaMaxCount has to be made in both texts too. The bottom inset of one button height
        // plus a gap keeps the text clear of the close button.
        Kit::Label(*body, "Text",
                   "ガチャを引くとダイヤのかけらが\n手に入ることがあります。\n\n50個集めると、対象の10連ガチ"
                   "ャで\nSECカードが1枚確定します。",
                   Kit::Inset(0, Theme::kButtonSize.y + Theme::kGap, 0, 0));
        entry::Action(*body, "Close", "閉じる", entry::BottomButton(0), *popup, &GachaDiaInfo::OnClose,
                      Kit::ButtonStyle::Secondary);
        return popup;
    });
}

// The page is a scrolling list, and the order of creation below is the order of the sections on
// it: title, cards, then pairs of heading and paragraph. A new section goes where it should
// appear.
platform::Template GachaInformation::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* popup =
            entry::Dialog<GachaInformation>(parent, "GachaInformation", "ガチャ詳細", {1000, 1640}, body);
        auto* page =
            Kit::List(*body, "Page", Kit::Inset(0, Theme::kButtonSize.y + Theme::kGap, 0, 0)).content;
        popup->page = page;
        // Derived from the dialog width of 1000 passed above, less the padding on both sides. The
        // two numbers have to be changed together.
        popup->pageWidth = 1000 - 2 * Theme::kPad;
        popup->txtTitel = Kit::Label(*page, "txtTitel", "", Kit::Top(80), {Theme::kFontTitle, Theme::kInk});
        // High enough for the title and one row of items. The grid is inset by the title height
        // from the top, so the remaining height is the row. The group stays hidden until there are
        // items to put in it.
        auto* group = Kit::Node(*page, "cardGroup", Kit::Top(kItemTitleHeight + kItemRowHeight));
        popup->cardGroup = group;
        popup->txtItem_Title = Kit::Label(*group, "txtItem_Title", "", Kit::Top(kItemTitleHeight),
                                          {Theme::kFontBody, Theme::kAccent});
        auto* grid =
            Kit::Node<platform::GridLayoutGroup>(*group, "itemParent", Kit::Inset(0, 0, 0, kItemTitleHeight));
        grid->cellSize = kCell;
        // There is a gap between columns but none between rows, so two rows of cells take 2 x 400
        // = 800 in height.
        grid->spacing = {Theme::kGap, 0};
        grid->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = static_cast<int>(kItemColumns);
        grid->childAlignment = platform::TextAnchor::UpperCenter;
        popup->itemParent = grid;
        group->SetActive(false);
        popup->txtContens_Title = Heading(*page, "txtContens_Title");
        popup->txtContens = Paragraph(*page, "txtContens");
        popup->txtSpan_Title = Heading(*page, "txtSpan_Title");
        popup->txtSpan = Paragraph(*page, "txtSpan");
        popup->txtProbability_Title = Heading(*page, "txtProbability_Title");
        popup->txtProbability = Paragraph(*page, "txtProbability");
        popup->txtList_Title = Heading(*page, "txtList_Title");
        popup->txtList = Paragraph(*page, "txtList");
        popup->txtAttention_Title = Heading(*page, "txtAttention_Title");
        popup->txtAttention = Paragraph(*page, "txtAttention");
        // The items are not built with the page. The popup keeps both templates and fills
        // itemParent from them, cards from one and icons from the other.
        popup->cardItem = GachaInformationCardItem::Layout();
        popup->iconItem = GachaInformationIconItem::Layout();
        entry::Action(*body, "Close", "閉じる", entry::BottomButton(0), *popup, &GachaInformation::OnClose,
                      Kit::ButtonStyle::Secondary);
        return popup;
    });
}

platform::Template GachaInformationCardItem::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* item = Kit::Node<GachaInformationCardItem>(parent, "GachaInformationCardItem",
                                                         Kit::Centered(0, 0, kCell));
        item->cardNode = Kit::Node(*item, "cardNode", Kit::Anchored({0.5f, 1}, {0, -10}, {165, 220}));
        // The card itself is a nested template, to be created under cardNode, so this layout fixes
        // just its place and the small card size.
        item->cardTemplate = Common_Card::Standard(Common_Card_Base::card_small);
        item->txtCardName =
            Kit::Label(*item, "txtCardName", "", Kit::Top(44, 238), {Theme::kFontCaption, Theme::kInk});
        // These two are markup labels because TextsOf returns colour tags for the stronger bonus.
        // The card name is a plain label and should be given plain text.
        item->txtSpecial = Kit::MarkupLabel(*item, "txtSpecial", "", Kit::Top(40, 284), Theme::Caption());
        item->txtInfo = Kit::MarkupLabel(*item, "txtInfo", "", Kit::Top(80, 326), Theme::Caption());
        return item;
    });
}

platform::Template GachaInformationIconItem::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* item = Kit::Node<GachaInformationIconItem>(parent, "GachaInformationIconItem",
                                                         Kit::Centered(0, 0, kCell));
        item->imgIcon =
            Kit::Picture(*item, "imgIcon", nullptr, Kit::Anchored({0.5f, 1}, {0, -120}, {200, 200}));
        // There is no picture yet, so the node is hidden until one is set, and the name below it
        // can be shown on its own.
        item->imgIcon->SetActive(false);
        item->txtIconName = Kit::Label(*item, "txtIconName", "", Kit::Top(60, 250), Theme::Small());
        return item;
    });
}

}  // namespace morvane

// The card information popup and the full-size card viewer.
#include "outgame/cards/CardInformation.h"
#include "outgame/cards/CardView.h"
#include "outgame/cards/CardsLayout.h"
#include "platform/ui/LayoutGroup.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/Common_Card.h"

namespace morvane {
namespace {

// The right-hand column starts 40 units past the 400-wide picture. Its right edge, 440 + 480 =
// 920, is also the width of the button row and of the text on how the card is obtained, so these
// figures need to change together.
constexpr float kLeft = 440;
constexpr float kColumn = 480;
constexpr float kLabelWidth = 170;

// D is the receiver's own class and B the class that declares the handler. They are deduced
// separately because the address of an inherited method has the base's member pointer type; with a
// single parameter such a handler would not match a derived receiver.
template <class D, class B>
platform::Button* Action(platform::SceneObject& parent, const std::string& name, const std::string& label,
                         platform::RectData rect, D& receiver, void (B::*handler)(),
                         Kit::ButtonStyle style = Kit::ButtonStyle::Primary) {
    platform::Button* button = Kit::LabelledButton(parent, name, label, rect, style);
    Kit::OnClick(*button, receiver, handler);
    return button;
}

// A label and its value in the right-hand column, placed by their upper left corners.
platform::Text* Fact(platform::SceneObject& parent, const std::string& name, const std::string& label,
                     float y, platform::Text** title = nullptr) {
    // The returned text is the value, created empty for the popup to fill. It takes markup, which
    // the coloured experience format needs. The caption is handed back through title when the
    // caller asks for it.
    const TextStyle caption{Theme::kFontCaption, Theme::kInkMuted, platform::TextAnchor::MiddleLeft};
    platform::Text* labelText = Kit::Label(parent, name + "Title", label,
                                           Kit::Anchored({0, 1}, {kLeft, y}, {kLabelWidth, 56}), caption);
    if (title) *title = labelText;
    return Kit::MarkupLabel(parent, name, "",
                            Kit::Anchored({0, 1}, {kLeft + kLabelWidth, y}, {kColumn - kLabelWidth, 56}),
                            {Theme::kFontSmall, Theme::kInk, platform::TextAnchor::MiddleLeft});
}

}  // namespace

namespace cards {

// Nothing is built when this is called: the result wraps a function that needs a parent. Inside
// namespace cards the functions CardView and CardInformation hide the classes of the same names,
// hence the morvane:: qualification on the classes.
platform::Template CardView() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* view = Kit::Root<morvane::CardView>(parent, "CardView");
        Kit::Blocker(*view, 0.8f);
        view->goCard = Kit::Node(*view, "Card", Kit::Centered(0, 90, {900, 1280}));
        view->cardTemplate = Common_Card::Standard(Common_Card::card_large);
        view->goZooOut =
            Action(*view, "ZoomOut", "閉じる", Kit::Anchored({0.5f, 0}, {0, 120}, Theme::kButtonSize), *view,
                   &morvane::CardView::OnClose, Kit::ButtonStyle::Secondary);
        return view;
    });
}

// Builds the popup and hands its nodes to the fields of morvane::CardInformation. The card's own
// texts are left blank here and the buttons are bound to the popup's handlers, so Show has to
// follow before the popup says anything about a card.
platform::Template CardInformation() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* info = Kit::Root<morvane::CardInformation>(parent, "CardInformation");
        Kit::Blocker(*info);
        // Content goes into the panel's body, so the offsets below are relative to that body and
        // not to the screen.
        platform::SceneObject* body =
            Kit::TitledPanel(*info, "Panel", Kit::Inset(40, 160, 40, 160), "カード情報").body;
        using CI = morvane::CardInformation;

        // The picture on the left; a tap on it opens the full-size view.
        info->cardNode = Kit::Node(*body, "Card", Kit::Anchored({0, 1}, {0, 0}, {400, 560}));
        info->cardTemplate = Common_Card::Standard(Common_Card::card_middle);
        // A fully transparent button with the same rectangle as the picture. If the picture moves
        // or changes size, this rectangle has to follow or taps will miss it.
        auto* zoom = Kit::Node<platform::Button>(*body, "Zoom", Kit::Anchored({0, 1}, {0, 0}, {400, 560}));
        zoom->SetColor(platform::Color::Clear());
        Kit::OnClick(*zoom, *info, &CI::OnCardZoom);
        // Before and After share one rectangle, so at most one of them should be visible at a
        // time. It lies 20 units below the 560-high picture and is centred under it: 40 + 320 + 40
        // = 400.
        info->btnBefore = Action(*body, "Before", "進化前", Kit::Anchored({0, 1}, {40, -580}, {320, 90}),
                                 *info, &CI::OnCardBefore, Kit::ButtonStyle::Secondary);
        info->btnAfter = Action(*body, "After", "進化後", Kit::Anchored({0, 1}, {40, -580}, {320, 90}), *info,
                                &CI::OnCardAfter, Kit::ButtonStyle::Secondary);

        info->txtName = Kit::Label(*body, "Name", "", Kit::Anchored({0, 1}, {kLeft, 0}, {kColumn, 130}),
                                   {Theme::kFontBody, Theme::kInk, platform::TextAnchor::UpperLeft});
        // The four facts are 65 units apart and 56 high, which leaves 9 units between rows. A
        // further row would start at -410 and run into the favourite button at -420.
        info->txtLevel = Fact(*body, "Level", "レベル", -150);
        info->txtExp = Fact(*body, "Exp", "経験値", -215);
        // The captions of the bonus and of its period are kept as well as the values, so the popup
        // can recolour or hide a caption together with its value.
        info->txtPctg = Fact(*body, "Pctg", "特攻", -280, &info->txtTitlePctg);
        info->txtSkillPeriod = Fact(*body, "SkillPeriod", "特攻期間", -345, &info->txtTitleSkillPeriod);
        // The popup takes its text colours from these fields, so the theme is consulted here and
        // the popup's logic needs no colours of its own.
        info->normalColor = Theme::kInkMuted;
        info->normalPeriodColor = Theme::kInk;
        info->superColor = Theme::kWarning;
        // The badge and the button below occupy the same spot: the badge covers -430 to -494, the
        // button -420 to -510. They are alternatives, one for a card that is the favourite and one
        // for a card that can become it.
        info->btnIchioshi =
            Kit::Badge(*body, "Ichioshi", "一推し", Kit::Anchored({0, 1}, {kLeft, -430}, {160, 64})).badge;
        info->btnChangeIchioshi =
            Action(*body, "ChangeIchioshi", "一推しにする", Kit::Anchored({0, 1}, {kLeft, -420}, {300, 90}),
                   *info, &CI::OnChangeIchiOshi, Kit::ButtonStyle::Secondary);
        // Lock and unlock also share one rectangle and are meant to be shown one at a time. Both
        // handlers end in OnHomeCard, with false for lock and true for unlock.
        info->btnHomeLock =
            Action(*body, "HomeLock", "ホームに固定", Kit::Anchored({0, 1}, {kLeft, -530}, {300, 90}), *info,
                   &CI::OnHomeLock, Kit::ButtonStyle::Secondary);
        info->btnHomeUnLock =
            Action(*body, "HomeUnLock", "固定を解除", Kit::Anchored({0, 1}, {kLeft, -530}, {300, 90}), *info,
                   &CI::OnHomeUnLock, Kit::ButtonStyle::Secondary);

        // The caption starts at -700, 30 units below the evolution buttons, which end at -580 - 90
        // = -670.
        Kit::Label(*body, "CardGetTitle", "入手方法", Kit::Anchored({0, 1}, {0, -700}, {400, 50}),
                   {Theme::kFontCaption, Theme::kInkMuted, platform::TextAnchor::MiddleLeft});
        info->txtCardGet = Kit::Label(*body, "CardGet", "", Kit::Anchored({0, 1}, {0, -755}, {920, 110}),
                                      {Theme::kFontSmall, Theme::kInk, platform::TextAnchor::UpperLeft});

        // The deck actions that apply, centred in one row above the close button.
        auto* row = Kit::Node<platform::HorizontalLayoutGroup>(
            *body, "DeckButtons",
            Kit::Anchored({0.5f, 0}, {0, Theme::kButtonSize.y * 1.5f + Theme::kGap}, {920, 110}));
        // Without forced expansion the buttons keep their preferred width and sit together in the
        // middle. Three of them take 3 × 280 = 840 of the 920 units, which leaves 80 for the two
        // gaps.
        row->childAlignment = platform::TextAnchor::MiddleCenter;
        row->childForceExpandWidth = false;
        row->spacing = Theme::kGap;
        // Each entry pairs a button field with its handler through member pointers, so the loop
        // both wires the button and stores it. A new action needs one entry here and its field and
        // handler in the class.
        const struct {
            const char* name;
            const char* label;
            platform::Button* CI::*button;
            void (CI::*handler)();
        } actions[] = {{"Set", "セット", &CI::btnSet, &CI::OnSet},
                       {"Remove", "外す", &CI::btnRemove, &CI::OnRemove},
                       {"Change", "変更", &CI::btnChange, &CI::OnChange}};
        for (const auto& a : actions) {
            platform::Button* button = Action(*row, a.name, a.label, Kit::Fill(), *info, a.handler);
            // The row places its children by layout, so the width is given as a preference and not
            // through the rectangle.
            button->layout.preferredWidth = 280;
            // The member access a.button binds before ->*, so this assigns to the field of info
            // that the entry names.
            info->*a.button = button;
        }
        // This button starts half a button height above the bottom edge. Adding its full height
        // gives the 1.5 heights used for the deck row's offset, to which the row adds one gap.
        Action(*body, "Close", "閉じる",
               Kit::Anchored({0.5f, 0}, {0, Theme::kButtonSize.y / 2}, Theme::kButtonSize), *info,
               &CI::OnClose, Kit::ButtonStyle::Secondary);
        // Unlike the blocker behind the panel, this one is kept in a field because the popup
        // switches it on and off.
        info->dark = Kit::Blocker(*info, 0.3f);
        info->dark->SetActive(false);
        // This calls the function above, not the class constructor. The viewer is stored as a
        // template and is not created along with the popup.
        info->cardView = CardView();
        return info;
    });
}

}  // namespace cards
}  // namespace morvane

// The grand prix popup: the cheering line and the period, the class badge with its gauge, the charm row,
// the deck kind tabs over the grand-prix deck panels, and the information, ranking and close buttons.
#include "outgame/cards/CardDeckGP.h"
#include "outgame/cards/CardsLayout.h"
#include "outgame/events/GrandPrix.h"
#include "ui/kit/Kit.h"

namespace morvane {
namespace {

// As tall as the deck panels need, within the portrait screen.
constexpr platform::Vec2 kPanelSize{1040, 1900};
constexpr TextStyle kLeft{Theme::kFontSmall, Theme::kInk, platform::TextAnchor::MiddleLeft};

// Adds a labelled button with small text and ties its click to a handler without arguments. The
// text is found by the child name "Label"; if there is none, the font size is left alone.
template <class B>
platform::Button* Small(platform::SceneObject& parent, const char* name, const char* label,
                        platform::RectData rect, GrandPrix& popup, void (B::*handler)(),
                        Kit::ButtonStyle style = Kit::ButtonStyle::Primary) {
    platform::Button* button = Kit::LabelledButton(parent, name, label, rect, style);
    if (auto* text = dynamic_cast<platform::Text*>(button->Find("Label"))) text->fontSize = Theme::kFontSmall;
    Kit::OnClick(*button, popup, handler);
    return button;
}

}  // namespace

// The function in the template builds the whole tree under the given parent and stores the parts
// that GrandPrix updates later in its fields. Most texts start empty, since SetGrandPrixInfo and
// OnFrame fill them.
platform::Template GrandPrix::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* gp = Kit::Root<GrandPrix>(parent, "GrandPrix");
        Kit::Blocker(*gp);
        platform::SceneObject* body =
            Kit::TitledPanel(*gp, "Panel", Kit::Centered(0, 0, kPanelSize), "グランプリ").body;
        // Entry i belongs to class i + 1, so the order matters: SetGrandPrixInfo looks up class 4
        // at index 3. The number of entries matches kClassCount.
        gp->spClasses = {{{{0.6f, 0.6f, 0.65f, 1}, "ビギナー"},
                          {{0.75f, 0.5f, 0.3f, 1}, "ブロンズ"},
                          {{0.7f, 0.72f, 0.78f, 1}, "シルバー"},
                          {{0.95f, 0.75f, 0.2f, 1}, "ゴールド"},
                          {{0.55f, 0.8f, 0.9f, 1}, "プラチナ"}}};

        // The rows are stacked by hand as height and offset: 60 at 0, 100 at 60, 160 at 170, 150
        // at 340, 100 at 500, and the deck panels from 610. Making one row taller means moving all
        // those below it.
        gp->txtTitle = Kit::Label(*body, "Title", "", Kit::Top(60), {Theme::kFontBody, Theme::kAccent});
        // Has to be a markup label, as SetGrandPrixInfo writes colour tags into it.
        gp->txtDetails = Kit::MarkupLabel(*body, "Details", "", Kit::Top(100, 60), kLeft);

        // The class: its badge and name, and the gauge to the next class.
        auto* classPanel = Kit::Panel(*body, "Class", Kit::Top(160, 170), ThemePicture::Slot);
        gp->gpClass.imgIcon = Kit::Node<platform::Image>(*classPanel, "ClassIcon",
                                                         Kit::Anchored({0, 0.5f}, {25, 0}, {120, 120}));
        gp->gpClass.imgIcon->raycastTarget = false;
        gp->gpClass.imgTxt = Kit::Label(*classPanel, "ClassName", "", Kit::Inset(180, 80, 30, 10),
                                        {Theme::kFontTitle, Theme::kInk, platform::TextAnchor::MiddleLeft});
        // Holds the track, the gauge and the numbers, so that SetGrandPrixInfo can hide them
        // together for class 1.
        gp->goExp = Kit::Node(*classPanel, "Exp", Kit::Inset(180, 10, 30, 90));
        auto* track = Kit::Node<platform::Image>(*gp->goExp, "Track", Kit::Inset(0, 20, 250, 20));
        track->SetColor({0.85f, 0.8f, 0.83f, 1});
        track->raycastTarget = false;
        // Lies over the whole track, so a fill amount of 1 covers it exactly and 0.25 covers a
        // quarter.
        gp->imgExpGauge = Kit::Node<platform::Image>(*track, "Gauge", Kit::Fill());
        gp->imgExpGauge->SetColor(Theme::kAccent);
        // SetFillAmount takes effect on an image of the Filled type.
        gp->imgExpGauge->type = platform::Image::Type::Filled;
        gp->imgExpGauge->raycastTarget = false;
        gp->txtExp = Kit::Label(*gp->goExp, "ExpText", "", Kit::Fill(),
                                {Theme::kFontSmall, Theme::kInk, platform::TextAnchor::MiddleRight});

        // The charm.
        auto* charm = Kit::Panel(*body, "Charm", Kit::Top(150, 340), ThemePicture::Slot);
        Kit::Label(*charm, "CharmName", "難攻不落のお守り", Kit::Inset(30, 80, 300, 10), kLeft);
        Kit::Label(*charm, "CharmCountCaption", "所持数", Kit::Inset(30, 10, 700, 80), kLeft);
        gp->txtItemCnt = Kit::Label(*charm, "CharmCount", "0", Kit::Inset(150, 10, 500, 80), kLeft);
        // OnFrame shows this only while charm time is left, when ShowButtons hides both buttons of
        // the row.
        gp->txtImteUseTime =
            Kit::Label(*charm, "CharmTime", "", Kit::Inset(330, 10, 300, 80),
                       {Theme::kFontSmall, Theme::kWarning, platform::TextAnchor::MiddleLeft});
        gp->btnUseItem = Small(*charm, "UseItem", "使う", Kit::Anchored({1, 0.5f}, {-30, 0}, {240, 110}), *gp,
                               &GrandPrix::OnUseItem);
        // Both buttons show at once when no charm is held and none is running, so they need places
        // of their own: offsets 260 apart at a width of 240 leave a gap of 20.
        gp->btnExchange =
            Small(*charm, "Exchange", "交換所へ", Kit::Anchored({1, 0.5f}, {-290, 0}, {240, 110}), *gp,
                  &GrandPrix::OnExchange, Kit::ButtonStyle::Secondary);

        // The deck played in the grand prix: the kind tabs over one panel per kind.
        auto* deck = Kit::Node(*body, "Deck", Kit::Top(100, 500));
        Kit::Label(*deck, "DeckCaption", "グランプリで使うデッキ", Kit::Inset(10, 0, 560, 0), kLeft);
        // The order follows DeckType, normal then sec, because ShowDeck uses the same index for
        // btnDeckType.
        const std::pair<const char*, const char*> kinds[] = {{"DeckNormal", "通常デッキ"},
                                                             {"DeckExtra", "エクストラデッキ"}};
        for (int kind = 0; kind < 2; ++kind) {
            // The offsets come to -290 and 0; at a width of 280 the tabs stand 10 apart.
            gp->btnDeckType[kind] =
                Kit::LabelledButton(*deck, kinds[kind].first, kinds[kind].second,
                                    Kit::Anchored({1, 0.5f}, {-290.0f + kind * 290.0f, 0}, {280, 100}),
                                    Kit::ButtonStyle::Secondary);
            if (auto* text = dynamic_cast<platform::Text*>(gp->btnDeckType[kind]->Find("Label")))
                text->fontSize = Theme::kFontCaption;
            const bool isNormal = kind == normal;
            // OnChangeDeckType takes an argument, so it cannot go through Small like the other
            // handlers. The lambda copies isNormal, since each tab needs its own value after the
            // loop ends.
            gp->btnDeckType[kind]->onClick.AddListener(platform::Guard(
                gp->RefAs<GrandPrix>(), [isNormal](GrandPrix& self) { self.OnChangeDeckType(isNormal); }));
        }
        // The panels' rows are as wide as the screen's: they reach into the body's margins.
        platform::RectData decksRect = Kit::Top(cards::kDeckGPHeight, 610);
        // Adds one kPad of width on either side of the body.
        decksRect.sizeDelta.x = 2 * Theme::kPad;
        auto* decks = Kit::Node(*body, "Decks", decksRect);
        // Both panels are built up front in the same place. ShowDeck hides one before filling the
        // other, so they don't show on top of each other.
        gp->deckNormal = platform::Instantiate<CardDeckGP>(CardDeckGP::Layout(true), decks);
        gp->deckSec = platform::Instantiate<CardDeckGP>(CardDeckGP::Layout(false), decks);

        // The buttons along the bottom.
        const float y = Theme::kButtonSize.y / 2;
        // The three bottom buttons are centred at -300, 0 and 300; at a width of 270 they stand 30
        // apart.
        Small(*body, "Information", "イベント情報", Kit::Anchored({0.5f, 0}, {-300, y}, {270, 110}), *gp,
              &GrandPrix::OnGrandPrixInfo, Kit::ButtonStyle::Secondary);
        Small(*body, "Ranking", "ランキング", Kit::Anchored({0.5f, 0}, {0, y}, {270, 110}), *gp,
              &GrandPrix::OnRanking, Kit::ButtonStyle::Secondary);
        // Tied to OnClose, which plays the button sound and then calls Close, where a changed deck
        // is sent.
        Small(*body, "Close", "閉じる", Kit::Anchored({0.5f, 0}, {300, y}, {270, 110}), *gp,
              &GrandPrix::OnClose, Kit::ButtonStyle::Secondary);
        return gp;
    });
}

}  // namespace morvane

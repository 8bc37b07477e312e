// The card get popup: rows of received cards (one large row, or a scrolling list), the skip and close
// buttons and the mask over the rows while they play.
#include "outgame/cards/CardGet.h"
#include "outgame/cards/CardsLayout.h"
#include "platform/ui/Image.h"
#include "ui/popup/CardEvolution.h"
#include "ui/widgets/Common_Card.h"

namespace morvane {
namespace {

// Height of a list row; the pitch of 245 leaves a gap of 15 between rows of 230.
constexpr float kRowHeight = 230;
constexpr float kRowPitch = 245;

// A row: the picture at the left (or on top for the large row), the level, the bonus and the bar.
platform::Template Row(bool large) {
    // The flag is captured by value because the builder runs when a row is instantiated, after
    // this function has returned.
    return platform::Template([large](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* row = Kit::Node<CardGetItem>(parent, "CardGetItem", large ? Kit::Fill() : Kit::Top(kRowHeight));
        Kit::Panel(*row, "Back", Kit::Fill(), ThemePicture::Slot);
        const platform::Vec2 cardSize = large ? platform::Vec2{420, 560} : platform::Vec2{150, 200};
        auto* cardNode = Kit::Node(*row, "Card",
                                   large ? Kit::Anchored({0.5f, 1}, {0, -30}, cardSize)
                                         : Kit::Anchored({0, 0.5f}, {20, 0}, cardSize));
        // The picture size follows the row: middle for the large one, small in a list.
        // CardGet::Show preloads the evolved card in both sizes, so either layout finds its
        // picture when the row evolves.
        row->instanceCard = platform::Instantiate<Common_Card>(
            Common_Card::Standard(large ? Common_Card_Base::card_middle : Common_Card_Base::card_small),
            cardNode);
        row->goNew = Kit::Badge(*cardNode, "goNew", "NEW", Kit::Anchored({0, 1}, {-6, 6}, {96, 48})).badge;
        // Texts and bar: right of the picture, or under it.
        auto* info =
            Kit::Node(*row, "Info",
                      large ? Kit::Anchored({0.5f, 0}, {0, 30}, {700, 220}) : Kit::Inset(200, 20, 30, 20));
        row->lv_txt = Kit::Label(*info, "lv_txt", "Lv", Kit::Anchored({0, 1}, {0, 0}, {70, 70}),
                                 {Theme::kFontSmall, Theme::kInkMuted, platform::TextAnchor::MiddleLeft});
        row->lv_num = Kit::Label(*info, "lv_num", "", Kit::Anchored({0, 1}, {70, 0}, {300, 70}),
                                 {Theme::kFontTitle, Theme::kInk, platform::TextAnchor::MiddleLeft});
        // Shares the left edge with the level texts. UpdateObjects shows either this badge or the
        // texts, so they do not overlap on screen.
        row->lv_max = Kit::Badge(*info, "lv_max", "MAX", Kit::Anchored({0, 1}, {0, -6}, {140, 58})).badge;
        Kit::Label(*info, "sp_caption", "ボーナス", Kit::Anchored({1, 1}, {-200, 0}, {160, 70}),
                   Theme::Caption());
        row->sp_num = Kit::Label(*info, "sp_num", "", Kit::Anchored({1, 1}, {0, 0}, {200, 70}),
                                 {Theme::kFontBody, Theme::kAccent, platform::TextAnchor::MiddleRight});
        // The bar is the dark track and imgExp the gold fill stretched over it. Neither takes part
        // in hit tests.
        auto* bar = Kit::Node<platform::Image>(
            *info, "Bar", Kit::Anchored({0, 0.5f}, {0, -20}, {large ? 700.0f : 600.0f, 28}));
        bar->SetColor(Theme::kInkMuted);
        bar->raycastTarget = false;
        row->imgExp = Kit::Node<platform::Image>(*bar, "imgExp", Kit::Fill());
        // The Filled type is what makes SetFillAmount cut the picture; the rectangle itself keeps
        // its full width.
        row->imgExp->type = platform::Image::Type::Filled;
        row->imgExp->SetColor(Theme::kGold);
        row->imgExp->raycastTarget = false;
        row->goLevelUp =
            Kit::Badge(*info, "goLevelUp", "LEVEL UP!", Kit::Anchored({0.5f, 0}, {0, 0}, {260, 56})).badge;
        // Starts hidden; the row's routine switches it on at each level reached and off at the
        // end.
        row->goLevelUp->SetActive(false);
        return row;
    });
}

}  // namespace

// The caller has to pass the flag that fits its list: the single layout has no pitch, so several
// rows built with it would all fill the same area.
platform::Template CardGet::Layout(bool several) {
    return platform::Template([several](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* popup = cards::Dialog<CardGet>(parent, "CardGet", "カード獲得",
                                             {1000, several ? 1600.0f : 1250.0f}, body);
        auto* area = Kit::Node(*body, "Rows", Kit::Inset(0, 190, 0, 0));
        if (several) {
            popup->content = Kit::List(*area, "List", Kit::Fill()).content;
            // A pitch above 0 tells CardGet::Show to place the rows itself and to grow the content
            // with them. In the other layout it stays 0 and the one row keeps its stretched
            // rectangle.
            popup->rowPitch = kRowPitch;
        } else {
            popup->content = area;
        }
        // Large rows belong to the single layout, hence the negation.
        popup->itemTemplate = Row(!several);
        popup->informationTemplate = cards::CardInformation();
        popup->evolutionTemplate = CardEvolution::Layout();
        // Over the rows only, so skip stays within reach.
        auto* mask = Kit::Node<platform::Image>(*body, "masking", Kit::Inset(0, 190, 0, 0));
        // Alpha 0 keeps the rows visible underneath. The mask has the same inset as the rows and
        // is switched off by Reveal once everything has played.
        mask->SetColor({1, 1, 1, 0});
        popup->masking = mask;
        cards::Action(*body, "Skip", "スキップ", Kit::Anchored({0.5f, 0}, {-200, 40}, Theme::kButtonSize),
                      *popup, &CardGet::OnSkip, Kit::ButtonStyle::Secondary);
        // Kept in a member because Show hides the button and Reveal brings it back at the end;
        // skip needs no such handle.
        popup->btn_close =
            cards::Action(*body, "Close", "閉じる", Kit::Anchored({0.5f, 0}, {200, 40}, Theme::kButtonSize),
                          *popup, &CardGet::OnClose);
        return popup;
    });
}

}  // namespace morvane

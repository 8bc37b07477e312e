// The first result screen of an Old Maid match: a titled panel with the four placing panels, the rank and
// its experience bar, the experience and coins gained with their bonus marks, the reward rows, and the
// next button below.
#include "babanuki/views/Result1.h"
#include "match/result/Result1Item.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "ui/content/LocalContent.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/Common_Card.h"
#include "ui/widgets/SyougouUI.h"

namespace morvane::babanuki {

namespace {

// A bonus mark: a small badge, hidden until the presentation reaches it.
platform::SceneObject* Mark(platform::SceneObject& parent, const std::string& name, const std::string& text,
                            float x) {
    // x counts from the parent's centre. Callers place marks 95 apart, which leaves a gap of 7
    // between badges 88 wide.
    platform::Image* badge = Kit::Badge(parent, name, text, Kit::Centered(x, 0, 88, 52)).badge;
    badge->SetActive(false);
    return badge;
}

// The heart marks x2 to x6 share one place: a result has one heart factor.
Result1::HeartMarks Hearts(platform::SceneObject& parent, const std::string& prefix, float x) {
    Result1::HeartMarks marks{};
    // Slot i holds factor i + 2, the same mapping HeartMark uses to look a mark up, so the two
    // have to change together.
    for (int i = 0; i < Result1::kHeartMarks; ++i) {
        const std::string factor = "x" + std::to_string(i + 2);
        marks[static_cast<size_t>(i)] = Mark(parent, prefix + factor, "♥" + factor, x);
    }
    return marks;
}

Result1_member* Member(platform::SceneObject& body, int i) {
    // The panels stand at y 470, 320, 170 and 20, a step of 150 for a height of 130. The x of 0 is
    // the resting place OnFrame eases back to after Show has moved the panel aside, so another x
    // here would be lost.
    auto* member = Kit::Node<Result1_member>(body, "member" + std::to_string(i),
                                             Kit::Centered(0, 470 - 150.0f * i, 860, 130));
    member->panel = Kit::Panel(*member, "panel", Kit::Fill());
    // Shares its centre with text_rank, since Init shows one or the other. No place pictures are
    // assigned in this layout, and while they are unset Init falls back to the number.
    member->icon_ranking = Kit::Picture(*member, "icon_ranking", nullptr, Kit::Centered(-360, 0, 110, 110));
    member->icon_ranking->SetActive(false);
    member->text_rank = Kit::Label(*member, "text_rank", "", Kit::Centered(-360, 0, 130, 110),
                                   {Theme::kFontTitle, Theme::kInk});
    // Init switches this node as a whole, which takes the face inside it along.
    member->node_icon_face = Kit::Node(*member, "node_icon_face", Kit::Centered(-220, 0, 100, 100));
    member->icon_face = Kit::Picture(*member->node_icon_face, "icon_face", nullptr, Kit::Fill());
    // Across the 860-wide panel the face ends at -170, the name runs from -150 to 170, the card
    // from 190 to 270 and the friend marks from 285 to 415, with the edge at 430. Widening one of
    // them means moving its neighbours.
    member->text_name = Kit::Label(*member, "text_name", "", Kit::Centered(10, 16, 320, 70));
    auto* node = Kit::Node(*member, "node_syogo", Kit::Centered(10, -38, 200, 40));
    // The title is built at the same 200 by 40 as the node that holds it; change both sizes
    // together.
    member->instance_syogo = platform::Instantiate<SyougouUI>(SyougouUI::Standard({200, 40}), node);
    member->instance_syogo->SetActive(false);
    auto* card = Kit::Node(*member, "node_card", Kit::Centered(230, 0, 80, 112));
    member->instance_card =
        platform::Instantiate<Common_Card>(Common_Card::Standard(Common_Card_Base::card_small), card);
    member->btn_friend_on = Kit::LabelledButton(*member, "btn_friend_on", "申請",
                                                Kit::Centered(350, 0, 130, 80), Kit::ButtonStyle::Secondary);
    // Bound to this member, so each panel's button applies to the player that its own Init stored.
    Kit::OnClick(*member->btn_friend_on, *member, &Result1_member::OnButtonFriend);
    member->btn_friend_off =
        Kit::Badge(*member, "btn_friend_off", "申請中", Kit::Centered(350, 0, 130, 60)).badge;
    member->btn_friend_req =
        Kit::Badge(*member, "btn_friend_req", "申請あり", Kit::Centered(350, 0, 130, 60)).badge;
    // The three share one spot and start hidden, so none shows before Init passes on the friend
    // state. The cast gives the braced list a single pointer type, which the loop needs to deduce
    // it.
    for (platform::SceneObject* mark : {static_cast<platform::SceneObject*>(member->btn_friend_on),
                                        member->btn_friend_off, member->btn_friend_req})
        mark->SetActive(false);
    return member;
}

// A gain: its caption, its number and the row of its bonus marks.
platform::Text* Gain(platform::SceneObject& body, const std::string& name, const std::string& caption,
                     float y, platform::Color colour, platform::SceneObject*& marks) {
    // The caption ends at -230, the number runs from -220 to 40, and the first mark starts at 66,
    // so the three parts of the row do not overlap.
    Kit::Label(body, "label_" + name, caption, Kit::Centered(-330, y, 200, 80));
    platform::Text* number = Kit::Label(body, "number_get_" + name, "", Kit::Centered(-90, y, 260, 80),
                                        {Theme::kFontTitle, colour});
    // Handed back through the reference parameter. The node has no size and sits at the body's
    // centre line, so mark positions read as body positions. Show turns off all its children, so
    // only marks belong under it.
    marks = Kit::Node(body, "node_icon_result_" + name, Kit::Centered(0, y, 0, 0));
    return number;
}

platform::Template ItemRow() {
    // The function runs once per Instantiate, so each reward row that FillItems adds is an object
    // of its own.
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* row = Kit::Node<Result1Item>(parent, "Result1Item", Kit::Centered(0, 0, 110, 110));
        row->icon = Kit::Picture(*row, "icon", nullptr, Kit::Inset(8, 8, 8, 8));
        row->text_count = Kit::Label(*row, "text_count", "", Kit::Bottom(40), Theme::Small());
        return row;
    });
}

}  // namespace

// Builds the tree and wires the fields but puts in no match data; Show has to run before the
// screen has anything to present.
platform::Template Result1::Standard() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* screen = Kit::Root<Result1>(parent, "Result1");
        Kit::Blocker(*screen, 0.7f);
        const Kit::TitledPanelParts panel =
            Kit::TitledPanel(*screen, "Panel", Kit::Centered(0, 60, 960, 1500), "結果");
        platform::SceneObject& body = *panel.body;
        // Slot i is a position in the placing order, not a seat: Show decides which player goes
        // into it.
        for (int i = 0; i < 4; ++i) screen->members[i] = Member(body, i);

        screen->number_rank = Kit::Label(body, "number_rank", "", Kit::Centered(-250, -170, 360, 80));
        screen->text_exp_bar = Kit::Label(body, "text_exp_bar", "", Kit::Centered(250, -170, 360, 80));
        // Left active here, like the next button; Show hides both before it activates the screen.
        screen->fx_rankup =
            Kit::Badge(body, "fx_rankup", "ランクアップ！", Kit::Centered(0, -170, 240, 60)).badge;
        auto* bar = Kit::Panel(body, "bar", Kit::Centered(0, -260, 820, 56));
        screen->image_exp_bar = Kit::Node<platform::Image>(*bar, "image_exp_bar", Kit::Inset(8, 8, 8, 8));
        screen->image_exp_bar->SetColor(Theme::kAccent);
        // UpdateObjects drives this image with a fill amount from 0 to 1, so it has to be of the
        // filled type; filled horizontally, 0.5 covers half the bar's width.
        screen->image_exp_bar->type = platform::Image::Type::Filled;
        screen->image_exp_bar->fillMethod = platform::Image::FillMethod::Horizontal;
        screen->image_exp_bar->raycastTarget = false;

        // Gain sets node_icon_result_exp, which the marks below dereference, so it has to run
        // before them. The coin row depends on the same order.
        screen->number_get_exp =
            Gain(body, "exp", "経験値", -360, Theme::kAccent, screen->node_icon_result_exp);
        screen->icon_result_exp_goldpass =
            Mark(*screen->node_icon_result_exp, "icon_result_exp_goldpass", "GP", 110);
        screen->icon_result_exp_bonustime =
            Mark(*screen->node_icon_result_exp, "icon_result_exp_bonustime", "時間", 205);
        screen->icon_result_exp_heart = Hearts(*screen->node_icon_result_exp, "icon_result_exp_heart_", 300);

        screen->number_get_coin =
            Gain(body, "coin", "コイン", -460, Theme::kGold, screen->node_icon_result_coin);
        platform::SceneObject& coin = *screen->node_icon_result_coin;
        screen->icon_result_coin_honnin = Mark(coin, "icon_result_coin_honnin", "本人", 110);
        screen->icon_result_coin_friend = Mark(coin, "icon_result_coin_friend", "友達", 205);
        screen->icon_result_coin_heart = Hearts(coin, "icon_result_coin_heart_", 300);
        // The three ticket marks can share one place because Present picks at most one of them
        // from coinTicketFactor.
        screen->icon_result_coin_x2 = Mark(coin, "icon_result_coin_x2", "x2", 395);
        screen->icon_result_coin_x3 = Mark(coin, "icon_result_coin_x3", "x3", 395);
        screen->icon_result_coin_x10 = Mark(coin, "icon_result_coin_x10", "x10", 395);

        // Parent of the caption, the rows and the item marks, so FillItems can hide the whole
        // section when there is no reward.
        screen->obj_get_item = Kit::Node(body, "obj_get_item", Kit::Centered(0, -590, 860, 130));
        Kit::Label(*screen->obj_get_item, "label_item", "報酬", Kit::Centered(-330, 0, 200, 80));
        auto* row = Kit::Node<platform::HorizontalLayoutGroup>(*screen->obj_get_item, "items",
                                                               Kit::Centered(40, 0, 500, 120));
        row->spacing = Theme::kGap;
        row->childAlignment = platform::TextAnchor::MiddleLeft;
        // Neither controlling nor expanding the children keeps each row at its own 110 by 110 and
        // packs them from the left, instead of stretching them over the 500 width.
        row->childControlWidth = row->childControlHeight = false;
        row->childForceExpandWidth = row->childForceExpandHeight = false;
        screen->items = row;
        screen->node_icon_result_item =
            Kit::Node(*screen->obj_get_item, "node_icon_result_item", Kit::Fill());
        // At 380 the mark spans 336 to 424, to the right of the reward rows' area, which ends at
        // 290.
        screen->icon_result_item_heart =
            Hearts(*screen->node_icon_result_item, "icon_result_item_heart_", 380);
        // FillItems adds no rows unless both this template and items are set.
        screen->templateItem = ItemRow();

        screen->se_kansei = {LocalContent::LoadClip("Sound/se_result_cheer"), 1.0f, false};
        screen->se_panel = {LocalContent::LoadClip("Sound/se_result_panel"), 1.0f, false};
        // A child of the screen, not of the panel body, since it lies below the panel, whose lower
        // edge is at -690.
        screen->btn_next =
            Kit::LabelledButton(*screen, "btn_next", "次へ", Kit::Centered(0, -820, Theme::kButtonSize));
        Kit::OnClick(*screen->btn_next, *screen, &Result1::OnNext);
        return screen;
    });
}

}  // namespace morvane::babanuki

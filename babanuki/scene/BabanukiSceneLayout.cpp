/*
 * Builds the object tree of the Old Maid table in code: a world-space part seen through an
 * orthographic camera (the hands, the field and the stock's place) and a canvas part laid over it
 * (plates, buttons, cut-ins, roulettes, popups). BuildBabanukiScene is the entry; it makes the
 * camera, sounds and shared sprites, then the scene object, then the table, and last the overlay,
 * which writes into the deck view and so needs the table first. The builders hand over their work
 * by storing plain pointers in the public fields of the scene and its views. The introduction, the
 * start roulette and the result screens are only stored as templates here. Canvas places are laid
 * out for a screen of 1080 by 1920 units.
 */
#include "babanuki/scene/BabanukiSceneLayout.h"

#include <string>

#include "babanuki/model/Game.h"
#include "babanuki/scene/BabanukiScene.h"
#include "babanuki/scene/IngameAssets.h"
#include "babanuki/scene/IngameSound.h"
#include "babanuki/views/DeckView.h"
#include "babanuki/views/FieldDeck.h"
#include "babanuki/views/FxCyalume.h"
#include "babanuki/views/FxView.h"
#include "babanuki/views/IntroductionView.h"
#include "babanuki/views/MemberInfoView.h"
#include "babanuki/views/NavigationView.h"
#include "babanuki/views/OtherDeckView.h"
#include "babanuki/views/PlayerDeckView.h"
#include "babanuki/views/Result1.h"
#include "babanuki/views/RouletteView.h"
#include "babanuki/views/TimerView.h"
#include "babanuki/views/UIGroup.h"
#include "match/ingame/ShutampSelect.h"
#include "match/result/Result2.h"
#include "match/result/Result_gp.h"
#include "platform/anim/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"
#include "ui/content/LocalContent.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Common_Card.h"
#include "ui/widgets/Indicator.h"
#include "ui/widgets/SceneChanger.h"
#include "ui/widgets/SyougouUI.h"

namespace morvane::babanuki {

namespace {

using platform::Color;
using platform::Vec2;

constexpr Color kPanel{0.08f, 0.1f, 0.16f, 0.78f};
constexpr Color kButton{0.95f, 0.55f, 0.2f, 1};
constexpr Color kWhite{1, 1, 1, 1};

// Anchors and pivot all sit at the centre, so position is the offset of the node's centre from its
// parent's centre and size is taken as it stands, not stretched with the parent. The coordinates
// below rely on this: y grows upwards, and a child at {0, 0} is centred in its parent.
template <class T>
T* Place(platform::SceneObject* parent, const std::string& name, Vec2 position, Vec2 size) {
    T* node = parent->AddChild<T>(name);
    node->Rect().anchorMin = node->Rect().anchorMax = node->Rect().pivot = {0.5f, 0.5f};
    node->Rect().anchoredPosition = position;
    node->Rect().sizeDelta = size;
    return node;
}

platform::Image* Panel(platform::SceneObject* parent, const std::string& name, Vec2 position, Vec2 size,
                       Color colour) {
    auto* image = Place<platform::Image>(parent, name, position, size);
    image->SetColor(colour);
    return image;
}

// Text does not take part in hit tests, so a caption lying over a button or toggle leaves the tap
// to the control below it. Rich text is left at its default; callers that show player names switch
// it off themselves.
platform::Text* Label(platform::SceneObject* parent, const std::string& name, const std::string& text,
                      Vec2 position, Vec2 size, int fontSize, Color colour = kWhite) {
    auto* label = Place<platform::Text>(parent, name, position, size);
    label->SetText(text);
    label->fontSize = fontSize;
    label->alignment = platform::TextAnchor::MiddleCenter;
    label->SetColor(colour);
    label->raycastTarget = false;
    return label;
}

// The button itself is only the tap area; the picture and the caption are children of the same
// size, so hiding the button hides them too. No listener is attached here: the button is reached
// through the UIGroup field it is stored in.
platform::Button* ActionButton(platform::SceneObject* parent, const std::string& name,
                               const std::string& text, Vec2 position) {
    auto* button = Place<platform::Button>(parent, name, position, {180, 100});
    Panel(button, "Back", {0, 0}, {180, 100}, kButton);
    Label(button, "Text", text, {0, 0}, {180, 100}, 34);
    return button;
}

// The "On" panel is 132 by 72 inside a back of 140 by 80, which leaves a dark rim of 4 units on
// each side. It goes to the toggle as its state graphic, and the caption is added after it so that
// the text stays readable on top.
platform::Toggle* ToggleButton(platform::SceneObject* parent, const std::string& name,
                               const std::string& text, Vec2 position) {
    auto* toggle = Place<platform::Toggle>(parent, name, position, {140, 80});
    Panel(toggle, "Back", {0, 0}, {140, 80}, kPanel);
    auto* on = Panel(toggle, "On", {0, 0}, {132, 72}, {0.3f, 0.65f, 0.35f, 1});
    toggle->graphic = on->RefAs<platform::Graphic>();
    Label(toggle, "Text", text, {0, 0}, {140, 80}, 28);
    return toggle;
}

// One hand's placing: rotation turns the whole hand about z, scale becomes the size of its cards,
// and angle is passed on to the layout of the cards within the hand.
struct HandPlace {
    Vec3 position;
    float rotation;
    float scale;
    float angle;
};
// The packaged sounds of the table.
struct TableSound {
    // A pointer to the member, so that one loop over the table can fill the matching field of the
    // IngameSound object.
    SoundClip IngameSound::*field;
    const char* clip;
    float volume;
};
// These sounds are stored with a loop flag of false by the loop that reads this table. A looping
// sound needs its own assignment, as seCountUp has.
constexpr TableSound kTableSounds[] = {
    {&IngameSound::se_dealcard, "Sound/se_card_deal", 0.8f},
    {&IngameSound::se_dropcard, "Sound/se_card_drop", 1.0f},
    {&IngameSound::se_fx_agari, "Sound/se_oldmaid_agari", 1.0f},
    {&IngameSound::se_fx_lose, "Sound/se_oldmaid_lose", 1.0f},
    {&IngameSound::se_fx_take_joker, "Sound/se_oldmaid_take_joker", 1.0f},
    {&IngameSound::se_fx_give_joker, "Sound/se_oldmaid_give_joker", 1.0f},
    {&IngameSound::se_fx_jokerGlasses, "Sound/se_oldmaid_joker_glasses", 1.0f},
    {&IngameSound::se_fx_shuffle, "Sound/se_oldmaid_shuffle", 1.0f},
    {&IngameSound::se_shuffle_hit, "Sound/se_shuffle_hit", 1.0f},
    {&IngameSound::se_shuffle_miss, "Sound/se_shuffle_miss", 1.0f},
};

// Position 0 is the local seat at the bottom; the following seats sit right, across and left.
constexpr HandPlace kHands[4] = {
    {{0, -0.23f, 0}, 0, 0.7f, 2.5f},
    {{0.225f, 0.03f, 0}, 90, 0.45f, 0},
    {{0, 0.3f, 0}, 180, 0.45f, 2.5f},
    {{-0.225f, 0.03f, 0}, -90, 0.45f, 0},
};
// The seat plates by position, in canvas units from the centre.
constexpr Vec2 kPlates[4] = {{-380, -630}, {380, 360}, {230, 760}, {-380, 360}};

// Builds the world-space half. Depth is set by z: the camera stands at z -10, so a smaller z is
// nearer to the viewer. From back to front that gives the stock at 0.3, the field at 0.2, the
// hands at 0, the dark sheet at -0.02 and the loupe at -0.1. Keep this order when moving anything,
// or the sheet and the loupe end up behind the cards.
void BuildTable(platform::SceneObject& root, BabanukiScene& scene,
                std::shared_ptr<const TrumpCard::Pictures> pictures, platform::Camera* camera) {
    auto* deck = root.AddChild<DeckView>("DeckView");
    deck->pictures = std::move(pictures);
    deck->camera = camera;
    for (int32_t p = 0; p < 4; ++p) {
        // The cast gives both branches of the conditional a common type; the two view classes are
        // different pointer types and would not compile without it.
        DeckLayout* hand = p == 0 ? static_cast<DeckLayout*>(deck->AddChild<PlayerDeckView>("PlayerDeckView"))
                                  : deck->AddChild<OtherDeckView>("OtherDeckView" + std::to_string(p));
        hand->SetLocalPosition(kHands[p].position);
        hand->SetLocalRotation({0, 0, kHands[p].rotation});
        hand->card_scale = kHands[p].scale;
        hand->card_offset_x = 0.05f;
        hand->angle = kHands[p].angle;
        // False for the local hand at position 0 only.
        hand->ura = p != 0;
        hand->scaleSelect = 0.7f;
        hand->selected_offset = 0.03f;
        deck->views[p] = hand;
    }
    deck->field = deck->AddChild<FieldDeck>("FieldDeck");
    deck->field->SetLocalPosition({0, 0.02f, 0.2f});
    deck->positionStock = {0, 0.02f, 0.3f};
    auto* dark = deck->AddChild<platform::MeshObject>("dark");
    dark->mesh = platform::Mesh::Quad({1.0f, 1.2f});
    dark->material = std::make_shared<platform::Material>();
    dark->SetLocalPosition({0, 0, -0.02f});
    deck->dark = dark;
    auto* loupe = deck->AddChild<platform::MeshObject>("loupe");
    loupe->mesh = platform::Mesh::Quad({0.06f, 0.06f});
    // A material of its own, so the colour set next does not tint the dark sheet.
    loupe->material = std::make_shared<platform::Material>();
    loupe->material->SetColor("_Color", {1, 0.85f, 0.2f, 1});
    loupe->SetLocalPosition({0.2f, 0.2f, -0.1f});
    deck->loupe = loupe;
    scene.deckView = deck;
}

// A shake: one swing each way about the holder, back upright after 0.6 s.
std::shared_ptr<const platform::AnimationClip> CyalumeShakeClip() {
    // Built on the first call and then shared by the sticks of all the plates. The last key
    // returns to 0 degrees, so the change to the idle state does not make the stick jump.
    static const auto clip = [] {
        auto c = std::make_shared<platform::AnimationClip>("shake", 0.6f);
        c->Rotation("", {{0, {0, 0, 0}}, {0.15f, {0, 0, 16}}, {0.45f, {0, 0, -16}}, {0.6f, {0, 0, 0}}});
        return c;
    }();
    return clip;
}

// The five glow sticks of a plate fan out from one point above it; each holder turns its stick.
void BuildCyalumes(MemberInfoViewItem& item) {
    auto* node = Place<platform::SceneObject>(&item, "node_cyalume", {0, 56}, {0, 0});
    item.node_cyalume = node;
    for (int i = 0; i < MemberInfoViewItem::kCyalumes; ++i) {
        auto* holder = Place<platform::SceneObject>(node, "holder" + std::to_string(i), {0, 0}, {0, 0});
        auto* stick = Place<FxCyalume>(holder, "FxCyalume", {0, 0}, {0, 0});
        // The holders have no size and all stand on the same point, while the pictures are raised
        // by 50: the glow reaches from y -2 to 102 and the body from 6 to 94. Turning a holder
        // therefore swings the stick about its foot, not about its middle.
        auto* glow = Panel(stick, "glow", {0, 50}, {34, 104}, {1, 1, 1, 0.35f});
        auto* body = Panel(stick, "body", {0, 50}, {14, 88}, kWhite);
        glow->raycastTarget = body->raycastTarget = false;
        stick->Objects = {glow, body};
        stick->colors = kCyalumeColors;  // the panel's colours of the ids
        auto* animator = stick->AddChild<platform::Animator>("Animator");
        animator->AddState("idle", std::make_shared<platform::AnimationClip>("idle", 0.0f));
        animator->AddState("shake", CyalumeShakeClip());
        animator->AddTransition({"", "shake", {{FxCyalume::kShakeTrigger}}});
        // The way back has no trigger condition; it follows when the shake has run through once.
        animator->AddTransition({"shake", "idle", {}, true, 1});
        stick->animator = animator;
        item.fx_cyalumes[i] = stick;
    }
}

// A plate's one-shot effect: a word that pops up over the plate and goes away after 1.5 s.
platform::SceneObject* PlateEffect(MemberInfoViewItem& item, const std::string& name,
                                   const std::string& text) {
    // One clip serves every word on every plate. The word grows from 0.6 to 1.15 in the first 0.15
    // s and settles at 1 by 0.3 s. The active key at 1.5 s is also the clip's length, so keep the
    // two equal when changing the duration.
    static const auto clip = [] {
        auto c = std::make_shared<platform::AnimationClip>("play", 1.5f);
        c->Scale("", {{0, {0.6f, 0.6f, 1}}, {0.15f, {1.15f, 1.15f, 1}}, {0.3f, {1, 1, 1}}});
        c->Active("", {{0, true}, {1.5f, false}});
        return c;
    }();
    auto* fx = Label(&item, name, text, {0, 80}, {300, 56}, 40, {1, 0.9f, 0.4f, 1});
    fx->AddChild<platform::Animator>("Animator")->AddState("play", clip);
    // Starts hidden; the clip hides it again at its end, so each showing has to switch the object
    // on anew.
    fx->SetActive(false);
    return fx;
}

// The place marks of 1st to 4th, the first two in gold.
platform::Template PlaceMark(int32_t place) {
    // The place is captured by value because the template runs later, when the loop variable it
    // came from no longer exists.
    return platform::Template([place](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* mark = Panel(&parent, "FxJunni", {0, 0}, {96, 96},
                           place <= 2 ? Color{1, 0.8f, 0.25f, 0.95f} : Color{0.75f, 0.78f, 0.85f, 0.95f});
        mark->raycastTarget = false;
        Label(mark, "Text", std::to_string(place) + "位", {0, 0}, {96, 96}, 44, {0.2f, 0.12f, 0.1f, 1});
        return mark;
    });
}

// The favourite card's two holders; a tap on the card switches between them. The large one opens towards
// the table's middle.
void BuildCardHolders(MemberInfoViewItem& item, bool bottom) {
    item.node_card = Place<platform::SceneObject>(&item, "node_card", {112, 0}, {64, 90});
    // The sign of the offset depends on the plate's height. The bottom plate at y -630 opens its
    // large card at -400, the side plates at 360 open theirs at 130, and the one across at 760
    // opens at 530. A plate moved to the other half of the screen needs the other sign.
    item.node_card_l =
        Place<platform::SceneObject>(&item, "node_card_l", {60, bottom ? 230.0f : -230.0f}, {64, 90});
    item.node_card_l->SetLocalScale({2.6f, 2.6f, 1});
    // There is a single card object, and it starts in the small holder; the large holder begins
    // without one. Scaled by 2.6, the 64 by 90 area becomes about 166 by 234 units.
    item.instance_card = platform::Instantiate<Common_Card>(
        Common_Card::Standard(Common_Card_Base::card_small), item.node_card);
    // The listeners keep a Ref and look it up on each tap, so a tap that arrives after the plate
    // has gone does nothing instead of using a dangling pointer.
    const auto self = item.RefAs<MemberInfoViewItem>();
    for (platform::SceneObject* holder : {item.node_card, item.node_card_l}) {
        // An invisible surface over the card takes the tap.
        auto* tap = Place<platform::Button>(holder, "btn_card", {0, 0}, {64, 90});
        tap->SetColor({1, 1, 1, 0});
        tap->onClick.AddListener([self] {
            if (auto* plate = self.Get()) plate->OnClickCardSize();
        });
    }
}

// Plates are indexed by table position, not by seat number: members[0] is always the local
// player's plate at the bottom, in the same order as kHands and kPlates.
void BuildPlates(platform::Canvas& canvas, BabanukiScene& scene) {
    auto* view = Place<MemberInfoView>(&canvas, "MemberInfoView", {0, 0}, {1080, 1920});
    for (int32_t p = 0; p < 4; ++p) {
        auto* item = Place<MemberInfoViewItem>(view, "Member" + std::to_string(p), kPlates[p], {300, 110});
        item->panel = Panel(item, "Panel", {0, 0}, {300, 110}, kPanel);
        item->panel->raycastTarget = false;
        item->node_icon = Place<platform::SceneObject>(item, "node_icon", {-108, 0}, {76, 76});
        item->icon_face = Panel(item->node_icon, "icon_face", {0, 0}, {76, 76}, kWhite);
        item->icon_face->raycastTarget = false;
        item->text_name = Label(item, "Name", "", {-2, 30}, {150, 44}, 26);
        // A player's name is shown literally, so markup typed into it cannot change how it looks.
        item->text_name->richText = false;
        item->text_cards = Label(item, "Cards", "", {0, -4}, {140, 40}, 26, {0.8f, 0.85f, 0.95f, 1});
        auto* syogo = Place<platform::SceneObject>(item, "node_syogo", {-2, -36}, {160, 32});
        item->instance_syogo = platform::Instantiate<SyougouUI>(SyougouUI::Standard({160, 32}), syogo);
        BuildCardHolders(*item, p == 0);
        BuildCyalumes(*item);
        item->node_fx_junni = Place<platform::SceneObject>(item, "node_fx_junni", {-108, 0}, {96, 96});
        auto* mark = Panel(item, "ShuffleItem", {-140, 44}, {30, 30}, {0.4f, 0.8f, 1, 1});
        mark->raycastTarget = false;
        item->icon_shuffleItem = mark;
        // The local plate gets none of these words, so the three fields are set for positions 1 to
        // 3 only and code that uses them has to allow for position 0. The wide banners of FxView
        // carry the same three words.
        if (p != 0) {
            item->instance_fx_agari = PlateEffect(*item, "instance_fx_agari", "あがり!");
            item->instance_fx_lose = PlateEffect(*item, "instance_fx_lose", "ババ!");
            item->instance_fx_shuffle = PlateEffect(*item, "instance_fx_shuffle", "シャッフル!");
        }
        auto* bubble = Place<FxShutamp>(item, "FxShutamp", {-108, 120}, {120, 120});
        bubble->shutampIcon = Panel(bubble, "shutampIcon", {0, 0}, {110, 110}, kWhite);
        bubble->shutampIcon->raycastTarget = false;
        item->instance_shutamp = bubble;
        item->isPlayer = p == 0;
        view->members[p] = item;
    }
    auto* marker = Place<platform::Image>(view, "MovableFxTurn", kPlates[0], {280, 120});
    marker->SetColor({1, 0.8f, 0.2f, 0.35f});
    marker->raycastTarget = false;
    // The marker is created after the plates; moving it to the front of the child list draws it
    // behind them, so it shows as a glow around the plate and does not cover the name.
    marker->SetSiblingIndex(0);
    view->movableFxTurn = marker;
    // Places count from 1 and the array from 0, so the mark of 1st place is at index 0.
    for (int32_t place = 1; place <= 4; ++place) view->templateFxJunni[place - 1] = PlaceMark(place);
    scene.memberInfoView = view;
}

// Shared by the shuffle roulette and the one at the start of the game. Plates and labels run
// clockwise from the top: index 0 is top, 1 right, 2 bottom, 3 left. Children are drawn in the
// order they are added, so the disc comes first and the arrow after the plates.
void BuildRoulette(RouletteView& view, const std::string labels[4]) {
    Panel(&view, "Disc", {0, 0}, {520, 520}, {0.08f, 0.1f, 0.16f, 1})->raycastTarget = false;
    const Vec2 at[4] = {{0, 150}, {150, 0}, {0, -150}, {-150, 0}};
    for (int i = 0; i < 4; ++i) {
        auto* plate = Panel(&view, "Plate" + std::to_string(i), at[i], {200, 200}, {1, 0.75f, 0.3f, 0.9f});
        plate->raycastTarget = false;
        view.plate[i] = plate;
        Label(&view, "Label" + std::to_string(i), labels[i], at[i], {250, 80}, 34)->richText = false;
    }
    // The holder is a point at the disc's centre, and the arrow, 180 long and raised by 90, starts
    // there and ends at y 180. Rotating the holder makes the tip travel round the plates; rotating
    // the arrow picture itself would spin it about its middle.
    auto* holder = Place<platform::SceneObject>(&view, "ArrowHolder", {0, 0}, {0, 0});
    Panel(holder, "Arrow", {0, 90}, {24, 180}, {0.95f, 0.2f, 0.3f, 1})->raycastTarget = false;
    view.arrow = holder;
    // Closing: a little swell, then the roulette shrinks away and says so at the end.
    static const auto idle = [] {
        auto c = std::make_shared<platform::AnimationClip>("Idle", 0.0f);
        c->Scale("", {{0, {1, 1, 1}}});
        return c;
    }();
    static const auto out = [] {
        auto c = std::make_shared<platform::AnimationClip>("Out", 0.35f);
        c->Scale("", {{0, {1, 1, 1}}, {0.1f, {1.08f, 1.08f, 1}}, {0.35f, {0, 0, 1}}});
        // The event shares its time with the last scale key and the clip's length. Change all
        // three together, or the end is reported before the roulette has vanished or not at the
        // right moment.
        c->AddEvent(0.35f, RouletteView::kEndEvent);
        return c;
    }();
    auto* animator = view.AddChild<platform::Animator>("Animator");
    animator->AddState("Idle", idle);
    animator->AddState("Out", out);
    animator->AddTransition({"", "Out", {{RouletteView::kOutTrigger}}});
    view.animator = animator;
}

// Builds the canvas half. The order of creation is also the drawing order, from the plates at the
// back to popup_node at the front, so a new element belongs at the point that matches its layer.
// scene.deckView must already be set, because the loupe's text is stored there.
void BuildOverlay(platform::Canvas& canvas, BabanukiScene& scene) {
    BuildPlates(canvas, scene);

    // The hint window sits between the pairs thrown and the local hand, clear of the side hands.
    auto* nav = Place<NavigationView>(&canvas, "NavigationView", {0, -150}, {720, 110});
    auto* window = Panel(nav, "serifWindow", {0, 0}, {720, 110}, {1, 0.97f, 0.9f, 0.95f});
    window->raycastTarget = false;
    nav->serifWindow = window;
    nav->image_guide = Panel(window, "image_guide", {-300, 0}, {96, 96}, {1, 0.6f, 0.7f, 1});
    nav->text_guide = Label(window, "text_guide", "", {60, 0}, {580, 104}, 32, {0.15f, 0.1f, 0.2f, 1});
    scene.navigationView = nav;

    auto* timer = Place<TimerView>(&canvas, "TimerView", {420, 880}, {200, 90});
    // The time text is a child of objBase, so one switch hides plate and digits together while the
    // TimerView object itself stays active.
    timer->objBase = Panel(timer, "objBase", {0, 0}, {200, 90}, kPanel);
    timer->objBase->SetActive(false);
    timer->text_time = Label(timer->objBase, "text_time", "", {0, 0}, {200, 90}, 40);
    scene.timerView = timer;

    auto* group = Place<UIGroup>(&canvas, "UIGroup", {0, 0}, {1080, 1920});
    // The toggles are 140 wide and stand 150 apart, which leaves gaps of 10 units.
    group->toggleNavi = ToggleButton(group, "toggleNavi", "ガイド", {-450, 880});
    group->toggleShutamp = ToggleButton(group, "toggleShutamp", "スタンプ", {-300, 880});
    group->toggleAutoPlay = ToggleButton(group, "toggleAutoPlay", "オート", {-150, 880});
    // The four buttons of this row share y -700 and stand 190 apart at x -150, 40, 230 and 420.
    // With a width of 180 they keep a gap of 10, and another button would need the whole row
    // moved.
    group->buttonSort = ActionButton(group, "buttonSort", "並べ替え", {40, -700});
    group->buttonReady = ActionButton(group, "buttonReady", "OK", {420, -700});
    group->buttonShuffle = ActionButton(group, "buttonShuffle", "シャッフル", {230, -700});
    // The counter sits on the button's upper right corner and overhangs it slightly: its right
    // edge is at 95, the button's at 90. As a child it disappears with the button.
    group->textShuffleRemain = Label(group->buttonShuffle, "remain", "", {70, 38}, {50, 36}, 26);
    group->buttonJokerGlasses = ActionButton(group, "buttonJokerGlasses", "メガネ", {-150, -700});
    group->textJokerGlassesRemain = Label(group->buttonJokerGlasses, "remain", "", {70, 38}, {50, 36}, 26);
    group->usingJokerGlasses =
        Label(group, "usingJokerGlasses", "メガネ使用中", {-300, 770}, {300, 60}, 32, {1, 0.85f, 0.3f, 1});
    group->usingJokerGlasses->SetActive(false);
    group->buttonExitRoom = ActionButton(group, "buttonExitRoom", "退出", {0, -100});
    scene.uiGroup = group;

    // The stamp and glow-stick panel along the bottom edge, a little smaller than the standard one.
    if (auto* panel = platform::Instantiate<ShutampSelect>(ShutampSelect::Standard(), &canvas)) {
        panel->LocalTransform().scale = {0.8f, 0.8f, 1};
        scene.shutampSelect = panel;
    }

    // The loupe is a mesh on the table, but its text is a canvas element, so it hangs on the
    // canvas and DeckView only keeps the pointer. It does not move with the loupe by itself.
    scene.deckView->loupeTextTurn =
        Label(&canvas, "loupeTextTurn", "", {250, 250}, {300, 60}, 34, {1, 0.85f, 0.3f, 1});
    auto* shuffle = Place<ShuffleView>(&canvas, "ShuffleView", {0, 60}, {520, 520});
    // Entry i lands on plate i, so the first word stands on the top plate. The words name the
    // outcome of the shuffle, not the side of the disc they are on.
    const std::string outcomes[4] = {"右", "左", "対面", "失敗"};
    BuildRoulette(*shuffle, outcomes);
    scene.shuffleView = shuffle;

    auto* fx = Place<FxView>(&canvas, "FxView", {0, 0}, {1080, 1920});
    const struct {
        FxView::Cutin FxView::*cutin;
        const char* name;
        const char* text;
    } cutins[] = {
        {&FxView::cutinJoker, "cutinJoker", "ババを引かれた！"},
        {&FxView::cutinJokerGlasses, "cutinJokerGlasses", "ジョーカーメガネ！"},
        {&FxView::cutinShuffle, "cutinShuffle", "シャッフル！"},
        {&FxView::cutinAgari, "cutinAgari", "あがり！"},
        {&FxView::cutinLose, "cutinLose", "負け…"},
    };
    for (const auto& c : cutins) {
        // The member picture added below is 340 tall and raised by 60, so it spans y -110 to 230.
        // Its foot is flush with the lower edge of this 220 tall banner and its head rises 120
        // above the upper edge.
        auto* banner = Panel(fx, c.name, {0, 100}, {1080, 220}, {0.9f, 0.25f, 0.45f, 0.9f});
        banner->raycastTarget = false;
        // The member picture stands at the left of the banner, the text beside it.
        auto* member = Panel(banner, "member", {-360, 60}, {340, 340}, kWhite);
        member->raycastTarget = false;
        // Hidden until there is a picture to show; the banner works with its text alone.
        member->SetActive(false);
        Label(banner, "Text", c.text, {0, 0}, {1080, 220}, 88);
        (fx->*c.cutin).node = banner;
        (fx->*c.cutin).member = member;
    }
    auto* joker = Label(fx, "fxJoker", "JOKER!", {0, -150}, {600, 160}, 96, {1, 0.3f, 0.3f, 1});
    fx->fxJoker = joker;
    scene.fxView = fx;

    // Covers the whole canvas and, unlike the decorative panels, keeps its default raycastTarget.
    auto* waiting = Panel(&canvas, "waitingView", {0, 0}, {1080, 1920}, {0, 0, 0, 0.7f});
    Label(waiting, "Text", "対戦相手を待っています…", {0, 0}, {1000, 100}, 48);
    scene.waitingView = waiting;
    auto* bonus = Label(&canvas, "bonusTime", "ボーナスタイム", {0, 700}, {500, 70}, 40, {1, 0.85f, 0.3f, 1});
    scene.bonusTime = bonus;

    // Added last in the overlay, so whatever is opened under it is drawn above the buttons, the
    // banners and the waiting screen.
    auto* popupNode = Place<platform::SceneObject>(&canvas, "popup_node", {0, 0}, {1080, 1920});
    scene.popup_node = popupNode;
    scene.templateIntroduction = IntroductionView::Standard();
    scene.templateResult1 = Result1::Standard();
    scene.templateResult2 = Result2::Standard();
    scene.templateResultGP = Result_gp::Standard();
    // The lambda captures nothing and builds a fresh view on each use, so it can run long after
    // the scene has been laid out.
    scene.templateGameStartView =
        platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
            auto* view = Place<GameStartView>(&parent, "GameStartView", {0, 60}, {520, 520});
            const std::string unnamed[4];
            BuildRoulette(*view, unnamed);
            // Plate (p + 2) mod 4 stands for the seat at position p: its icon beside its favourite card
            // over its name and title. The arrow turns above them.
            const Vec2 at[4] = {{0, 150}, {150, 0}, {0, -150}, {-150, 0}};
            for (int32_t p = 0; p < 4; ++p) {
                auto* m = Place<GameStartViewMember>(view, "Member" + std::to_string(p), at[(p + 2) % 4],
                                                     {200, 200});
                m->node_icon = Place<platform::SceneObject>(m, "node_icon", {-42, 42}, {72, 72});
                m->icon_face = Panel(m->node_icon, "icon_face", {0, 0}, {72, 72}, kWhite);
                m->icon_face->raycastTarget = false;
                auto* card = Place<platform::SceneObject>(m, "node_card", {42, 42}, {54, 72});
                m->instance_card = platform::Instantiate<Common_Card>(
                    Common_Card::Standard(Common_Card_Base::card_small), card);
                m->text_name = Label(m, "text_name", "", {0, -18}, {196, 48}, 28);
                m->color_name_honnin = {1, 0.6f, 0.75f, 1};
                m->color_name_geinin = {0.6f, 0.8f, 1, 1};
                auto* syogo = Place<platform::SceneObject>(m, "node_syogo", {0, -66}, {190, 38});
                m->instance_syogo = platform::Instantiate<SyougouUI>(SyougouUI::Standard({190, 38}), syogo);
                // The title stays out of sight until the member's data is filled in.
                m->instance_syogo->SetActive(false);
                view->members[static_cast<size_t>(p)] = m;
            }
            // BuildRoulette added the arrow before the member blocks existed; without this step
            // they would be drawn over it.
            view->arrow->SetAsLastSibling();
            view->se_stop = {LocalContent::LoadClip("Sound/se_shuffle_hit"), 1.0f, false};
            return view;
        });
}

}  // namespace

// Returns the finished scene with its view pointers and templates set. The objects hang below
// root, and the result is a plain pointer that the caller does not own. The pictures are moved on
// into the deck view, so the parameter is empty after BuildTable.
BabanukiScene* BuildBabanukiScene(platform::SceneObject& root,
                                  std::shared_ptr<const TrumpCard::Pictures> pictures) {
    auto* camera = root.AddChild<platform::Camera>("TableCamera");
    camera->SetLocalPosition({0, 0, -10});
    // Half the height of the view in world units: the table shows y from -0.5 to 0.5, which is why
    // the hands are placed at values such as -0.23 and 0.3.
    camera->orthographicSize = 0.5f;
    if (platform::UiSystem* ui = platform::UiSystem::Of(root.GetRuntime()))
        ui->mainCamera = camera->RefAs<platform::Camera>();
    auto* sound = root.AddChild<IngameSound>("IngameSound");
    // Without an audio manager the music field keeps its default, and the rest of the scene is
    // still built.
    if (const AudioManager* audio = AudioManager::Instance()) sound->bgm1 = audio->FindBGM("bgm_babanuki");
    for (const TableSound& s : kTableSounds)
        sound->*s.field = {LocalContent::LoadClip(s.clip), s.volume, false};
    // The count-up plays in a loop until the bar stops.
    sound->seCountUp = {LocalContent::LoadClip("Sound/se_result_countup"), 0.8f, true};
    sound->seLevelUp = {LocalContent::LoadClip("Sound/se_result_levelup"), 1.0f, false};
    sound->se_bonus = {LocalContent::LoadClip("Sound/se_result_bonus"), 1.0f, false};
    auto* assets = root.AddChild<IngameAssets>("IngameAssets");
    assets->spriteIconFaceDefault = LocalContent::LoadSprite("defalut/icon_dummy");
    assets->spriteShutampDefault = LocalContent::LoadSprite("defalut/icon_shutamp_dummy");

    // The scene object comes before its views, so its view pointers are still null while it is
    // being added; code in OnCreate cannot use them.
    auto* scene = root.AddChild<BabanukiScene>("BabanukiScene");
    BuildTable(root, *scene, std::move(pictures), camera);
    auto* canvas = root.AddChild<platform::Canvas>("Canvas");
    BuildOverlay(*canvas, *scene);
    // These go on the canvas after the overlay and are drawn above it: popups first, then the
    // indicator, then the scene changer, which has to cover everything else during a change of
    // scene.
    auto* popups = canvas->AddChild<MenuPopup>("MenuPopup");
    popups->Rect() = SceneChanger::kFullScreen;
    platform::Instantiate<Indicator>(Indicator::Standard(), canvas);
    platform::Instantiate<SceneChanger>(SceneChanger::Standard(), canvas);
    return scene;
}

}  // namespace morvane::babanuki

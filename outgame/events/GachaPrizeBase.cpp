/*
 * Runs a prize tile from closed to open. BuildLook gives it a back, a hidden face and an animator;
 * Init stores the prize and hides the tile, Show reveals it, and Open plays the opening of its
 * rarity. Each opening leads into a loop state, and OnFrame sets isFinish once it sees one. A
 * press only calls onTap, so opening the tile is left to the receiver.
 */
#include "outgame/events/GachaPrizeBase.h"

#include "core/Utility.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/Option.h"
#include "ui/kit/Kit.h"

namespace morvane {
namespace {

// One opening by rarity: its state, the resting state it passes into, sound, vibration and seconds.
struct Opening {
    const char* state;
    const char* loop;
    const char* sound;
    bool vibrate;
    float seconds;
};
constexpr Opening kOpenings[] = {
    {"gacha_card_open", "gacha_card_open_loop", "SFX_07", false, 0.3f},
    {"gacha_card_open_gold", "gacha_card_open_gold_loop", "SFX_21", false, 0.5f},
    {"gacha_card_open_rainbow", "gacha_card_open_rainbow_loop", "SFX_22", true, 0.8f},
};
constexpr const char* kIdle = "gacha_card_closed";

// Any other rarity takes the plain opening, including the 0 a tile has before its rarity is set.
const Opening& OpeningOf(int rarityType) {
    return rarityType == GachaPrizeBase::kGold      ? kOpenings[1]
           : rarityType == GachaPrizeBase::kRainbow ? kOpenings[2]
                                                    : kOpenings[0];
}

// The closed faces: plain, gold, rainbow.
constexpr platform::Color kBacks[] = {
    {0.72f, 0.74f, 0.82f, 1}, {1.0f, 0.80f, 0.30f, 1}, {0.80f, 0.55f, 1.0f, 1}};

// The turn of a tile: it narrows to nothing, shows its face instead of its back, and widens again;
// brighter rarities swell a little at the end.
std::shared_ptr<platform::AnimationClip> OpenClip(const Opening& o) {
    // For the gold opening of 0.5 seconds the tile is edge-on at 0.2, where Back gives way to Face
    // unseen, is widest at 0.4 and is back to its normal size at 0.5.
    const float half = o.seconds * 0.4f, end = o.seconds;
    auto clip = std::make_shared<platform::AnimationClip>(o.state, end);
    clip->Scale("", {{0, {1, 1, 1}}, {half, {0, 1, 1}}, {end * 0.8f, {1.1f, 1.1f, 1}}, {end, {1, 1, 1}}});
    clip->Active("Back", {{0, true}, {half, false}});
    clip->Active("Face", {{0, false}, {half, true}});
    return clip;
}

// Holds the opened look for as long as the state lasts; OnFrame recognises the state by its name's
// hash.
std::shared_ptr<platform::AnimationClip> LoopClip(const Opening& o) {
    auto clip = std::make_shared<platform::AnimationClip>(o.loop, 1.0f, true);
    clip->Active("Back", {{0, false}});
    clip->Active("Face", {{0, true}});
    return clip;
}

}  // namespace

// Taken from kOpenings itself, so a renamed loop state cannot get out of step with the check in
// OnFrame.
const int GachaPrizeBase::kLoopHashes[3] = {
    platform::Animator::StringToHash(kOpenings[0].loop),
    platform::Animator::StringToHash(kOpenings[1].loop),
    platform::Animator::StringToHash(kOpenings[2].loop),
};

platform::SceneObject* GachaPrizeBase::BuildLook(GachaPrizeBase& tile, int look,
                                                 platform::Vec2 tapHalfExtents) {
    // Half-extents are doubled and scaled to canvas units: the card's 0.9 by 1.3 gives 144 by 208.
    tile.Rect() = Kit::Centered(0, 0, tapHalfExtents.x * 2 * kTapUnit, tapHalfExtents.y * 2 * kTapUnit);
    // A look outside 1 to 3 falls back to the plain back.
    const int index = look >= 1 && look <= 3 ? look - 1 : 0;
    auto* back = Kit::Panel(tile, "Back", Kit::Fill(), ThemePicture::Slot);
    back->SetColor(kBacks[index]);
    Kit::Label(*back, "Mark", "？", Kit::Fill(), {Theme::kFontLarge, Theme::kInkOnDark});
    // The clips find "Back" and "Face" by these names, so a node and its clips must be renamed
    // together.
    auto* face = Kit::Node(tile, "Face", Kit::Fill());
    face->SetActive(false);
    auto* animator = tile.AddChild<platform::Animator>("Animator");
    auto idle = std::make_shared<platform::AnimationClip>(kIdle, 1.0f, true);
    idle->Active("Back", {{0, true}});
    idle->Active("Face", {{0, false}});
    animator->AddState(kIdle, idle);
    for (const Opening& o : kOpenings) {
        animator->AddState(o.state, OpenClip(o));
        animator->AddState(o.loop, LoopClip(o));
        // OnFrame waits for this move into the loop state; without it an opening would never be
        // reported as finished.
        animator->AddTransition({o.state, o.loop, {}, true, 1});
    }
    tile.animator = animator;
    return face;
}

// Leaves rarityType alone: the derived Init sets it, and must do so before Open chooses the
// animation.
void GachaPrizeBase::Init(const winPrize& given, OnTap tap) {
    prize = given;
    onTap = std::move(tap);
    isReady = false;
    isOpen = false;
    SetActive(false);
}

void GachaPrizeBase::Show() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySE("SFX_19");
    SetActive(true);
}

float GachaPrizeBase::Open() {
    if (isOpen) return 0;
    // Set before the animator check, so a tile without an animator still counts as open and takes
    // no more taps.
    isOpen = true;
    // Cleared so that OnFrame starts watching for the end of this opening.
    isFinish = false;
    if (!animator) return 0;
    const Opening& o = OpeningOf(rarityType);
    animator->Play(o.state);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySE(o.sound);
    if (o.vibrate && Option::Instance().vibe_active) Utility::Vibrate();
    return o.seconds;
}

void GachaPrizeBase::UpdateLayer(platform::SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (size_t i = 0; i < object.ChildCount(); ++i) UpdateLayer(*object.Child(i), layer);
}

void GachaPrizeBase::OnFrame() {
    // Once finished, the animator is no longer asked each frame.
    if (isFinish || !animator) return;
    const int hash = animator->GetCurrentAnimatorStateInfo(0).shortNameHash;
    for (int loop : kLoopHashes) {
        if (hash == loop) {
            isFinish = true;
            return;
        }
    }
}

void GachaPrizeBase::OnPointerDown(platform::PointerEvent&) {
    // Only a press that begins on the tile reaches it; one tap until the pointer is released.
    if (isOpen || isPresed) return;
    isPresed = true;
    if (onTap) onTap(*this);
}

void GachaPrizeBase::OnPointerUp(platform::PointerEvent&) {
    // Allows the next tap, which a tile opened meanwhile still refuses through isOpen.
    isPresed = false;
}

}  // namespace morvane

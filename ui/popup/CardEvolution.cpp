/*
 * Runs the card evolution popup as a small state machine. Layout builds the objects and fills the
 * popup's pointers, Show starts loading both cards and the voice, and the load callbacks only set
 * flags or store results. OnFrame polls those flags, reveals the content and then counts the time
 * to the voice line, while CardEvolutionAnimation keeps its own clock for the turn. OnOK ends the
 * sequence from whatever phase it is in.
 */
#include "ui/popup/CardEvolution.h"

#include "core/Utility.h"
#include "data/MasterData.h"
#include "platform/runtime/Runtime.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/Option.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/Common_Card.h"

namespace morvane {
namespace {

void PlaySE(const std::string& name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySE(name);
}

// Gives null both when the card list is not loaded and when it has no such card, so callers need a
// single check.
const MstIdolCard* FindCard(int cardId) {
    const auto& cards = MasterData::Instance().mstIdolCardList;
    return cards ? cards->FindByCardId(cardId) : nullptr;
}

}  // namespace

// --- CardEvolutionAnimation ---

void CardEvolutionAnimation::PlayEvolutionSE() {
    PlaySE(seFreeze);
}

// Puts the presentation back to its start. Without clearing turned_, OnFrame would return at once
// and the card would not turn again.
void CardEvolutionAnimation::OnShown() {
    time = 0;
    turned_ = false;
    if (before) before->SetActive(true);
    if (after) after->SetActive(false);
}

// The turn happens on the first frame at or past kTurnTime, and turned_ then keeps the swap and
// its sound from repeating.
void CardEvolutionAnimation::OnFrame() {
    if (turned_) return;
    time += GetRuntime()->DeltaTime();
    if (time < kTurnTime) return;
    turned_ = true;
    if (before) before->SetActive(false);
    if (after) after->SetActive(true);
    PlayEvolutionSE();
}

// --- CardEvolution ---

void CardEvolution::Show(int befCardId, int aftCradId, std::function<void()> finish) {
    onFinish = std::move(finish);
    // Cleared before the cards are set, so that a callback that runs at once is not overwritten.
    ready_card_before = ready_card_after = false;
    // The loads may finish after the popup is gone. The callbacks therefore hold this reference
    // instead of a bare this, and do nothing when Get returns null.
    const platform::Ref<CardEvolution> self = RefAs<CardEvolution>();
    if (const MstIdolCard* before = FindCard(befCardId); before && card_before) {
        card_before->SetCardData(
            before, nullptr,
            [self] {
                if (CardEvolution* popup = self.Get()) popup->ready_card_before = true;
            },
            nullptr, false);
        if (AudioManager* audio = AudioManager::Instance()) {
            // The start of the presentation does not wait for the voice. If the clip arrives after
            // the three-second moment, the line is not played.
            audio->LoadMemberVoiceOnce(before->memberId, voiceId, MemberVoiceSet::outGame, self,
                                       [self](std::shared_ptr<platform::AudioClip> clip, std::string bundle) {
                                           CardEvolution* popup = self.Get();
                                           if (!popup) return;
                                           popup->voice = std::move(clip);
                                           popup->assetBundleName = std::move(bundle);
                                       });
        }
    }
    if (const MstIdolCard* after = FindCard(aftCradId); after && card_after) {
        card_after->SetCardData(
            after, nullptr,
            [self] {
                if (CardEvolution* popup = self.Get()) popup->ready_card_after = true;
            },
            nullptr, false);
    }
    phase = WAIT_CARD_READY;
    if (content) content->SetActive(false);
    SetActive(true);
}

void CardEvolution::OnFirstFrame() {
    timer = 0;
    changed = false;
}

void CardEvolution::OnFrame() {
    switch (phase) {
        case WAIT_CARD_READY:
            // A picture the popup lacks counts as ready.
            if ((ready_card_before || !card_before) && (ready_card_after || !card_after)) {
                PlaySE(seName);
                if (content) content->SetActive(true);
                phase = PLAY;
                // The voice time counts from the reveal, not from the opening, so slow pictures do
                // not shorten the presentation.
                timer = 0;
            }
            break;
        case PLAY:
            timer += GetRuntime()->DeltaTime();
            if (timer > kVoiceTime && !changed) {
                // Set before the effects so that they come once. A missing voice skips only the
                // line; the vibration depends on the option alone.
                changed = true;
                AudioManager* audio = AudioManager::Instance();
                if (voice && audio) audio->PlayVoice(voice, false, 1, 0);
                if (Option::Instance().vibe_active) Utility::Vibrate();
            }
            break;
        default:
            break;
    }
}

void CardEvolution::OnOK() {
    // A second tap must not answer the opener twice.
    if (finished) return;
    finished = true;
    // Leaving PLAY stops the timer, so an OK before three seconds also drops the voice line and
    // the vibration.
    phase = FINISH;
    AudioManager::PlayButtonSE();
    if (onFinish) onFinish();
    AudioManager::UnloadMemberVoiceOnce(assetBundleName);
    // Cleared so that OnDestroyed does not pass the same bundle name a second time.
    assetBundleName.clear();
}

void CardEvolution::OnDestroyed() {
    AudioManager::UnloadMemberVoiceOnce(assetBundleName);
    assetBundleName.clear();
}

platform::Template CardEvolution::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* popup = Kit::Root<CardEvolution>(parent, "CardEvolution");
        Kit::Blocker(*popup, 0.8f);
        auto panel = Kit::TitledPanel(*popup, "Panel", Kit::Centered(0, 0, 980, 1200), "カード進化");
        auto* animation = Kit::Node<CardEvolutionAnimation>(*panel.body, "content", Kit::Inset(0, 180, 0, 0));
        // The animation node itself serves as content, so revealing content reveals everything the
        // animation swaps.
        popup->content = animation;
        const platform::Vec2 cardSize{380, 520};
        popup->card_before = platform::Instantiate<Common_Card>(
            Common_Card::Standard(Common_Card_Base::card_middle),
            Kit::Node(*animation, "Before", Kit::Anchored({0.5f, 1}, {-220, -60}, cardSize)));
        Kit::Label(*animation, "Arrow", "▶", Kit::Anchored({0.5f, 1}, {0, -280}, {80, 100}),
                   {Theme::kFontLarge, Theme::kAccent});
        // Stands at the same anchor, offset and size as the after card, so the turn looks like a
        // swap in place.
        animation->before = Kit::Panel(*animation, "Unknown", Kit::Anchored({0.5f, 1}, {220, -60}, cardSize),
                                       ThemePicture::Slot);
        Kit::Label(*animation->before, "Mark", "？", Kit::Fill(), {Theme::kFontLarge, Theme::kInkMuted});
        // Fills its parent, which lets the card inside use the same coordinates as the frame it
        // replaces.
        auto* after = Kit::Node(*animation, "After", Kit::Inset(0, 0, 0, 0));
        animation->after = after;
        popup->card_after = platform::Instantiate<Common_Card>(
            Common_Card::Standard(Common_Card_Base::card_middle),
            Kit::Node(*after, "Card", Kit::Anchored({0.5f, 1}, {220, -60}, cardSize)));
        Kit::Label(*after, "Caption", "進化しました！", Kit::Anchored({0.5f, 1}, {0, -640}, {800, 90}),
                   {Theme::kFontTitle, Theme::kAccent});
        // Sits on the panel's body rather than in content, so OK is there to tap even while the
        // pictures are loading.
        auto* ok = Kit::LabelledButton(*panel.body, "OK", "OK",
                                       Kit::Anchored({0.5f, 0}, {0, 40}, Theme::kButtonSize));
        Kit::OnClick(*ok, *popup, &CardEvolution::OnOK);
        return popup;
    });
}

}  // namespace morvane

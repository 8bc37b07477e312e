/*
 * Fills one deck slot from mstCard and userCard, which must be set first. SetCardImg is the way
 * in: it hides the lock icon and the GP text, binds the picture, writes level and bonus, and ends
 * in SetDeckTypeUI, which reads the showType stored at the start. Because it hides the lock icon,
 * ActiveLockIcon has to be called after it, not before.
 */
#include "ui/widgets/CardDeckItemBase.h"

#include "platform/text/Format.h"
#include "platform/ui/Text.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/Common_Card.h"

namespace morvane {
namespace {

constexpr const char* kNone = "ー";

void Shown(platform::SceneObject* node, bool shown) {
    if (node) node->SetActive(shown);
}

// Zero and negative values give the "ー" mark, while 12.5 gives "12.5％".
std::string Percent(float value) {
    return value > 0 ? platform::Format("{0:F1}％", value) : kNone;
}

}  // namespace

void CardDeckItemBase::SetCardImg(DeckShowType type) {
    Shown(goLock, false);
    Shown(txtGP, false);
    showType = type;
    if (common_card) {
        // The callbacks hold a Ref and ask it again when they run, because a picture can arrive
        // after the slot is gone.
        const platform::Ref<CardDeckItemBase> self = RefAs<CardDeckItemBase>();
        const auto loaded = [self] {
            if (CardDeckItemBase* slot = self.Get()) slot->OnLoadCardImage();
        };
        if (type == Type_Result) {
            if (mstCard) common_card->SetCardData(MstCard(), nullptr, loaded, nullptr, false);
        } else {
            common_card->SetRaycastTarget(true);
            if (mstCard) {
                common_card->SetCardData(
                    MstCard(),
                    [self](const MstIdolCard* card) {
                        if (CardDeckItemBase* slot = self.Get()) slot->OnSelectCard(card);
                    },
                    loaded, nullptr, false);
            } else {
                // The picture of an empty slot must not catch raycasts; the call that opens this
                // branch turns them back on once the slot has a card again.
                common_card->SetRaycastTarget(false);
            }
        }
    }
    if (userCard && userCard->cardSerialNo != 0) {
        ChangeLevelUpText(userCard->level, userCard->suicidePctg);
    } else {
        Shown(goMax, false);
        if (txtLevel) {
            txtLevel->SetText("-");
            txtLevel->SetActive(true);
        }
        if (txtPctg) txtPctg->SetText("-");
    }
    SetDeckTypeUI();
}

// The cap mark and the level text share one place, so one replaces the other: with maxLevel 50,
// level 49 shows "49" and level 50 the mark. Without a master record no cap is known and the
// number stays.
void CardDeckItemBase::ChangeLevelUpText(int level, float suicidePctg) {
    const bool capped = mstCard && level >= mstCard->maxLevel;
    Shown(goMax, capped);
    if (txtLevel) {
        txtLevel->SetActive(!capped);
        if (!capped) txtLevel->SetText(std::to_string(level));
    }
    if (txtPctg) txtPctg->SetText(Percent(suicidePctg));
}

// Switches txtGP on but never off, relying on SetCardImg to have hidden it. A serial number of 0
// counts as no card, so the gauge stays hidden for it even in result mode.
void CardDeckItemBase::SetDeckTypeUI() {
    const bool hasCard = userCard && userCard->cardSerialNo != 0;
    switch (showType) {
        case Type_UI:
            Shown(goGage, false);
            break;
        case Type_Result:
            Shown(goGage, hasCard);
            break;
        case Type_GP:
            Shown(goGage, false);
            if (txtGP) {
                txtGP->SetText(Percent(userCard ? userCard->gpSuicidePctg : 0));
                txtGP->SetActive(true);
            }
            break;
    }
}

void CardDeckItemBase::ActiveOshiFrame(bool active) {
    Shown(goOshiFrame, active);
}

void CardDeckItemBase::ActiveLockIcon(bool active) {
    Shown(goLock, active);
}

// Each inset of the frame is 8 less than that of cardNode (112 against 120, -8 against 0), which
// makes the rim 8 units wide. txtGP and goGage are not created here and stay null until a mode's
// slot adds them.
void CardDeckItemBase::BuildParts(CardDeckItemBase& slot) {
    slot.Rect() = Kit::Fill();
    // Behind the picture, so it shows as a rim around it.
    auto* frame = Kit::Node<platform::Image>(slot, "goOshiFrame", Kit::Inset(-8, 112, -8, -8));
    frame->SetColor(Theme::kAccent);
    frame->raycastTarget = false;
    frame->SetActive(false);
    slot.goOshiFrame = frame;
    slot.cardNode = Kit::Node(slot, "cardNode", Kit::Inset(0, 120, 0, 0));
    slot.common_card = platform::Instantiate<Common_Card>(Common_Card::Standard(Common_Card_Base::card_small),
                                                          slot.cardNode);
    slot.goLock = Kit::Badge(slot, "goLock", "固定", Kit::Anchored({0, 1}, {6, -6}, {72, 44})).badge;
    slot.goLock->SetActive(false);
    Kit::Label(slot, "LvCaption", "Lv", Kit::Anchored({0, 0}, {8, 66}, {50, 44}),
               {Theme::kFontCaption, Theme::kInkMuted, platform::TextAnchor::MiddleLeft});
    slot.txtLevel = Kit::Label(slot, "txtLevel", "-", Kit::Anchored({0, 0}, {56, 66}, {116, 44}),
                               {Theme::kFontSmall, Theme::kInk, platform::TextAnchor::MiddleLeft});
    slot.goMax = Kit::Badge(slot, "goMax", "MAX", Kit::Anchored({0, 0}, {56, 66}, {96, 44})).badge;
    slot.goMax->SetActive(false);
    slot.txtPctg = Kit::Label(slot, "txtPctg", "-", Kit::Anchored({0.5f, 0}, {0, 12}, {180, 48}),
                              {Theme::kFontSmall, Theme::kAccent});
}

}  // namespace morvane

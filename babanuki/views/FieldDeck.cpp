/*
 * Lays thrown cards on the field as fanned groups, one group for each DropCard call. A live throw
 * glides into place over 0.4 s, while Refresh sends the match state's history through the same
 * DropCard without animation. The number of groups already in fieldGroup sets the depth of the
 * next one, so calls must follow the order of the throws.
 */
#include "babanuki/views/FieldDeck.h"

#include <cmath>

#include "babanuki/model/Game.h"
#include "babanuki/views/DeckView.h"
#include "babanuki/views/TrumpCard.h"

namespace morvane::babanuki {

void FieldDeck::DropCard(int32_t p, const std::vector<TrumpCard*>& cards, bool immidiate) {
    const float n = static_cast<float>(cards.size());
    const float r1 = random.Range(-1.0f, 1.0f), r2 = random.Range(-1.0f, 1.0f);
    const float a = static_cast<float>(p) * 3.14159265f / 2;
    // The thrower's position shifts the group: position 0 by (0, -0.05), position 1 by (-0.06, 0),
    // before the jitter of up to 0.025. The first group gets z 0.15, the second 0.14.
    const Vec3 local{n / 260 - 0.06f * std::sin(a) + r1 / 40, r2 / 40 - 0.05f * std::cos(a),
                     0.01f * (15 - static_cast<float>(fieldGroup.size()))};
    TrumpGroup group;
    group.position = LocalTransform().position + local;
    group.rotation = seatDeg[p & 3] + random.Range(-10.0f, 10.0f);
    const float m = n;
    for (size_t i = 0; i < cards.size(); ++i) {
        TrumpCard* card = cards[i];
        if (!card) continue;
        // Two cards fan to -20.4 and +20.4 degrees. A null entry is skipped but still counted, so
        // its gap stays.
        const float theta = (static_cast<float>(i) - (m - 1) / 2) * kPairAngle * 3.14159265f / 180;
        const Vec3 offset =
            RotateZ({kPairRadius * std::sin(theta), -0.5f * kPairRadius * (1 - std::cos(theta)),
                     -0.001f * static_cast<float>(i)},
                    group.rotation);
        card->SetColorType(TrumpCard::COLOR_TYPE::NORMAL);
        const Pose pose{group.position + offset, group.rotation, 0.7f};
        if (immidiate) {
            card->SetPose(pose);
            card->SetUra(false, 0);
        } else {
            card->SetUra(false, 0.4f);
            card->MoveTo(pose, 0.4f);
        }
        group.cardList.push_back(card);
    }
    fieldGroup.push_back(std::move(group));
    for (const TrumpGroup& g : fieldGroup) {
        for (TrumpCard* card : g.cardList) card->SetColorType(TrumpCard::COLOR_TYPE::FIELD_DARK);
    }
}

void FieldDeck::Refresh() {
    if (!deckView) return;
    const Game& game = Game::Instance();
    for (const Game::FieldHistory& h : game.fieldHistoryList) {
        std::vector<TrumpCard*> cards;
        for (int32_t id : {h.cardId0, h.cardId1}) {
            if (TrumpCard* card = deckView->GetCard(id)) cards.push_back(card);
        }
        DropCard(game.SeatIndex(h.who), cards, true);
    }
}

}  // namespace morvane::babanuki

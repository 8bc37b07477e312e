/*
 * Builds the rows of a deck as scene nodes at fixed distances from the parent's top edge, and
 * hands back the texts and slot nodes that the caller fills later. Captions are written here and
 * not returned. The optional total row is a component of its own, whose texts, crown and colours
 * are assigned before it is initialized.
 */
#include "outgame/cards/CardsLayout.h"

#include "outgame/cards/TotalPctg.h"

namespace morvane::cards {
namespace {

// Indexed by slot in a normal deck, so it needs a name for each of the five nodes in
// DeckRowsParts.
constexpr const char* kTierNames[] = {"N", "R", "SR", "UR", "SEC"};
constexpr float kSlotPitch = 196;
constexpr platform::Vec2 kSlotSize{180, 340};

// Takes y as a distance downwards and negates it for the anchor at the top centre: y 70 becomes an
// offset of -70, and x counts from the middle.
platform::RectData FromTop(float x, float y, platform::Vec2 size) {
    return Kit::Anchored({0.5f, 1}, {x, -y}, size);
}

}  // namespace

DeckRowsParts DeckRows(platform::SceneObject& parent, bool normal, bool withTotal) {
    DeckRowsParts parts{};
    const TextStyle number{Theme::kFontTitle, Theme::kInk};
    Kit::Label(parent, "DeckCaption", "デッキ", FromTop(-130, 70, {160, 80}), Theme::Body());
    parts.txtNow = Kit::Label(parent, "txtNow", "", FromTop(-10, 70, {80, 80}), number);
    Kit::Label(parent, "Slash", "/", FromTop(40, 70, {40, 80}), Theme::Body());
    parts.txtMax = Kit::Label(parent, "txtMax", "", FromTop(90, 70, {80, 80}), number);

    Kit::Panel(parent, "NamePlate", FromTop(0, 180, {700, 80}), ThemePicture::Slot);
    Kit::Label(parent, "NameCaption", "推しメン", FromTop(-230, 180, {180, 80}), Theme::Caption());
    parts.txtOshiMemberName = Kit::Label(parent, "txtOshiMemberName", "", FromTop(60, 180, {460, 80}),
                                         {Theme::kFontBody, Theme::kInk});

    for (size_t i = 0; i < parts.nodes.size(); ++i) {
        // Slot 2 sits in the middle: x runs from -392 for slot 0 to 392 for slot 4. The pitch of
        // 196 leaves 16 between slots 180 wide.
        const float x = (static_cast<float>(i) - 2) * kSlotPitch;
        const std::string caption = normal ? kTierNames[i] : "特攻";
        Kit::Label(parent, "Tier" + std::to_string(i), caption, FromTop(x, 285, {kSlotSize.x, 50}),
                   {Theme::kFontSmall, Theme::kInkMuted});
        parts.nodes[i] = Kit::Node(parent, "Slot" + std::to_string(i), FromTop(x, 340, kSlotSize));
    }

    if (!withTotal) return parts;
    auto* total = Kit::Node<TotalPctg>(parent, "TotalPctg", FromTop(0, 710, {900, 110}));
    Kit::Panel(*total, "Back", Kit::Fill(), ThemePicture::Slot);
    Kit::Label(*total, "Caption", "デッキボーナス", Kit::Anchored({0, 0.5f}, {40, 0}, {260, 80}),
               Theme::Small());
    total->txt = Kit::Label(*total, "txt", "", Kit::Anchored({0.5f, 0.5f}, {90, 0}, {300, 100}),
                            {Theme::kFontLarge, Theme::kInk, platform::TextAnchor::MiddleRight});
    total->percent = Kit::Label(*total, "percent", "%", Kit::Anchored({0.5f, 0.5f}, {275, -8}, {60, 80}),
                                {Theme::kFontTitle, Theme::kInk});
    total->crown = Kit::Badge(*total, "crown", "★", Kit::Anchored({1, 0.5f}, {-40, 0}, {80, 80})).badge;
    total->normal = Theme::kInk;
    total->over = Theme::kWarning;
    total->Initialize();
    parts.total = total;
    return parts;
}

}  // namespace morvane::cards

// The jigsaw popup: the period and the member, the sheet over the card picture (3:4, as the middle-size
// card pictures), the piece counter and the sheet counter, the information and close buttons, and the
// panels of an interim and a completion reward over the sheet.
#include "outgame/events/Jigsaw.h"
#include "outgame/events/JigsawGetInterReward.h"
#include "outgame/events/JigsawGetReward.h"
#include "outgame/events/JigsawPiece.h"
#include "outgame/events/JigsawPuzzle.h"
#include "outgame/events/JigsawResetDialog.h"
#include "outgame/events/JigsawShapes.h"
#include "ui/content/LocalContent.h"
#include "ui/kit/Kit.h"

namespace morvane {
namespace {

constexpr platform::Vec2 kPanelSize{980, 1560};
// The area shared by picture and pieces. The frame is made 40 larger each way, 640 by 840, and the
// insets of 20 on each side bring its contents back to 600 by 800.
constexpr platform::Vec2 kSheetSize{600, 800};
constexpr int kPieces = JigsawShapes::kColumns * JigsawShapes::kRows;
// Also the time the reveal pauses for an interim reward, since TaskShow waits for the event at the
// end of this clip.
constexpr float kInterShowTime = 1.4f;
constexpr float kCompleteShowTime = 2.4f;
// Right-aligned, with the left-aligned maximum beside it, so the number grows away from the slash:
// "9" and "12" both end next to "/ 20".
constexpr TextStyle kCounter{Theme::kFontLarge, Theme::kInk, platform::TextAnchor::MiddleRight};
constexpr TextStyle kCounterMax{Theme::kFontBody, Theme::kInkMuted, platform::TextAnchor::MiddleLeft};

SoundClip Effect(const char* path) {
    return SoundClip{LocalContent::LoadClip(path), 1, false};
}

// The clip of a reward panel: it pops in, stays and calls EndAnimation at its end.
void PanelAnimation(platform::SceneObject& panel, float length) {
    auto clip = std::make_shared<platform::AnimationClip>("show", length);
    // Grows from 0.6 past full size to 1.05 at 0.15 s, settles at 1 by 0.25 s and holds there for
    // the rest of the length.
    clip->Scale("", {{0, {0.6f, 0.6f, 1}}, {0.15f, {1.05f, 1.05f, 1}}, {0.25f, {1, 1, 1}}});
    // The name has to match the text tested in the panels' OnAnimationEvent. Otherwise the finish
    // callback is not called and TaskShow keeps waiting with the buttons disabled.
    clip->AddEvent(length, "EndAnimation");
    panel.AddChild<platform::Animator>("Animator")->AddState("show", clip);
}

// Builds the piece of one grid position, counted from 0 while the node names count from 1, so
// position 0 becomes "Piece1". The window's edges serve as the rect's anchors, which ties the
// piece to its share of the sheet: x 0.2 and w 0.2 reach from 0.2 to 0.4 of the width.
JigsawPiece* Piece(platform::SceneObject& sheet, int position, const JigsawPuzzle& grid) {
    const JigsawPuzzle::Window window = grid.WindowAt(position);
    auto* piece = Kit::Node<JigsawPiece>(
        sheet, "Piece" + std::to_string(position + 1),
        {{window.x, window.y}, {window.x + window.w, window.y + window.h}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    piece->pieceType = JigsawShapes::PieceTypeAt(position);
    // Pieces take no taps.
    piece->raycastTarget = false;
    // Held pieces stand still; a won piece drops in with its sound; a completed sheet's pieces fade.
    auto idle = std::make_shared<platform::AnimationClip>("idle", 0.01f);
    // Sets alpha and scale outright, so a piece that "out" left transparent is opaque and full
    // size again in this state.
    idle->Alpha("", {{0, 1}}).Scale("", {{0, {1, 1, 1}}});
    auto in = std::make_shared<platform::AnimationClip>("in", 0.3f);
    // Starts clear at 1.6 times the size, is opaque at 0.2 s and in place at 0.25 s. TaskShow
    // reveals a piece each 0.1 s, so the drops of neighbouring pieces overlap.
    in->Alpha("", {{0, 0}, {0.2f, 1}}).Scale("", {{0, {1.6f, 1.6f, 1}}, {0.25f, {1, 1, 1}}});
    // At time 0 the sound starts together with the drop. JigsawPiece::OnAnimationEvent compares
    // this name as text.
    in->AddEvent(0, "PlaySoundIn");
    auto out = std::make_shared<platform::AnimationClip>("out", 0.5f);
    // Ends at alpha 0 but does not deactivate the piece.
    out->Alpha("", {{0, 1}, {0.5f, 0}});
    auto* animator = piece->AddChild<platform::Animator>("Animator");
    // JigsawPiece::In and Out look up "in" and "out" by these names; if one were missing, the
    // piece would appear or vanish at once instead.
    animator->AddState("idle", idle);
    animator->AddState("in", in);
    animator->AddState("out", out);
    return piece;
}

platform::Button* Small(platform::SceneObject& parent, const char* name, const char* label,
                        platform::RectData rect, Jigsaw& popup, void (Jigsaw::*handler)()) {
    platform::Button* button = Kit::LabelledButton(parent, name, label, rect, Kit::ButtonStyle::Secondary);
    Kit::OnClick(*button, popup, handler);
    return button;
}

}  // namespace

// The tree is built when the template is instantiated, not when Layout is called. The builder also
// stores pointers to the nodes in the popup's fields, which Jigsaw.cpp works through.
platform::Template Jigsaw::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* jigsaw = Kit::Root<Jigsaw>(parent, "Jigsaw");
        Kit::Blocker(*jigsaw);
        platform::SceneObject* body =
            Kit::TitledPanel(*jigsaw, "Panel", Kit::Centered(0, 0, kPanelSize), "ジグソーパズル").body;
        // Has to be a markup label, because UpdateContents writes a colour tag around the period.
        jigsaw->txtDetails = Kit::MarkupLabel(*body, "Details", "", Kit::Top(60, 0), Theme::Small());
        jigsaw->txtMemberName =
            Kit::Label(*body, "MemberName", "", Kit::Top(64, 60), {Theme::kFontBody, Theme::kAccent});
        jigsaw->seGetPiece = Effect("Sound/se_result_panel");
        jigsaw->seGetInterReward = Effect("Sound/se_result_bonus");
        jigsaw->seComplete = Effect("Sound/jingle_win");

        // The sheet over the card picture, both covering the same rect so the windows meet the picture.
        auto* frame = Kit::Panel(
            *body, "Frame",
            Kit::Anchored({0.5f, 1}, {0, -135}, platform::Vec2{kSheetSize.x + 40, kSheetSize.y + 40}),
            ThemePicture::Slot);
        // Siblings added later lie on top: this backing, then the card picture, the pieces and
        // finally the reward panels.
        auto* back = Kit::Node<platform::Image>(*frame, "Back", Kit::Inset(20, 20, 20, 20));
        back->SetColor({0.90f, 0.86f, 0.88f, 1});
        back->raycastTarget = false;
        // Starts without a sprite; the callback in Jigsaw::LoadCardImage supplies it.
        jigsaw->imageCard = Kit::Picture(*frame, "ImageCard", nullptr, Kit::Inset(20, 20, 20, 20), false);
        jigsaw->jigsawPuzzle = Kit::Node<JigsawPuzzle>(*frame, "JigsawPuzzle", Kit::Inset(20, 20, 20, 20));
        // Kept equal to the number of pieces pushed below, where index i holds grid position i.
        jigsaw->jigsawPuzzle->pieceNum = kPieces;
        for (int i = 0; i < kPieces; ++i)
            jigsaw->jigsawPuzzle->pieces.push_back(Piece(*jigsaw->jigsawPuzzle, i, *jigsaw->jigsawPuzzle));
        // The text is fixed and the sequence just switches its visibility: on for a full sheet, an
        // interim reward and a completion.
        jigsaw->txtComment = Kit::Label(*body, "Comment", "おめでとうございます！", Kit::Top(60, 1000),
                                        {Theme::kFontBody, Theme::kAccent});

        // The pieces shown of the sheet's count, and the sheet of the event's sheets.
        auto* counters = Kit::Node(*body, "Counters", Kit::Top(100, 1070));
        Kit::Label(*counters, "PieceCaption", "ピース", Kit::Anchored({0, 0.5f}, {30, 0}, {140, 100}),
                   Theme::Small());
        // The figures given here and for the other counters are placeholders until UpdateContents
        // writes the real ones.
        jigsaw->txtNumGet =
            Kit::Label(*counters, "NumGet", "0", Kit::Anchored({0, 0.5f}, {170, 0}, {110, 100}), kCounter);
        jigsaw->txtNumMax = Kit::Label(*counters, "NumMax", "/ 0",
                                       Kit::Anchored({0, 0.5f}, {290, 0}, {120, 100}), kCounterMax);
        // Groups the caption and both sheet numbers under one node, so UpdateContents can hide
        // them together when the event has no sheet count.
        jigsaw->sheetBase = Kit::Node(*counters, "Sheet", Kit::Anchored({1, 0.5f}, {-30, 0}, {400, 100}));
        Kit::Label(*jigsaw->sheetBase, "SheetCaption", "シート", Kit::Anchored({0, 0.5f}, {0, 0}, {140, 100}),
                   Theme::Small());
        jigsaw->sheetCur = Kit::Label(*jigsaw->sheetBase, "SheetCur", "0",
                                      Kit::Anchored({0, 0.5f}, {140, 0}, {110, 100}), kCounter);
        jigsaw->sheetMax = Kit::Label(*jigsaw->sheetBase, "SheetMax", "/ 0",
                                      Kit::Anchored({0, 0.5f}, {260, 0}, {140, 100}), kCounterMax);

        jigsaw->btnEvenrInfo =
            Small(*body, "Information", "イベント情報", Kit::Anchored({0.5f, 1}, {-200, -1210}, {340, 110}),
                  *jigsaw, &Jigsaw::OnEventInfo);
        jigsaw->btnClose = Small(*body, "Close", "閉じる", Kit::Anchored({0.5f, 1}, {200, -1210}, {340, 110}),
                                 *jigsaw, &Jigsaw::OnClose);

        // The reward panels over the sheet.
        auto* inter = Kit::Node<JigsawGetInterReward>(*frame, "InterReward", Kit::Centered(0, 0, 740, 440));
        auto* interPanel = Kit::Panel(*inter, "Panel", Kit::Fill());
        Kit::Label(*interPanel, "Headline", "報酬獲得！", Kit::Top(100, 40),
                   {Theme::kFontTitle, Theme::kAccent});
        inter->imgReward = Kit::Picture(*interPanel, "Reward", nullptr, Kit::Centered(0, -10, 140, 140));
        inter->txtName = Kit::Label(*interPanel, "Name", "", Kit::Bottom(100, 40), Theme::Body());
        PanelAnimation(*inter, kInterShowTime);
        // Inactive from the start, so the panel stays out of sight until TaskShow calls Show.
        inter->SetActive(false);
        jigsaw->interGetRewardPopup = inter;

        auto* complete = Kit::Node<JigsawGetReward>(*frame, "CompleteReward", Kit::Centered(0, 0, 760, 900));
        auto* completePanel = Kit::Panel(*complete, "Panel", Kit::Fill());
        Kit::Label(*completePanel, "Headline", "コンプリート！", Kit::Top(110, 40),
                   {Theme::kFontLarge, Theme::kAccent});
        complete->imgCard = Kit::Picture(*completePanel, "Card", nullptr, Kit::Centered(0, 10, 420, 560));
        complete->txtName = Kit::Label(*completePanel, "Name", "", Kit::Bottom(120, 40), Theme::Body());
        PanelAnimation(*complete, kCompleteShowTime);
        complete->SetActive(false);
        jigsaw->completeGetRewardPopup = complete;
        // Kept as a template: TaskShow creates the dialog from it when the notice is due.
        jigsaw->resetDialog = JigsawResetDialog::Layout();

        // The popup grows in once the sheet is ready.
        auto opening = std::make_shared<platform::AnimationClip>("open", 0.25f);
        // Begins at the zero scale that ShowJigsaw sets, so enabling the animator causes no jump.
        // It overshoots to 1.03 at 0.2 s and ends at 1 within the 0.3 s that TaskShow waits.
        opening->Scale("", {{0, {0, 0, 1}}, {0.2f, {1.03f, 1.03f, 1}}, {0.25f, {1, 1, 1}}});
        jigsaw->animator = jigsaw->AddChild<platform::Animator>("Animator");
        jigsaw->animator->AddState("open", opening);
        return jigsaw;
    });
}

}  // namespace morvane

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/jigsawPuzzleInfo.h"
#include "platform/anim/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/audio/SoundClip.h"
#include "ui/popup/AbstractPopup.h"

namespace morvane {

class JigsawGetInterReward;
class JigsawGetReward;
class JigsawPuzzle;

// The jigsaw event: the sheet of a card picture with the pieces the player holds. On opening it reveals
// the pieces won since the player last looked one by one in random order with the counter running up,
// presents each interim reward as the counter reaches its piece count, then a completion (the full
// picture and its reward), the reset notice and, when another sheet follows, loads it. The buttons answer
// once that has played.
class Jigsaw : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    // Scene data.
    platform::Text* txtDetails = nullptr;
    platform::Text* txtMemberName = nullptr;
    platform::Text* txtNumGet = nullptr;
    platform::Text* txtNumMax = nullptr;
    platform::Text* txtComment = nullptr;
    platform::Text* sheetCur = nullptr;
    platform::Text* sheetMax = nullptr;
    platform::SceneObject* sheetBase = nullptr;
    platform::Image* imageCard = nullptr;
    JigsawPuzzle* jigsawPuzzle = nullptr;
    SoundClip seGetPiece;
    SoundClip seGetInterReward;
    SoundClip seComplete;
    JigsawGetInterReward* interGetRewardPopup = nullptr;
    JigsawGetReward* completeGetRewardPopup = nullptr;
    platform::Template resetDialog;
    platform::Button* btnClose = nullptr;
    platform::Button* btnEvenrInfo = nullptr;
    platform::Animator* animator = nullptr;

    std::shared_ptr<jigsawPuzzleInfo> jigsawInfo;
    std::shared_ptr<platform::Sprite> spriteCard;
    int loadingCnt = 0;
    bool enableClick = false;
    platform::Routine routine;
    std::vector<jigsawPuzzleInfo::Piece> newPieceList;
    int curDispPieceCnt = 0;
    std::function<void()> onFinish;

    // True when the show sequence started; false (and the popup closed) when it could not be set up.
    bool ShowJigsaw(std::shared_ptr<jigsawPuzzleInfo> info, std::function<void()> finish);
    void OnEventInfo();
    void OnClose();

protected:
    void OnShown() override;

private:
    void UpdateContents();
    void LoadCardImage();
    void EnableButtons(bool enable);
    platform::Routine TaskShow();
    // Waits for the reload of the next sheet; the reply's record replaces the shown one on success.
    platform::Routine ReloadSheet();
    bool RequestNextSheet();
    // A finish callback that ends the sequence's wait, dropped once the popup is gone.
    std::function<void()> ClearWaiting();

    // The state of the show sequence, kept outside its frame.
    std::vector<jigsawPuzzleInfo::Reward> interRewards_;
    size_t interIndex_ = 0;
    std::optional<jigsawPuzzleInfo::Reward> completeReward_;
    size_t pieceIndex_ = 0;
    bool waiting_ = false;
};

}  // namespace morvane

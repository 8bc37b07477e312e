#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ClientBase.h"
#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace platform {
class Image;
struct Sprite;
class Text;
}  // namespace platform

namespace morvane {

class MstBannerModeSelectList;
class ModeSelectAdArea;
class userData;
class userInfo;

// The popup of a game start: it asks the server whether online play is open, rejoins a running match
// of the player's, offers the golden-bet-time watch, warns about a deck that cannot be used and lets
// the player choose single play or an online matching type. The concrete popups of the two games
// differ only in their buttons and voices.
class ModeSelect : public AbstractPopup {
public:
    enum RET : int { CANCEL = 0, PLAY_SINGLE = 1, PLAY_MULTI = 2 };
    using OnFinish = std::function<void(RET ret, int heartBetCnt, int matchingType)>;
    // The deck warnings: none, no golden bet time for an extra deck, a card out of its bonus period.
    enum DeckWarning : int { DECK_OK = 0, DECK_NO_GBT = 1, DECK_OUT_OF_TERM = 2 };

    struct GameEvent {
        platform::SceneObject* panel = nullptr;
        platform::Image* imgEvent = nullptr;
    };
    // The buttons, panels and texts of one online mode (several per mode in the mahjong popup).
    struct MultiMode {
        std::vector<platform::SceneObject*> buttons;
        std::vector<platform::SceneObject*> panels;
        std::vector<platform::Text*> texts;
    };

    static constexpr const char* kUseGbtQuestion =
        "GBTウオッチを使用して\nGoldenBetTimeに突入しますか？\n\n（GBTウオッチの有効時間は30分です）";
    static constexpr int kClosedCap = 3;
    static constexpr int kSingleVoice = 162;
    static constexpr int kBonusTimeVoice = 155;
    static constexpr int kOpenCap = 6;

    // The player's golden-bet-time seconds as the last reply gave them.
    static int GbtSeconds(const userData& data);
    static DeckWarning CheckDeck(const userData& data, const userInfo& info);

    using AbstractPopup::AbstractPopup;

    // Scene data.
    platform::SceneObject* pnael_multi_gbt = nullptr;
    platform::Text* text_multi_gbt = nullptr;
    std::vector<GameEvent> gameEvents;
    // The pictures of the basic events 8 to 12.
    std::array<std::shared_ptr<platform::Sprite>, 5> spEvents;
    MultiMode multiEnable;
    MultiMode multiDisable;
    ModeSelectAdArea* modeSelectAdArea = nullptr;

    // Monotonic seconds when the golden-bet-time seconds were last taken from userData.
    double lastDate = 0;
    int heartBetCnt = kClosedCap;
    bool isFinish = false;
    OnFinish onFinish;

    void Show(OnFinish finish);
    void OnPlay_Single();
    void OnPlay_Multi(int matchingType);
    void OnCancel();
    void OnActivate(bool active) override;

    virtual void Initialize() = 0;
    virtual void MultiEnable(const std::string& description);
    virtual void MultiDisable(const std::string& description);
    virtual void PlaySingle();
    virtual void PlayMulti(int matchingType);
    // The member voice of an online matching type.
    virtual int MultiVoice(int matchingType) const = 0;

protected:
    void OnFrame() override;
    void Report(RET ret, int cap, int matchingType);

private:
    void OnOpenInfo(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol);
    void OnUseGbtItem(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol);
    // The deck check, then the panel.
    void CheckDeckThenBuild(bool isOpen, const std::string& description, int betCnt, int openEventType,
                            std::shared_ptr<MstBannerModeSelectList> banners);
    void BuildPanel(bool isOpen, const std::string& description, int betCnt, int openEventType,
                    const std::shared_ptr<MstBannerModeSelectList>& banners);
    void DeckExit();
    void FailToTitle(ClientBase::RESULTTYPE result, Protocol& protocol);
    double Now() const;
};

// Several buttons and texts per online mode; the disable buttons show until the server answers.
class ModeSelectMahjong : public ModeSelect {
public:
    using ModeSelect::ModeSelect;
    static platform::Template Layout();
    static constexpr int multiVoiceId[] = {171, 172};
    void Initialize() override;
    int MultiVoice(int matchingType) const override {
        return matchingType == 1 ? multiVoiceId[0] : multiVoiceId[1];
    }
};

// One button and text per online mode, all hidden until the server answers.
class ModeSelectBabanuki : public ModeSelect {
public:
    using ModeSelect::ModeSelect;
    static platform::Template Layout();
    void Initialize() override;
    int MultiVoice(int /*matchingType*/) const override { return 11004; }
};

}  // namespace morvane

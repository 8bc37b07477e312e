#pragma once

#include <string>

#include "core/ClientBase.h"
#include "core/Protocol.h"
#include "ui/popup/AbstractPopup.h"
#include "ui/popup/MenuPopup.h"

namespace platform {
class Text;
}

namespace morvane {

// The network and server error dialog. Its message and what its close button does follow the failed
// call: a server failure may keep the player where they are, open the store page, or return to the
// title screen (first recording newer documents or resetting all local data); anything else returns
// to the title screen.
class DialogNetError : public AbstractPopup {
public:
    static constexpr int RESULT_NORMAL = 0;
    static constexpr int RESULT_RETRY = 1;
    static constexpr int RESULT_CANCEL = 2;

    static constexpr const char* kDefaultMessage = "通信中にエラーが発生しました";
    static constexpr const char* kTimeoutMessage = "ネットワークタイムアウトエラー。\n通信環境が不安定です。";

    using AbstractPopup::AbstractPopup;

    platform::Text* msg = nullptr;
    platform::SceneObject* buttonClose = nullptr;
    platform::SceneObject* buttonCancel = nullptr;
    platform::SceneObject* buttonRetry = nullptr;
    // The store page of the failed call, the one part of it the close button needs (the command
    // object itself may be gone by then).
    std::string storeUrl;
    bool forceLoadTitle = true;
    bool forceOpenStore = false;
    MenuPopup::OnFinishDelegate onFinish;

    void ShowgNetError(ClientBase::RESULTTYPE result, Protocol& protocol,
                       MenuPopup::OnFinishDelegate onFinish);
    void OnClose();

    // The message for a result and command.
    static std::string Message(ClientBase::RESULTTYPE result, const Protocol& protocol);

private:
    // The decision of a server failure by nextSceneType; the 102, 103, 302 and 350 steps run here.
    void DecideApiFailure(const Protocol& protocol);
    void LoadTitleDroppingDecks();
};

}  // namespace morvane

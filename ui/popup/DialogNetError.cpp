/*
 * Turns a failed request into a message and a decision on what closing the dialog does.
 * ShowgNetError sets the defaults and lets DecideApiFailure adjust them from the server's reply;
 * OnClose later acts on the stored flags and store address.
 */
#include "ui/popup/DialogNetError.h"

#include "core/GameData.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"

namespace morvane {

// A timeout has its own text, and failures other than API_FIALED get the default. For API_FIALED
// the server's text wins unless it is empty, and a resultType of 2 adds the code, such as
// "resultCode=102".
std::string DialogNetError::Message(ClientBase::RESULTTYPE result, const Protocol& protocol) {
    if (result == ClientBase::WWW_TIMEOUT) return kTimeoutMessage;
    std::string text = kDefaultMessage;
    if (result != ClientBase::API_FIALED) return text;
    if (!protocol.dialogMsg.empty()) text = protocol.dialogMsg;
    // A line break and a line end, then the code on a line of its own: three line breaks in all.
    if (protocol.resultType == 2) text += "\n\n\nresultCode=" + std::to_string(protocol.resultCode);
    return text;
}

void DialogNetError::ShowgNetError(ClientBase::RESULTTYPE result, Protocol& protocol,
                                   MenuPopup::OnFinishDelegate finish) {
    onFinish = std::move(finish);
    storeUrl = protocol.storeUrl;
    // These defaults come before DecideApiFailure, which changes them only for the replies that
    // need it.
    forceLoadTitle = true;
    forceOpenStore = false;
    if (result == ClientBase::API_FIALED) DecideApiFailure(protocol);
    if (msg) msg->SetText(Message(result, protocol));
    if (buttonClose) buttonClose->SetActive(true);
    if (buttonRetry) buttonRetry->SetActive(false);
    if (buttonCancel) buttonCancel->SetActive(false);
    AudioManager::PlayErrorSE();
}

// Type 1 only closes the dialog and type 2 opens the store. Type 3 still goes to the title but
// first leaves notes in GameData; other values keep the default return to the title.
void DialogNetError::DecideApiFailure(const Protocol& protocol) {
    switch (protocol.nextSceneType) {
        case 1:
            forceLoadTitle = false;
            break;
        case 2:
            forceLoadTitle = false;
            forceOpenStore = true;
            break;
        case 3: {
            GameData& game = GameData::Instance();
            // 102 and 103 record the new version and raise the matching display flag; 302 and 350
            // clear the game data instead.
            if (protocol.resultCode == 102) {
                game.newContractVerId = protocol.newContractVerId;
                game.needDispKiyaku = true;
            } else if (protocol.resultCode == 103) {
                game.newPrivacyPolicyVerId = protocol.newPrivacyPolicyVerId;
                game.needDispPrivacyPolicy = true;
            } else if (protocol.resultCode == 302 || protocol.resultCode == 350) {
                game.Clear();
            }
            break;
        }
        default:
            break;
    }
}

void DialogNetError::OnClose() {
    AudioManager::PlayButtonSE();
    // The title takes precedence, so the store opens only because type 2 also lowers
    // forceLoadTitle.
    if (forceLoadTitle) {
        LoadTitleDroppingDecks();
    } else if (forceOpenStore) {
        platform::UrlOpener::Current().Open(storeUrl);
    }
    Close();
    if (onFinish) onFinish(RESULT_NORMAL);
}

// Used only on the way to the title; the other ways of closing keep the changed decks.
void DialogNetError::LoadTitleDroppingDecks() {
    GameData& game = GameData::Instance();
    if (game.changedCardDeck) {
        // The deck list may be shared with a screen: it is emptied, not only let go.
        if (auto& decks = game.changedCardDeck->decks) {
            while (!decks->empty()) decks->pop_back();
        }
        game.changedCardDeck->decks.reset();
        game.changedCardDeck.reset();
    }
    LoadTitle();
}

}  // namespace morvane

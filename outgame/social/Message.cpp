/*
 * Builds a message from fixed words and posts their ids. Show makes one tab and one page per word
 * type and fills each page with tiles; a tapped tile reaches AddMessage, which appends to
 * inputDatas. The input text, the word count, the send button and the posted ids are derived from
 * that list. Sending goes through MessageConfirm, and only a yes leads to Send. The tab strip
 * slides by one tab at a time, with isClicked locking it during a move.
 */
#include "outgame/social/Message.h"

#include <algorithm>

#include "core/Client.h"
#include "data/MasterData.h"
#include "outgame/social/MessageExample.h"
#include "outgame/social/SocialRequest.h"
#include "ui/audio/AudioManager.h"

namespace morvane {
namespace {

constexpr const char* kTooManyWords = "入力可能ワード数を超過しました。";

}  // namespace

void MessageToggle::OnCreate() {
    if (toggle) {
        toggle->onValueChanged.AddListener(platform::Guard(
            RefAs<MessageToggle>(), [](MessageToggle& self, bool on) { self.OnValueChanged(on); }));
    }
}

// The title colour is set here by hand because the toggle's state is set without notifying, so
// OnValueChanged does not run. That also keeps a tab from reporting a page change while Show is
// still building.
void MessageToggle::SetToggle(int index, int type, bool isOn, platform::ToggleGroup* group,
                              OnChangeToggle change, const std::string& title) {
    num = index;
    wordType = type;
    onChangeToggle = std::move(change);
    if (txtTitle) {
        // Rich text is off so that tag-like characters in the title show as they are.
        txtTitle->richText = false;
        txtTitle->SetText(title);
        txtTitle->SetColor(isOn ? colorOn : colorOff);
    }
    if (toggle) {
        toggle->SetGroup(group);
        toggle->SetIsOnWithoutNotify(isOn);
    }
}

void MessageToggle::OnValueChanged(bool on) {
    if (txtTitle) txtTitle->SetColor(on ? colorOn : colorOff);
    // A tab that goes off only changes its colour. When one tab takes over from another, just the
    // new one reports its page.
    if (on && onChangeToggle) onChangeToggle(num);
}

void MessageItem::SetData(const MstIdolMessageWord& word, OnSelect select) {
    mstWord = word;
    onSelect = std::move(select);
    if (txtMessage) {
        txtMessage->richText = false;
        txtMessage->SetText(Message::NoBreak(word.word));
    }
}

void MessageItem::OnMessageSelect() {
    AudioManager::PlayButtonSE();
    if (onSelect) onSelect(mstWord);
}

void MessageConfirm::Show(const std::string& message, MenuPopup::OnOkCancelDelegate answer) {
    onOkCancel = std::move(answer);
    if (txtMessage) {
        txtMessage->richText = false;
        txtMessage->SetText(Message::NoBreak(message));
    }
}

void MessageConfirm::OnOk() {
    AudioManager::PlayButtonSE();
    OnClose(true);
}

void MessageConfirm::OnCancel() {
    AudioManager::PlayCancelSE();
    OnClose(false);
}

// Both buttons end here. The popup is closed before the answer is passed on, so whatever the
// answer opens comes after this close.
void MessageConfirm::OnClose(bool yes) {
    Close();
    if (onOkCancel) onOkCancel(yes);
}

// Working byte by byte is fine for UTF-8, as the space byte never occurs inside a multi-byte
// character. The text can grow: in UTF-8 a no-break space takes two bytes, so "a b" goes from
// three to four.
std::string Message::NoBreak(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == ' ')
            out += "\u00A0";
        else
            out += c;
    }
    return out;
}

void Message::Show() {
    page = 0;
    // Nothing is chosen yet; from here on OnFrame keeps the button's state.
    if (btnSend) btnSend->SetInteractable(false);
    scrolls.clear();
    inputDatas.clear();
    messageToggles.clear();
    ShowMessage();
    const MasterData& master = MasterData::Instance();
    // Without the word lists the composer still opens, but with no tabs and no tiles.
    if (!master.mstIdolMessageWordTypeList || !master.mstIdolMessageWordList) return;
    const auto self = RefAs<Message>();
    int index = 0;
    for (const MstIdolMessageWordType& type : *master.mstIdolMessageWordTypeList) {
        // Counts each type, even one whose tab could not be made, so a tab's number stays equal to
        // its index in scrolls.
        const int i = index++;
        if (auto* tab = tsGroup ? platform::Instantiate<MessageToggle>(toggleTemplate, tsGroup) : nullptr) {
            // With a width of 120 and a start of 180, the first four tabs sit at x -180, -60, 60
            // and 180.
            tab->SetLocalPosition({static_cast<float>(i) * toggle_w - toggle_startX, 0, 0});
            tab->SetToggle(i, type.wordType, i == page, toggleGroup,
                           platform::Guard(self, [](Message& m, int num) { m.OnChangePage(num); }),
                           type.wordTypeName);
            messageToggles.push_back(tab);
        }
        platform::SceneObject* scroll =
            goScrollParent ? platform::Instantiate(pageTemplate, goScrollParent) : nullptr;
        // A type without a page keeps its place in the page order.
        scrolls.push_back(scroll);
        platform::SceneObject* content = scroll ? scroll->Find("Viewport/Content") : nullptr;
        if (!content) continue;
        int tiles = 0;
        for (const MstIdolMessageWord& word : *master.mstIdolMessageWordList) {
            if (word.wordType != type.wordType) continue;
            if (auto* tile = platform::Instantiate<MessageItem>(itemTemplate, content)) {
                tile->SetData(word, platform::Guard(self, [](Message& m, const MstIdolMessageWord& w) {
                                  m.AddMessage(w);
                              }));
                ++tiles;
            }
        }
        // The grid's rows make the page's height.
        const int rows = (tiles + kColumns - 1) / kColumns;
        content->Rect().sizeDelta.y = static_cast<float>(rows) * (kTileHeight + kTileGap);
    }
    ShowPage();
}

void Message::OnFrame() {
    // Read anew each frame, so AddMessage and OnDeleteMessage need not touch the button or the
    // count.
    if (btnSend) btnSend->SetInteractable(!inputDatas.empty());
    if (txtWordCount) {
        txtWordCount->SetText("入力可能ワード数：<color=#FFF000FF>" + std::to_string(inputDatas.size()) +
                              "</color> <color=#004F45FF>/ " + std::to_string(maxWordCount) + "</color>");
    }
}

void Message::ShowPage() {
    for (size_t i = 0; i < scrolls.size(); ++i) {
        // Null pages are skipped; choosing such a type leaves the page area blank.
        if (scrolls[i]) scrolls[i]->SetActive(static_cast<int>(i) == page);
    }
}

void Message::OnChangePage(int newPage) {
    // The page already open is ignored, without a sound.
    if (newPage == page) return;
    AudioManager::PlayButtonSE();
    page = newPage;
    ShowPage();
}

void Message::AddMessage(const MstIdolMessageWord& word) {
    // With a limit of 10, the tenth word is taken at size 9 and the eleventh only brings up the
    // dialog. The same word may be added more than once.
    if (static_cast<int>(inputDatas.size()) >= maxWordCount) {
        if (MenuPopup* popups = MenuPopup::Instance())
            popups->ShowDialogOK("", kTooManyWords, nullptr, false);
        return;
    }
    inputDatas.push_back({word.wordId, word.word});
    ShowMessage();
}

void Message::OnDeleteMessage() {
    AudioManager::PlayButtonSE();
    // Words come off from the end, the latest first; on an empty list only the sound plays.
    if (!inputDatas.empty()) inputDatas.pop_back();
    ShowMessage();
}

std::string Message::InputText() const {
    std::string text;
    for (const inputData& data : inputDatas) text += data.word;
    return NoBreak(text);
}

std::string Message::WordIds() const {
    std::string ids;
    // The separator goes before each id but the first: words 3, 12 and 3 give "3|12|3", in the
    // order chosen and with repeats kept.
    for (const inputData& data : inputDatas) ids += (ids.empty() ? "" : "|") + std::to_string(data.wordId);
    return ids;
}

void Message::ShowMessage() {
    if (!txtInput) return;
    txtInput->richText = false;
    txtInput->SetText(InputText());
}

void Message::OnSendMessage() {
    if (inputDatas.empty()) return;
    AudioManager::PlayButtonSE();
    MenuPopup* popups = MenuPopup::Instance();
    auto* confirm = popups ? popups->AddChild<MessageConfirm>(confirmTemplate, false) : nullptr;
    if (!confirm) return;
    // Asks with the text on display, or with freshly joined words when there is no input label.
    // Closing with no leaves the chosen words in place.
    confirm->Show(txtInput ? txtInput->GetText() : InputText(),
                  platform::Guard(RefAs<Message>(), [](Message& self, bool yes) {
                      if (yes) self.Send();
                  }));
}

void Message::Send() {
    // The ids are taken by value into the request, because the composer closes right after sending
    // and its word list must not be needed later.
    const std::string wordIds = WordIds();
    // The reply only reports a failure: the posted message comes back later with the player record.
    SendRequest([wordIds](Client& client, auto done) { return client.PostMessage(wordIds, std::move(done)); },
                nullptr);
    Close();
}

void Message::OnExample() {
    AudioManager::PlayButtonSE();
    MenuPopup* popups = MenuPopup::Instance();
    if (auto* examples = popups ? popups->AddChild<MessageExample>(exampleTemplate, false) : nullptr)
        examples->LoadScriptable();
}

void Message::OnRight() {
    if (!tsGroup || isClicked) return;
    const float x = tsGroup->LocalTransform().position.x;
    // At x 0 the first tab is at the clip's left edge, so there is nothing earlier to bring in.
    if (x >= 0) return;
    AudioManager::PlayButtonSE();
    // Blocks both arrows until the move ends. A second move begun halfway would take its target
    // from an in-between x and leave the strip off the tab grid.
    isClicked = true;
    StartRoutine(UpdateTogglePosition(x + toggle_w, kMoveSeconds));
}

void Message::OnLeft() {
    if (!tsGroup || isClicked) return;
    const float x = tsGroup->LocalTransform().position.x;
    // The x at which the last tab touches the clip's right edge: six tabs give 480 - 720 = -240,
    // two steps from 0. With four tabs or fewer it is 0 or more, so the strip stays put.
    const float end = kStripWidth - static_cast<float>(messageToggles.size()) * toggle_w;
    if (x <= end) return;
    AudioManager::PlayButtonSE();
    isClicked = true;
    StartRoutine(UpdateTogglePosition(x - toggle_w, kMoveSeconds));
}

platform::Routine Message::UpdateTogglePosition(float target, float duration) {
    const float start = tsGroup->LocalTransform().position.x;
    const double begin = GetRuntime()->TimeD();
    co_await platform::NextFrame();
    while (GetRuntime()->TimeD() - begin < duration) {
        const float f =
            duration > 0
                ? std::clamp(static_cast<float>((GetRuntime()->TimeD() - begin) / duration), 0.0f, 1.0f)
                : 1.0f;
        platform::Vec3 p = tsGroup->LocalTransform().position;
        p.x = start + f * (target - start);
        tsGroup->SetLocalPosition(p);
        co_await platform::NextFrame();
    }
    // The loop stops at the first frame past the duration, usually short of the end, so the exact
    // target is set here. Otherwise small errors would add up over several moves.
    platform::Vec3 p = tsGroup->LocalTransform().position;
    p.x = target;
    tsGroup->SetLocalPosition(p);
    isClicked = false;
}

void Message::OnClose() {
    AudioManager::PlayCancelSE();
    Close();
}

}  // namespace morvane

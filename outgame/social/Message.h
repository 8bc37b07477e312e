#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/MstIdolMessageWordList.h"
#include "platform/render/Color.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "ui/popup/AbstractPopup.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {

// A tab of the message composer: one word type.
class MessageToggle : public platform::SceneObject {
public:
    using OnChangeToggle = std::function<void(int num)>;

    using SceneObject::SceneObject;

    platform::Text* txtTitle = nullptr;
    platform::Toggle* toggle = nullptr;
    platform::Color colorOn{1, 1, 1, 1};
    platform::Color colorOff{0.48f, 0.43f, 0.48f, 1};
    int num = 0;
    int wordType = 0;
    OnChangeToggle onChangeToggle;

    void SetToggle(int index, int type, bool isOn, platform::ToggleGroup* group, OnChangeToggle change,
                   const std::string& title);

protected:
    void OnCreate() override;

private:
    void OnValueChanged(bool on);
};

// A word tile of the composer.
class MessageItem : public platform::SceneObject {
public:
    using OnSelect = std::function<void(const MstIdolMessageWord& word)>;

    using SceneObject::SceneObject;

    platform::Text* txtMessage = nullptr;
    MstIdolMessageWord mstWord;
    OnSelect onSelect;

    void SetData(const MstIdolMessageWord& word, OnSelect select);
    void OnMessageSelect();
};

// Asks before a message is posted.
class MessageConfirm : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;

    platform::Text* txtMessage = nullptr;
    MenuPopup::OnOkCancelDelegate onOkCancel;

    void Show(const std::string& message, MenuPopup::OnOkCancelDelegate answer);
    void OnOk();
    void OnCancel();
    void OnClose(bool yes);
};

// The member account's message composer: a message is built from fixed words, chosen from tabs of
// word types, and posted after a confirmation. The words chosen live only in the composer.
class Message : public AbstractPopup {
public:
    struct inputData {
        int wordId = 0;
        std::string word;
    };
    // Tab geometry: the tab width, the first tab's x and the strip's width.
    static constexpr float toggle_w = 120;
    static constexpr float toggle_startX = 180;
    static constexpr float kStripWidth = 480;
    static constexpr float kMoveSeconds = 0.2f;
    // The word tiles' grid on a page.
    static constexpr int kColumns = 3;
    static constexpr float kTileHeight = 100;
    static constexpr float kTileGap = 20;

    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    std::vector<inputData> inputDatas;
    int page = 0;
    std::vector<MessageToggle*> messageToggles;
    std::vector<platform::SceneObject*> scrolls;
    bool isClicked = false;
    int maxWordCount = 10;
    platform::Button* btnSend = nullptr;
    platform::Button* btnRight = nullptr;
    platform::Button* btnLeft = nullptr;
    platform::Text* txtInput = nullptr;
    platform::Text* txtWordCount = nullptr;
    platform::SceneObject* tsGroup = nullptr;
    platform::ToggleGroup* toggleGroup = nullptr;
    platform::SceneObject* goScrollParent = nullptr;
    platform::Template pageTemplate;
    platform::Template itemTemplate;
    platform::Template toggleTemplate;
    platform::Template confirmTemplate;
    platform::Template exampleTemplate;

    void Show();
    void AddMessage(const MstIdolMessageWord& word);
    void OnChangePage(int newPage);
    void OnDeleteMessage();
    void OnSendMessage();
    void OnExample();
    void OnRight();
    void OnLeft();
    void OnClose();
    // The text of the chosen words, spaces made unbreakable.
    std::string InputText() const;
    // The chosen words' ids joined by "|".
    std::string WordIds() const;
    // Spaces become no-break spaces, as every message text shows them.
    static std::string NoBreak(const std::string& text);

protected:
    void OnFrame() override;

private:
    void ShowMessage();
    void ShowPage();
    void Send();
    platform::Routine UpdateTogglePosition(float target, float duration);
};

}  // namespace morvane

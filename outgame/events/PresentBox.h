#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ClientBase.h"
#include "platform/runtime/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/popup/AbstractPopup.h"

namespace morvane {

class Protocol;
class userPresentBoxList;
class userFriendPresentBoxList;

// The present box: the player's own presents and the presents friends sent, on two tabs of pages of 20
// rows. One present or the page shown is received at a time; a received card is presented by the card
// get popup, anything else by the server's message. Each receipt's reply brings both boxes anew.
class PresentBox : public AbstractPopup {
public:
    enum PageType : int { page_own = 0, page_friend = 1, page_max = 2 };
    static constexpr int kRowsPerPage = 20;
    // A heart present may not take the hearts above this.
    static constexpr int kHeartCap = 104;
    // The box is "nearly full" this close to its capacity.
    static constexpr int kNearlyFullMargin = 10;
    // The capacity when the player's data does not say.
    static constexpr int kDefaultCapacity = 100;

    struct PresentData {
        int64_t presentSeq = 0;
        int rewardType = 0;
        int rewardId = 0;
        int rewardCnt = 0;
        std::string title;
        std::string body;
    };
    struct PresentBoxPage {
        platform::ScrollRect* scroll = nullptr;
        std::vector<PresentData> presentDatas;
        // From 1; 0 when the tab is empty.
        int page = 0;
        int maxPage = 0;
        int count = 0;
    };

    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();
    static platform::Template ItemLayout();

    // The texts of the box and of its nearly-full notice.
    static std::string CapacityNote(int capacity);
    static std::string NearlyFullText(int capacity);
    static constexpr const char* kHeartCapText = "ハートの所持数が最大のため\n受け取ることができません。";
    static constexpr const char* kReceiveAllText = "アイテムを\nまとめてうけとりますか？";
    // The capacity of the box and whether the present counter is within the margin of it.
    static int Capacity();
    static bool IsNearlyFull();

    // Scene data.
    std::array<platform::Toggle*, page_max> tabs{};
    std::array<platform::ScrollRect*, page_max> scrollRects{};
    std::array<platform::SceneObject*, page_max> goScrollParent{};
    std::array<platform::SceneObject*, page_max> goExclamations{};
    platform::Template itemTemplate;
    platform::Button* btnForward = nullptr;
    platform::Button* btnNext = nullptr;
    platform::Button* btnReceive = nullptr;
    platform::Text* txtPageNow = nullptr;
    platform::Text* txtPageMax = nullptr;
    platform::SceneObject* goNothing = nullptr;
    platform::Text* txtComment = nullptr;
    // The card get popup for up to 3 cards and for more.
    std::array<platform::Template, 2> cardGetTemplates;

    std::shared_ptr<userPresentBoxList> presentBoxList;
    std::shared_ptr<userFriendPresentBoxList> friendPresentBoxList;
    std::array<PresentBoxPage, page_max> presentBoxPages;
    int pageType = page_own;

    // isChecke: warn when the box is nearly full (the home screen's opening).
    void ShowPresentBox(std::shared_ptr<userPresentBoxList> own,
                        std::shared_ptr<userFriendPresentBoxList> friends, bool isChecke);
    void OnChangePageType(int type);
    void OnForward();
    void OnNext();
    void OnAllReceive();
    void OnClose();
    void OnReceive(const PresentData& present);
    // Rebuilds both tabs from the kept lists at their first page and shows the current tab.
    void SetPageData();

protected:
    void OnCreate() override;

private:
    void ReceivePresentBox(bool isBulk, int64_t presentSeq);
    void OnReceiveReply(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol);
    void ShowPageType();
    void UpdateList();
};

// One present: its reward picture (a card widget for a card), title, count and text, and its receive
// button.
class PresentBoxItem : public platform::LayoutElement {
public:
    using LayoutElement::LayoutElement;
    using OnReceiveItem = std::function<void(const PresentBox::PresentData&)>;

    // Scene data.
    platform::Image* imgPresent = nullptr;
    platform::Text* txtTitle = nullptr;
    platform::Text* txtCount = nullptr;
    platform::Text* txtBody = nullptr;
    platform::SceneObject* cardNode = nullptr;
    platform::Template cardTemplate;

    PresentBox::PresentData present;
    OnReceiveItem onReceiveItem;

    void SetData(const PresentBox::PresentData& data, OnReceiveItem onReceive);
    void OnReceive();
};

}  // namespace morvane

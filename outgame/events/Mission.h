#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ClientBase.h"
#include "data/MstMissionList.h"
#include "platform/runtime/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "ui/popup/AbstractPopup.h"
#include "ui/widgets/UIButtonCustom.h"

namespace morvane {

class Protocol;
class MissionItem;

// The missions: the weekly and the regular missions on two pages of 20 rows each, in a fixed order, with
// the reward of one finished mission or of every finished mission of the page shown to receive. The lists
// come with the player's data of the missions request and of every receive.
class Mission : public AbstractPopup {
public:
    enum PageType : int { page_none = -1, page_weekly = 0, page_regular = 1, page_max = 2 };
    static constexpr int kRowsPerPage = 20;
    // The mission that always leads the list.
    static constexpr int kFirstMissionId = 2004001;
    static constexpr int kVoiceId = 167;

    struct MissionData {
        int64_t missionSeq = 0;  // 0 for regular missions
        int missionId = 0;
        int progressValue = 0;
        int targetValue = 0;
        // 0 in progress, 1 finished and not received, 2 received.
        int status = 0;
        std::string receiveLimitMsg;
        MstMission mst;
    };
    struct MissionPage {
        platform::ScrollRect* scroll = nullptr;
        std::vector<MissionData> missionDatas;
        // From 1; 0 when the page is empty.
        int page = 0;
        int maxPage = 0;
        int count = 0;
    };

    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();
    static platform::Template ItemLayout();

    // Scene data.
    std::array<platform::Toggle*, page_max> toggles{};
    platform::ToggleGroup* group = nullptr;
    platform::Button* btnForward = nullptr;
    platform::Button* btnNext = nullptr;
    platform::Button* btnReceive = nullptr;
    platform::Text* txtPageNow = nullptr;
    platform::Text* txtPageMax = nullptr;
    platform::SceneObject* goNothing = nullptr;
    std::array<platform::SceneObject*, page_max> goExclamations{};
    platform::SceneObject* pageParent = nullptr;
    platform::Template scrollTemplate;
    platform::Template itemTemplate;
    // The notice that the present box is nearly full.
    platform::Template presentBoxAlert;

    std::array<MissionPage, page_max> missionPages;
    int pageType = page_none;
    int receivedPageType = page_none;

    void OnForward();
    void OnNext();
    void OnAllReceive();
    void OnClose();
    void OnChangePage(bool isOn);
    void OnReceive(const MissionData& data);

    // a before b in the list.
    static bool DataSort(const MissionData& a, const MissionData& b);
    // Builds both pages from the player's mission lists and shows the page kind that is due.
    void SetPageData();

protected:
    void OnFirstFrame() override;

private:
    void GetMissionInfo();
    void ReceiveMissionReward(const std::string& missionSeqs, const std::string& missionIds,
                              const std::string& eventMissionIds);
    void OnReply(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol, bool refresh);
    void SetWeeklyPage();
    void SetRegularPage();
    void ShowPageType();
    void UpdateList();
    MissionPage* Shown();
    // The rows of the current page of the page kind shown.
    std::vector<const MissionData*> PageRows();

    // The tabs answer only once the pages are built, and not to the popup's own changes while it
    // builds them.
    bool listening_ = false;
};

// One mission row: the reward, the texts, the progress, and the receive button of a finished mission.
class MissionItem : public platform::LayoutElement {
public:
    using LayoutElement::LayoutElement;

    // Scene data.
    std::string expFormat = "{0} / {1}";
    platform::Image* imgReward = nullptr;
    platform::Text* txtTitle = nullptr;
    platform::Text* txtCount = nullptr;
    platform::Text* txtBody = nullptr;
    platform::Text* txtReceiveLimitMsg = nullptr;
    platform::SceneObject* goAchievement = nullptr;
    platform::SceneObject* goExp = nullptr;
    platform::SceneObject* cardNode = nullptr;
    platform::Text* txtExp = nullptr;
    platform::Image* imgExp = nullptr;
    UIButtonCustom* btnReceive = nullptr;
    platform::SceneObject* btnReceived = nullptr;
    platform::Template cardTemplate;

    Mission::MissionData data;
    std::function<void(const Mission::MissionData&)> onReceiveItem;

    void SetData(const Mission::MissionData& mission,
                 std::function<void(const Mission::MissionData&)> onReceive);
    // The receive button: only a finished mission answers.
    void OnReceive();
};

}  // namespace morvane

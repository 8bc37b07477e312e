#pragma once
// For tests: the "menu" scene on the home screen of a logged-in player, against a scripted game server,
// with a few members, cards and titles in the master data.

#include <string>

#include "core/protocol/ClientTestWorld.h"
#include "data/MasterData.h"
#include "outgame/entry/MenuScene.h"
#include "outgame/entry/TitleScene.h"
#include "platform/ui/Text.h"
#include "ui/popup/DialogOK.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Indicator.h"
#include "ui/widgets/SyougouManager.h"

namespace morvane::testing {

class SocialTestWorld : public ClientTestWorld {
protected:
    void SetUp() override {
        ClientTestWorld::SetUp();
        harness->GetClock().SetFramesPerSecond(60);
        MasterData& master = MasterData::Instance();
        const char* names[] = {"星野 みらい", "海野 しずく", "空井 ひなた"};
        for (int i = 0; i < 3; ++i) {
            MstIdolMember member;
            member.memberId = i + 1;
            member.memberName = names[i];
            member.nickname = "ニックネーム";
            member.isGraduate = i == 2;
            master.mstIdolMemberList->push_back(member);
            MstIdolCard card;
            card.cardId = 100 + i + 1;
            card.memberId = i + 1;
            master.mstIdolCardList->push_back(card);
        }
        for (auto [id, name] : {std::pair{1, "新人雀士"}, std::pair{2, "初勝利"}}) {
            MstSyogo title;
            title.syogoId = id;
            title.syogoName = name;
            master.mstSyogoList->push_back(title);
        }
        harness->Scene().AddChild<SyougouManager>();
        LogIn();
        GameData& game = GameData::Instance();
        game.selectScene = TitleScene::HOME;
        userData& data = *game._userData;
        data.playerName = "プレイヤー";
        data.memberId = 1;
        harness->GetRuntime().RegisterScene("menu",
                                            [](platform::SceneObject& root) { MenuScene::Build(root); });
        harness->GetRuntime().LoadScene("menu");
        harness->Step(2);
        ASSERT_NE(MenuPopup::Instance(), nullptr);
        popups = MenuPopup::Instance();
    }
    void TearDown() override {
        MasterData& master = MasterData::Instance();
        master.mstIdolMemberList->clear();
        master.mstIdolCardList->clear();
        master.mstSyogoList->clear();
        ClientTestWorld::TearDown();
    }

    userData& User() { return *GameData::Instance()._userData; }

    // The newest popup of the base layer as a T, or null.
    template <class T>
    T* Newest() {
        return popups->baseLayerItems.empty() ? nullptr
                                              : dynamic_cast<T*>(popups->baseLayerItems.back().Get());
    }
    // The text of the newest OK dialog of the base layer, or "".
    std::string NewestDialog() {
        auto* dialog = Newest<DialogOK>();
        return dialog && dialog->text_body ? dialog->text_body->GetText() : "";
    }
    // The commands received with this name, as JSON.
    std::vector<nlohmann::json> Sent(const std::string& command) {
        std::vector<nlohmann::json> sent;
        for (const auto& request : server->Requests()) {
            if (request.command == command) sent.push_back(nlohmann::json::parse(request.text));
        }
        return sent;
    }
    // Steps until that many requests of the command have arrived and the last one's callback has
    // hidden the busy overlay.
    bool WaitForReply(const std::string& command, size_t count = 1) {
        return harness->StepUntil([&] {
            const Indicator* overlay = Indicator::Instance();
            return Sent(command).size() >= count && overlay && !overlay->show;
        });
    }

    // Whether a visible text of the scene shows exactly this.
    bool Shows(const std::string& shown) { return Shows(harness->Scene(), shown); }
    static bool Shows(const platform::SceneObject& node, const std::string& shown) {
        if (!node.ActiveInHierarchy()) return false;
        if (auto* text = dynamic_cast<const platform::Text*>(&node); text && text->GetText() == shown)
            return true;
        for (size_t i = 0; i < node.ChildCount(); ++i) {
            if (Shows(*node.Child(i), shown)) return true;
        }
        return false;
    }

    MenuPopup* popups = nullptr;
};

}  // namespace morvane::testing

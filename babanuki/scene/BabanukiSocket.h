#pragma once

#include <string>

#include "babanuki/scene/MatchSender.h"
#include "match/net/SocketClientBase.h"

namespace morvane::babanuki {

// The online client of Old Maid: the shared match client with the Old Maid matching message, readers
// for the Old Maid connection messages and game notices (each notice goes to the match state's notice
// queue), and the senders of the local seat's actions. One persistent instance, made on first use.
class BabanukiSocket : public SocketClientBase, public MatchSender {
public:
    BabanukiSocket() : SocketClientBase("BabanukiSocket") {}

    static BabanukiSocket* Instance() { return instance_.Get(); }
    // The existing client, else a new persistent one under the runtime's persistent root.
    static BabanukiSocket* Create();

    void LoadGameScene() override;
    void ClearMatchState() override;
    bool CheckOchimodori() override;
    void OnDisconected(SocketDisconnectType type) override;
    bool OnRecvNoticeMatching(ByteBuffer& buffer) override { return ReadNoticeMatching(buffer); }
    bool OnRecvNoticeMatchingComplete(ByteBuffer& buffer) override;
    bool OnRecvSuccessOchimodori(ByteBuffer& buffer) override;
    bool OnRecvNoticeError(ByteBuffer& buffer) override;
    bool ParseCommnad(const std::string& name, ByteBuffer& buffer) override;
    void SendMatching() override;

    void SendReadyToBeginGame() override;
    void SendReadyToPlay() override;
    void SendTakeCard(int32_t cardIndex, float remainTime) override;
    void SendTurnEnd(const std::vector<int32_t>& deck, const std::vector<int32_t>& appealIndexList,
                     float remainTime) override;
    void SendShuffleCard(float remainTime) override;
    void SendUseJokerGlasses(float remainTime) override;
    void SendTalk(int32_t shutampId) override;
    void SendSwitchCyalume(int32_t index, bool on) override;
    void SendShakeCyalume() override;
    void SendExitRoom() override;

protected:
    void OnCreate() override;
    void OnDestroyed() override;

private:
    static inline platform::Ref<BabanukiSocket> instance_;
};

}  // namespace morvane::babanuki

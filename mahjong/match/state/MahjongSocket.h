#pragma once

#include <memory>

#include "mahjong/rules/AgariResult.h"
#include "match/net/SocketClientBase.h"

namespace morvane::mahjong {
class Game;
}

namespace morvane {

// The online match client of mahjong: the mahjong matching message, the match state from the matching
// and rejoin messages, every other mahjong message queued as a notice for the match scene, and the
// writers of the mahjong messages. One persistent instance, made by Create.
class MahjongSocket : public SocketClientBase {
public:
    // Mahjong's game type in the stored match record and the wait view.
    static constexpr int kGameType = 1;

    MahjongSocket() : SocketClientBase("MahjongSocket") {}
    ~MahjongSocket() override;

    static MahjongSocket* Instance() { return instance_; }
    // The live client, made (on a persistent object of the running runtime) when there is none.
    static MahjongSocket* Create();

    void LoadGameScene() override;
    void ClearMatchState() override;
    bool CheckOchimodori() override;
    void OnDisconected(SocketDisconnectType type) override;
    void CancelMatching() override;
    bool OnRecvNoticeMatching(ByteBuffer& buffer) override;
    bool OnRecvNoticeMatchingComplete(ByteBuffer& buffer) override;
    bool OnRecvSuccessOchimodori(ByteBuffer& buffer) override;
    bool OnRecvNoticeError(ByteBuffer& buffer) override;
    bool ParseCommnad(const std::string& name, ByteBuffer& buffer) override;

    void SendMatching() override;
    void SendReadyToBeginGame();
    void SendReadyToReceiveHaipai();
    // Times in seconds: sent as milliseconds, an unlimited time as the smallest 32-bit number.
    void SendSutehai(int who, int index, bool reach, float remainTime);
    void SendChi(int who, int index1, int index2, float remainTime);
    void SendPon(int who, float remainTime);
    void SendMinkan(int who, float remainTime);
    void SendAnkan(int who, int haiId, float remainTime);
    void SendKakan(int who, int haiId, float remainTime);
    void SendCancelFuro(int who, float remainTime);
    void SendHoora(int who, const mahjong::AgariResult& result);
    void SendRon(int who, const mahjong::AgariResult& result);
    void SendRyukyoku(int kind);
    void SendNukidora(int who);
    void SendNextTaikyoku();
    void SendTalk(int shutampId);
    void SendShakeCyalume();
    void SendSwitchCyalume(int index, bool on);

    static int32_t TimeMs(float seconds);

protected:
    void OnCreate() override;
    void OnDestroyed() override;

private:
    void WriteWin(ByteBuffer& b, int who, const mahjong::AgariResult& result);

    inline static MahjongSocket* instance_ = nullptr;
    mahjong::Game* game_ = nullptr;
};

}  // namespace morvane

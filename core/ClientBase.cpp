/*
 * Queues game-server commands and sends them one at a time as enciphered posts, driven by OnFrame
 * on the main thread. A command moves from queueAPI to currentAPI and sent_, RequestPost leaves
 * the outcome in requestResult, and OnFrame collects it. That frees currentAPI, so the next
 * transfer may start while a worker still deciphers the last reply. Deliver restores the order by
 * running callbacks only from the head of sent_. Configure has to run before a client is
 * constructed, because the constructor reads the CA file once.
 */
#include "core/ClientBase.h"

#include <algorithm>

#include "core/ConstDefine.h"
#include "core/GameData.h"
#include "core/RijndaelCrypt.h"
#include "core/protocol/timeProc.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/MainThread.h"
#include "platform/runtime/Runtime.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {

namespace {

// Written once at start on the main thread, before the client is created.
ClientBase::Settings& CurrentSettings() {
    static ClientBase::Settings settings;
    return settings;
}

}  // namespace

void ClientBase::Configure(Settings settings) {
    CurrentSettings() = std::move(settings);
}

const ClientBase::Settings& ClientBase::Configured() {
    return CurrentSettings();
}

// isFiniehd is set after the callback returns, so it still reads false inside the callback.
void ClientBase::API::Finish(RESULTTYPE result) {
    if (onResult) onResult(result, protocol);
    isFiniehd = true;
}

// A null json, from a body that could not be deciphered or parsed, leaves API_FIALED. A refused
// reply becomes REDIRECT only when its code is 4 and IsRedirect agrees; code 9, for example, stays
// API_FIALED.
void ClientBase::API::OnParseFinish() {
    RESULTTYPE result = API_FIALED;
    if (json) {
        if (protocol->Parse(std::move(json))) {
            result = SUCCESS;
        } else if (protocol->resultCode == 4 && protocol->IsRedirect()) {
            result = REDIRECT;
        }
    }
    Finish(result);
}

ClientBase::ClientBase()
    : serverURL(ConstDefine::API_SERVERURL()),
      http_(std::make_unique<platform::HttpClient>(Configured().caFile)) {}

ClientBase::~ClientBase() = default;

bool ClientBase::RequestAPI(std::shared_ptr<Protocol> protocol, OnResultDelegate onResult) {
    // A command whose request was never built cannot be sent; nothing is queued for it.
    if (!protocol || !protocol->joRequest) return false;
    // The keep-alive restarts the wait too when it is queued, which keeps OnFrame from adding
    // another one in the next frame.
    timeprocWait = TimeprocSec;
    auto api = std::make_shared<API>();
    api->protocol = std::move(protocol);
    api->onResult = std::move(onResult);
    queueAPI.push_back(std::move(api));
    return true;
}

bool ClientBase::IsLogin() {
    const GameData& game = GameData::Instance();
    return game.deviceKey.size() > 4 && game.userId > 0 && game.token.size() > 4;
}

bool ClientBase::TimeProc(OnResultDelegate onResult) {
    if (!IsLogin()) return false;
    auto command = std::make_shared<protocol::timeProc>();
    if (!command->Create()) return false;
    return RequestAPI(std::move(command), std::move(onResult));
}

void ClientBase::OnFrame() {
    if (http_) http_->Step();

    if (!currentAPI && !queueAPI.empty()) {
        currentAPI = std::move(queueAPI.front());
        queueAPI.pop_front();
        currentAPI->stage = API::Stage::InFlight;
        // Recorded before RequestWWW, which can fail at once and report the entry; Deliver finds
        // only what is in sent_.
        sent_.push_back(currentAPI);
        const Protocol& command = *currentAPI->protocol;
        RequestWWW(command.name(), command.joRequest->ToString());
    }

    if (IsLogin()) {
        // Counts logged-in time only. With a wait of 30 seconds and frames of 1/60 second,
        // timeProc is queued after about 1800 frames and sent in a later one, since the send step
        // above has already passed.
        timeprocWait -= GetRuntime()->DeltaTime();
        if (timeprocWait <= 0) TimeProc(&ClientBase::OnTimeProcResult);
    }

    if (requestResult) {
        RequestResult outcome = std::move(*requestResult);
        // The slot and currentAPI are emptied before a callback can run.
        requestResult.reset();
        std::shared_ptr<API> api = std::move(currentAPI);
        currentAPI.reset();
        if (!api) return;
        switch (outcome.resultType) {
            case RequestResult::DISPOSE:
                Report(api, WWW_TIMEOUT);
                break;
            case RequestResult::DONE:
                OnRequestDone(api, std::move(outcome), PassKey());
                break;
            default:
                Report(api, WWW_FAILED);
                break;
        }
    }
}

bool ClientBase::RequestWWW(const std::string& name, const std::string& text) {
    // serverURL is read at send time, so a redirect also applies to commands that were already
    // waiting in the queue.
    const std::string address = "https://" + serverURL + "/" + name + std::string(ConstDefine::APIEXTENSION);
    std::optional<std::string> body = RijndaelCrypt(PassKey()).Encrypt(text);
    if (!body || !http_) {
        // No transfer will fill requestResult for this entry; left in currentAPI it would block
        // the queue.
        std::shared_ptr<API> api = std::move(currentAPI);
        currentAPI.reset();
        if (api) Report(api, WWW_FAILED);
        return false;
    }
    if (IsSvaeLog()) OnRequestWWW(name);
    StartRoutine(RequestPost(address, std::move(*body)));
    return true;
}

// A coroutine that outlives the RequestWWW call, so it takes address and body by value.
platform::Routine ClientBase::RequestPost(std::string address, std::string body) {
    const platform::HttpHeader header{"content-type", std::string(ConstDefine::CONTENT_TYPE)};
    // A time-out below one second would read as "none" in whole seconds.
    const int timeout = std::max(1, static_cast<int>(TimeoutSec));
    std::unique_ptr<platform::HttpRequest> request =
        http_->Post(address, std::move(body), header, timeout, kMaxReplyBytes);
    platform::HttpRequest* transfer = request.get();
    co_await platform::Until([transfer] { return transfer->IsDone(); });

    const platform::HttpResult& result = request->Result();
    RequestResult outcome;
    switch (result.state) {
        case platform::HttpState::Done:
            outcome = {RequestResult::DONE, result.status, result.body};
            break;
        case platform::HttpState::Failed:
            outcome = {RequestResult::FAIL, result.status, result.error};
            break;
        default:
            outcome = {RequestResult::DISPOSE, -1, result.error};
            break;
    }
    // The outcome holds its own copies of the status and text, so the request can go first.
    request->Dispose();
    requestResult = std::move(outcome);
}

void ClientBase::OnRequestDone(const std::shared_ptr<API>& api, RequestResult outcome, std::string passKey) {
    platform::Ref<ClientBase> self = RefAs<ClientBase>();
    // The task carries its own body and pass key and reaches the client only through self, back on
    // the main thread. If self is gone by then, the reply ends without a callback.
    auto task = [api, self, body = std::move(outcome.result), passKey = std::move(passKey)] {
        std::unique_ptr<JSONObject> json;
        if (std::optional<std::string> text = RijndaelCrypt(passKey).Decrypt(body))
            json = JSONObject::Create(*text);
        api->json = std::move(json);
        platform::PostToMain([api, self] {
            api->stage = API::Stage::Parsed;
            if (ClientBase* client = self.Get()) client->Deliver();
        });
    };
    if (replyWorker) {
        replyWorker(std::move(task));
    } else {
        platform::RunOnWorker(std::move(task));
    }
}

void ClientBase::Report(const std::shared_ptr<API>& api, RESULTTYPE result) {
    api->stage = API::Stage::Reported;
    api->reported = result;
    Deliver();
}

// Stops at the first entry still in flight or being parsed: with an older one in flight and a
// newer one parsed, nothing runs until the older is done, then both do. Each entry is popped
// before its callback, so a nested call cannot run it twice.
void ClientBase::Deliver() {
    while (!sent_.empty()) {
        const API::Stage stage = sent_.front()->stage;
        if (stage != API::Stage::Reported && stage != API::Stage::Parsed) return;
        std::shared_ptr<API> api = std::move(sent_.front());
        sent_.pop_front();
        if (stage == API::Stage::Parsed) {
            api->OnParseFinish();
        } else {
            api->Finish(api->reported);
        }
    }
}

// A failed transfer never reaches Parse and so brings no code 302; such a keep-alive fails
// silently.
void ClientBase::OnTimeProcResult(RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
    if (result == SUCCESS || !protocol || protocol->resultCode != 302) return;
    if (MenuPopup* popup = MenuPopup::Instance()) popup->ShowAPIErrorDialog(result, *protocol, nullptr);
}

}  // namespace morvane

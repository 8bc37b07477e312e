#pragma once

#include <functional>
#include <memory>

#include "core/ClientBase.h"

namespace morvane {

class Client;
class Protocol;

// Sends one server command of a social screen: send queues it through the client (false when it was
// not queued: not logged in, no client), and then the busy overlay shows after a second. The reply
// hides the overlay whatever became of the screen, then runs onReplied (any reply); a failure opens
// the standard error dialog (with onError as its finish callback when given), a success runs
// onSuccess. Screens pass their callbacks through platform::Guard, so a screen closed meanwhile is not
// called. Answers whether it was queued.
bool SendRequest(const std::function<bool(Client& client, ClientBase::OnResultDelegate done)>& send,
                 std::function<void(const std::shared_ptr<Protocol>& reply)> onSuccess,
                 std::function<void(int)> onError = nullptr, std::function<void()> onReplied = nullptr);

}  // namespace morvane

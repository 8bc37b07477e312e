#pragma once

#include <functional>
#include <memory>

#include "core/ClientBase.h"
#include "core/Protocol.h"
#include "platform/runtime/Ref.h"

namespace morvane {

// One server request of the card screens: the busy overlay shows (after a second) once the request is
// queued and is hidden first thing on the reply; a failure opens the standard error dialog. The reply
// handlers run only while the receiver lives, the overlay is hidden in any case.
class CardsRequest {
public:
    using Send = std::function<bool(ClientBase::OnResultDelegate done)>;
    using OnSuccess = std::function<void(const std::shared_ptr<Protocol>& reply)>;
    using OnFailure = std::function<void()>;

    static constexpr float kBusyDelay = 1.0f;

    // False (no overlay, no handler will run) when the request was not queued.
    static bool Request(platform::Ref<platform::SceneObject> receiver, const Send& send, OnSuccess onSuccess,
                        OnFailure onFailure = nullptr);
};

}  // namespace morvane

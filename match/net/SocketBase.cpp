/*
 * Carries one TCP connection from opening to its end and turns what its threads see into queued
 * entries for the handler. The connection object sits in opening_, then in stateObject_, and once
 * failed or ended in retired_; mutex_ guards these moves. Frames and reports enter the queue under
 * queueMutex_ and leave in HandOver, which Update calls on the main thread. Ending a connection
 * only closes and retires it, and FreeRetired does the waiting later.
 */
#include "match/net/SocketBase.h"

#include "platform/net/Reachability.h"

namespace morvane {

SocketBase::SocketBase(SocketClientHandler* handler, std::chrono::milliseconds connectTimeout)
    : socketClientHandler_(handler), connectTimeout_(connectTimeout) {}

SocketBase::~SocketBase() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
        connected_ = false;
        for (auto* live : {&opening_, &stateObject_}) {
            if (!*live) continue;
            (*live)->tcpClient.Close();
            retired_.push_back(std::move(*live));
        }
    }
    FreeRetired();
}

bool SocketBase::Connect(const std::string& host, int port) {
    StateObject* state = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (connected_ || stateObject_ || opening_) return false;
        // A port outside the range leaves state null and goes to the failure path; cast anyway,
        // 70000 would become 4464.
        if (port >= 0 && port <= 65535) {
            opening_ = std::make_unique<StateObject>();
            state = opening_.get();
        }
    }
    if (state && state->tcpClient.ConnectAsync(host, static_cast<uint16_t>(port), connectTimeout_,
                                               [this, state](bool opened) { OnConnect(state, opened); }))
        return true;
    {
        std::lock_guard lock(mutex_);
        if (opening_) retired_.push_back(std::move(opening_));
    }
    Queue({Entry::Kind::ConnectFailed, {}, {}});
    return false;
}

void SocketBase::OnConnect(StateObject* state, bool opened) {
    {
        std::lock_guard lock(mutex_);
        if (closing_ || opening_.get() != state) return;
        if (opened) {
            // Moving the pointer keeps the object's address, so the raw state held by the
            // callbacks stays valid.
            stateObject_ = std::move(opening_);
            connected_ = true;
        } else {
            retired_.push_back(std::move(opening_));
        }
    }
    if (!opened) {
        Queue({Entry::Kind::ConnectFailed, {}, {}});
        return;
    }
    // Queued before the first read starts, so the handler sees Connected ahead of any frame.
    Queue({Entry::Kind::Connected, {}, {}});
    StartRead(state);
}

void SocketBase::StartRead(StateObject* state) {
    // Fails once the connection is closed, which ends the reading.
    state->tcpClient.ReadAsync(state->buffer.data(), state->buffer.size(),
                               [this, state](platform::TcpReadResult read) { ReadCallback(state, read); });
}

void SocketBase::ReadCallback(StateObject* state, platform::TcpReadResult read) {
    if (!state->tcpClient.Connected()) {
        OnDisconnect(SocketDisconnectType::NotConnected);
        return;
    }
    // A failed read ends the reading; Update then finds the client not connected.
    if (!read.ok) return;
    // A successful read of no bytes means the peer has ended the stream.
    if (read.bytes == 0) {
        OnDisconnect(SocketDisconnectType::ZeroByteRecieved);
        return;
    }
    std::vector<ByteBuffer> frames;
    const bool framed = state->cutter.Append(state->buffer.data(), read.bytes, frames);
    if (!frames.empty()) {
        // Frames cut before the framing failed are queued here, ahead of the disconnect report
        // below, so they still reach the handler.
        std::lock_guard lock(queueMutex_);
        for (auto& frame : frames) queueRecieves_.push_back({Entry::Kind::Frame, std::move(frame), {}});
    }
    if (!framed) {
        OnDisconnect(SocketDisconnectType::Unknown);
        return;
    }
    // The next read reuses state->buffer, so it starts only after Append has taken the bytes.
    StartRead(state);
}

void SocketBase::Queue(Entry entry) {
    std::lock_guard lock(queueMutex_);
    queueRecieves_.push_back(std::move(entry));
}

void SocketBase::HandOver() {
    std::deque<Entry> entries;
    {
        std::lock_guard lock(queueMutex_);
        // Swapping lets the handler run without queueMutex_; a handler that calls Disconnect
        // queues an entry and would otherwise block itself. Such entries wait for the next
        // HandOver.
        entries.swap(queueRecieves_);
    }
    for (auto& entry : entries) {
        switch (entry.kind) {
            case Entry::Kind::Frame:
                socketClientHandler_->OnReciveMessage(entry.frame);
                break;
            case Entry::Kind::Connected:
                socketClientHandler_->OnConected();
                break;
            case Entry::Kind::ConnectFailed:
                socketClientHandler_->OnConectedFailed();
                break;
            case Entry::Kind::Disconnected:
                socketClientHandler_->OnDisconected(entry.type);
                break;
        }
    }
}

void SocketBase::Update() {
    FreeRetired();
    HandOver();
    if (!connected_) return;
    if (!platform::Reachability::IsReachable()) {
        OnDisconnect(SocketDisconnectType::NotReachable);
        HandOver();
        return;
    }
    bool clientConnected = true;
    {
        // The I/O thread can retire stateObject_ at any moment, hence the lock. If it is already
        // gone, its end has been dealt with and clientConnected stays true.
        std::lock_guard lock(mutex_);
        if (stateObject_) clientConnected = stateObject_->tcpClient.Connected();
    }
    if (!clientConnected) {
        OnDisconnect(SocketDisconnectType::NotConnected);
        HandOver();
    }
}

void SocketBase::Send(const ByteBuffer& buffer) {
    Send(buffer.buffer().data(), buffer.Length());
}

void SocketBase::Send(const uint8_t* bytes, int32_t length) {
    if (!bytes || length <= 0) return;
    StateObject* state = nullptr;
    {
        std::lock_guard lock(mutex_);
        state = stateObject_.get();
    }
    // A connection that ends meanwhile is only retired, and retired ones are freed on this thread.
    if (!state) return;
    state->tcpClient.Write(bytes, static_cast<size_t>(length));
    state->tcpClient.Flush();
}

void SocketBase::Disconnect() {
    if (connected_) OnDisconnect(SocketDisconnectType::Normal);
}

void SocketBase::OnDisconnect(SocketDisconnectType type) {
    {
        std::lock_guard lock(mutex_);
        // Testing and clearing connected_ under one lock lets just one caller report when both
        // threads notice the end together.
        if (!connected_) return;
        connected_ = false;
        if (stateObject_) {
            // Only closes, because this may run on the I/O thread, which cannot wait for itself to
            // finish.
            stateObject_->tcpClient.Close();
            retired_.push_back(std::move(stateObject_));
        }
        if (closing_) return;
    }
    Queue({Entry::Kind::Disconnected, {}, type});
}

void SocketBase::FreeRetired() {
    std::vector<std::unique_ptr<StateObject>> ended;
    {
        std::lock_guard lock(mutex_);
        // Taken out under the lock but shut down without it, since a callback that must finish
        // first may be waiting for mutex_.
        ended.swap(retired_);
    }
    for (auto& state : ended) state->tcpClient.Shutdown();
}

}  // namespace morvane

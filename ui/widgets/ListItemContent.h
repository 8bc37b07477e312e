#pragma once

#include "platform/runtime/SceneObject.h"

namespace morvane {

// One cell of a recycling grid: the item it shows and where its content loading stands. A cell is
// reusable (Ready) exactly when it is pooled and its last load has completed.
class ListItemContent : public platform::SceneObject {
public:
    enum class eState : int { Ready = 0, Loading = 1, LoadCompleted = 2 };

    using SceneObject::SceneObject;

    int index() const { return _index; }
    void index(int i) { _index = i; }
    eState state() const { return _state; }
    // A completed load of a pooled cell leaves it Ready.
    void state(eState s) { _state = s == eState::LoadCompleted && _isHide ? eState::Ready : s; }
    bool isHide() const { return _isHide; }
    // Pooling a completed cell makes it Ready.
    void isHide(bool hide) {
        _isHide = hide;
        if (hide && _state == eState::LoadCompleted) _state = eState::Ready;
    }

private:
    int _index = 0;
    eState _state = eState::Ready;
    bool _isHide = false;
};

}  // namespace morvane

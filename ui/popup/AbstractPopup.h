#pragma once

#include "platform/runtime/SceneObject.h"

namespace morvane {

// The base of every popup: a window created from a template by the popup manager of the current
// scene, shown on one of its two layers and destroyed when closed.
class AbstractPopup : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    // Asks the popup manager of the running scene to close this popup.
    virtual void Close();
    // Shows (true) or hides (false) the popup's own object; the manager calls it when a newer popup
    // covers this one or the newer one closes.
    virtual void OnActivate(bool b) { SetActive(b); }

protected:
    // The return to the title screen of the error dialogs: the title is the screen the "menu" scene
    // opens next, and that scene is reloaded.
    static void LoadTitle();
};

}  // namespace morvane

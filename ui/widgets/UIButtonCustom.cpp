/*
 * Passes visibility and usability on to whichever of the button and the image are set, and skips
 * null ones.
 */
#include "ui/widgets/UIButtonCustom.h"

namespace morvane {

void UIButtonCustom::ButtonActive(bool active) {
    if (button) button->SetActive(active);
}

void UIButtonCustom::Interactable(bool interactable) {
    if (button) button->SetInteractable(interactable);
    if (img) img->SetColor(interactable ? defaultColor : disableColor);
}

}  // namespace morvane

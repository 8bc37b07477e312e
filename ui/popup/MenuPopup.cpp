#include "ui/popup/MenuPopup.h"

namespace morvane {

// The dialogs open here once the popup framework and its templates exist.
void MenuPopup::ShowAPIErrorDialog(ClientBase::RESULTTYPE /*result*/, Protocol& /*protocol*/,
                                   OnCloseDelegate /*onClose*/) {}

}  // namespace morvane

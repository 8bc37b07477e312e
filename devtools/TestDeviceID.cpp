#include "devtools/TestDeviceID.h"

#include "devtools/DeviceIDManager.h"
#include "platform/runtime/Ref.h"

namespace morvane {

void TestDeviceID::OnFirstFrame() {
    // The subscription stays; once the probe is gone it does nothing.
    DeviceIDManager::AddDeviceIDHandler(
        platform::Guard(RefAs<TestDeviceID>(), [](TestDeviceID& self, const std::string& id) {
            if (!id.empty()) self.deviceID = id;
        }));
    DeviceIDManager::GetDeviceID();
}

}  // namespace morvane

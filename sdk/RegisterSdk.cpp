#include "sdk/RegisterSdk.h"

namespace sdk {

void RegisterSdk() {
    // Nothing yet: the stand-ins add their services and probes here as they arrive.
}

}  // namespace sdk

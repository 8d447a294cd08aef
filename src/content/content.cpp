#include "content/content.h"

#include "content/foundation/foundation.h"
#include "content/kit/screens.h"
#include "content/models/riders.h"

namespace fw::content {

void RegisterContent() {
    RegisterRiders();
    RegisterFoundation();
    kit::RegisterKit();
}

}  // namespace fw::content

#include "content/content.h"

#include "content/foundation/foundation.h"
#include "content/kit/screens.h"

namespace fw::content {

void RegisterContent() {
    RegisterFoundation();
    kit::RegisterKit();
}

}  // namespace fw::content

#include "content/content.h"

#include "content/foundation/foundation.h"

namespace fw::content {

void RegisterContent() {
    RegisterFoundation();
}

}  // namespace fw::content

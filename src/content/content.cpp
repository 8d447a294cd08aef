#include "content/content.h"

namespace fw::content {

void RegisterContent() {}

}  // namespace fw::content

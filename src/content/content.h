#pragma once

namespace fw::content {

/// Gives the running game its templates, pictures and scenes by name. Builds none of them.
void RegisterContent();

}  // namespace fw::content

#pragma once

namespace fw::content {

/// Registers the ad layer's template, and has the run's adverts drawn as cards with a riding tip.
void RegisterAdverts();

}  // namespace fw::content

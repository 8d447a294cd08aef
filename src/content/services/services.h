#pragma once

namespace fw::content {

/// Registers the templates of the ad layer and the engagement services, and gives the ad network its screens.
void RegisterServices();

}  // namespace fw::content

#pragma once

namespace fw::content {

/// Registers the template "Rider_<id>" of every rider in data/riders.json. Throws for an id that has no look.
void RegisterRiders();

}  // namespace fw::content

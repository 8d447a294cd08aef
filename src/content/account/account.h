#pragma once

namespace fw::content {

/// The stored templates of the player's account and of the services that it works with.
void RegisterAccount();

}  // namespace fw::content

#pragma once

namespace fw::content {

/// Gives the platform's toast and rating prompt their look, and shows them when the platform asks.
void RegisterNotices();

}  // namespace fw::content

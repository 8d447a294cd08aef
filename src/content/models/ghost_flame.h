#pragma once

namespace fw {
class GhostFire;
class Node;
}  // namespace fw

namespace fw::content {

/// Makes the node a blue flame that wraps a rider's head.
GhostFire& BuildGhostFlame(Node& node);

}  // namespace fw::content

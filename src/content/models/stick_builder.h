#pragma once

namespace fw {
class Node;
class Stick;
}  // namespace fw

namespace fw::content {

/// Makes `node` the rider's half of a pair: animator, crash sensor, hat holder, effects and voice. The character's body
/// comes later, from its definition. Every node that it adds gets the layer that `node` has.
///
/// The riders fit a bike whose grips are about 0.7 m ahead of the saddle and 0.2 m above it, and whose crank, with
/// arms of 0.18 m, is about 0.7 m below it and 0.2 m ahead. Their limbs stretch to bikes that differ somewhat.
Stick& BuildStick(Node& node);

}  // namespace fw::content

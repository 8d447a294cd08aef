#pragma once

class btManifoldPoint;
struct btCollisionObjectWrapper;

namespace fw {

/// Bullet meets each triangle of a mesh or terrain alone, so a sliding body would run into the edges within a surface.
/// This gives a new contact with one triangle the normal that the whole surface has there.
void SmoothContact(btManifoldPoint& point, const btCollisionObjectWrapper& triangle, bool triangleIsB);

}  // namespace fw

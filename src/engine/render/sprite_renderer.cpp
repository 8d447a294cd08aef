/*
 * Queues one quad for the sprite, lying in the node's axes or the camera's.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_queue.h"
#include "engine/scene/node.h"

namespace fw {

void SpriteRenderer::Submit(DrawQueue& queue) const {
    if (!sprite || color.a <= 0) return;
    const Node& node = GetNode();
    const Vec2 half = size * Vec2(node.WorldScale()) / 2.0f;
    const Vec3 right = (facesCamera ? queue.view.right : node.Right()) * half.x;
    const Vec3 up = (facesCamera ? queue.view.up : node.Up()) * half.y;
    // From the pivot to the quad's centre in half sizes: a pivot of (0.5, 0) gives (0, 1), so the
    // picture stands on the node.
    const Vec2 shift = 1.0f - 2.0f * sprite->pivot;
    queue.AddImmediate({.material = EffectMaterial(blend, sprite->texture)}, [&](Mesh& mesh) {
        AppendQuad(mesh, node.Position() + right * shift.x + up * shift.y, right, up, color, sprite->Uv());
    });
}

}  // namespace fw

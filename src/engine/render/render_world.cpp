/*
 * Keeps a list of enabled renderers, each knowing its slot, so leaving needs no search.
 */
#include "engine/render/render_world.h"

#include "engine/render/renderer.h"
#include "engine/scene/runtime.h"

namespace fw {

void RenderWorld::Add(Renderer& renderer) {
    renderer.worldIndex = renderers.size();
    renderers.push_back(&renderer);
}

// The last renderer fills the gap, so order is not kept.
void RenderWorld::Remove(Renderer& renderer) {
    renderers.back()->worldIndex = renderer.worldIndex;
    renderers[renderer.worldIndex] = renderers.back();
    renderers.pop_back();
}

void Renderer::OnEnable() {
    Service<RenderWorld>().Add(*this);
}

void Renderer::OnDisable() {
    Service<RenderWorld>().Remove(*this);
}

}  // namespace fw

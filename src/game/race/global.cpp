#include "game/race/global.h"

#include "engine/scene/scene.h"

namespace fw {

Global* Global::global() {
    if (!*_global) {
        if (const Node* root = GetScene().FindNode("Global")) *_global = root->Get<Global>();
    }
    return *_global;
}

void Global::OnCreate() {
    *_global = this;
    playersReady = false;
}

}  // namespace fw

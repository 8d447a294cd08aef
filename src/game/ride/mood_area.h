#pragma once

#include <string>

#include "engine/scene/component.h"

namespace fw {

/// A trigger volume that changes how the world sounds, from the first entry to the first exit of any body.
class MoodArea : public Component {
public:
    std::string audioSnapshot;
    bool isMoodActive = false;

    void ReverbDone();
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace fw

#pragma once

#include "engine/core/date_time.h"
#include "engine/core/run_local.h"
#include "engine/scene/template.h"

namespace fw {

/// A prop that shatters when a body enters its trigger. Its node also has a mesh renderer and an audio source.
class Breakable : public Component {
public:
    static inline RunLocal<DateTime> lastPlayedTime;

    Template<> templateFractured;

    void Break();
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace fw

/*
 * On creation a car tells from its parent's name whether it is a copy; one that is not looks for a
 * copy of its own name and adopts it. From then on OnUpdate shows either the car's own renderers
 * or the twin, and only the twin is turned. Shake just sets the amplitude, which OnUpdate lets
 * fade.
 */
#include "game/ride/car.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace fw {
namespace {

constexpr std::string_view kColliderOnly = "carColliderOnly", kWheels = "Wheels";
constexpr float kShakeDegrees = 10, kStillDegrees = 0.1f;

}  // namespace

bool Car::IsCopy() const {
    return GetNode().Parent() && GetNode().Parent()->name.ends_with("NonStatic");
}

void Car::OnCreate() {
    for (MeshRenderer* renderer : GetNode().GetAllInChildren<MeshRenderer>()) {
        const Node& part = renderer->GetNode();
        if (part.name.starts_with(kColliderOnly)) renderer->SetEnabled(false);
        // The copy has its mesh colliders switched off, so they do not wobble along with it.
        if (auto* collider = part.Get<MeshCollider>(); collider && IsCopy()) collider->SetEnabled(false);
    }
    if (IsCopy()) return;
    for (Car* car : GetScene().FindAll<Car>())
        if (car->IsCopy() && car->GetNode().name == GetNode().name) return AdoptCopy(*car);
}

void Car::AdoptCopy(Car& copy) {
    nonStaticCopy = copy;
    Node& twin = copy.GetNode();
    // The new name no longer matches in OnCreate, so a second car of the same name adopts another
    // copy.
    twin.name += " - Clone";
    orgRotation = GetNode().EulerAngles();
    twin.SetPosition(GetNode().Position());
    twin.SetRotation(GetNode().Rotation());

    const auto own = GetNode().GetAllInChildren<MeshRenderer>(), copied = twin.GetAllInChildren<MeshRenderer>();
    // Renderers are paired by index, so both trees must list their parts in the same order.
    for (size_t i = 0; i < std::min(own.size(), copied.size()); ++i) {
        const std::string& part = own[i]->GetNode().name;
        if (part.starts_with(kColliderOnly) || part.starts_with(kWheels))
            copied[i]->SetEnabled(false);
        else
            meshRenderers.emplace_back(own[i]);
    }
}

void Car::OnUpdate() {
    constexpr float kRadiansPerSecond = 8, kKeptEachFrame = 0.95f;
    if (!nonStaticCopy) return;
    Node& twin = nonStaticCopy->GetNode();
    const bool shaking = amplitude > kStillDegrees;
    // The previous state starts as true, so the first update of a still car hides the twin.
    if (shaking != std::exchange(nonStaticCopyVisiblePrev, shaking)) {
        for (const Handle<MeshRenderer>& renderer : meshRenderers) renderer->SetEnabled(!shaking);
        twin.SetActive(shaking);
    }
    if (shaking) twin.SetEulerAngles(orgRotation + kRight * std::sin(timer) * amplitude);
    timer += Time::Delta() * kRadiansPerSecond;
    // From 10 degrees the swing falls below 0.1 after 90 frames, and the car's own renderers
    // return.
    amplitude *= kKeptEachFrame;
}

void Car::Shake() {
    // A new shake during a swing keeps the phase, so the twin does not jump.
    if (amplitude < kStillDegrees) timer = 0;
    amplitude = kShakeDegrees;
}

}  // namespace fw

#pragma once

#include <optional>
#include <string_view>
#include <typeinfo>

#include "engine/core/run_local.h"
#include "engine/scene/scene.h"

namespace fw {

/// Says that a service is built from a stored template: `static constexpr TemplateAttribute kTemplate{"Items"};`.
struct TemplateAttribute {
    std::string_view Name;  // empty stands for the service's class name
};

/// The part of GameEngineSingleton that is the same for every service.
class GameEngineSingletonBase : public Component {
protected:
    static void WarnOfLateRequest(const std::type_info& type);
    [[noreturn]] static void ThrowTooMany(const std::type_info& type, size_t count);
    /// The node named after the type, else a copy of the stored template, else a new node.
    static Node& FindOrMakeHome(const std::type_info& type, std::optional<TemplateAttribute> stored);
};

/// A service that exists once per run, made on first use. T steers it by hiding the two constants, publicly.
template <class T>
class GameEngineSingleton : public GameEngineSingletonBase {
public:
    static constexpr std::optional<TemplateAttribute> kTemplate{};
    static constexpr bool kSceneLoadShouldDestroyInstance = false;

    /// Null only once the application quits and the instance is gone. Throws when the scene holds several.
    static T* Instance();
    static void Initialize() { Instance(); }
    /// Neither creates anything.
    static bool IsAwake() { return _instance->Get() != nullptr; }
    static bool Instantiated() { return IsAwake(); }

protected:
    void OnAppQuit() override { quitting = true; }

private:
    static inline RunLocal<Handle<T>> _instance;
    static inline RunLocal<bool> quitting;
};

template <class T>
T* GameEngineSingleton<T>::Instance() {
    if (T* known = _instance->Get()) return known;
    if (*quitting) {
        WarnOfLateRequest(typeid(T));
        return nullptr;
    }

    // A service that asks for itself from its creation hook is found here, which ends the recursion.
    const std::vector<T*> inScene = GetScene().FindAll<T>();
    T* service = inScene.empty() ? &FindOrMakeHome(typeid(T), T::kTemplate).template GetOrAdd<T>() : inScene.front();
    *_instance = service;
    if (inScene.size() > 1) ThrowTooMany(typeid(T), inScene.size());
    if (!T::kSceneLoadShouldDestroyInstance) service->GetNode().KeepAcrossScenes();
    return service;
}

}  // namespace fw

/*
 * Finds or builds the node that a service lives on, and reports requests that come too late or
 * find too many. The class template passes in just a type_info, so this code need not be repeated
 * for each service.
 */
#include "game/foundation/game_engine_singleton.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/template.h"

namespace fw {
namespace {

Node* CopyTemplate(std::string_view name) {
    const Template<> stored = Templates().Find(name);
    if (!stored) return nullptr;
    try {
        return &stored.Instantiate(Vec3{}, Quat{});
    } catch (const std::exception& exception) {
        // The service goes on with its defaults, but a broken builder must not pass a test.
        ReportException(name, exception);
        return nullptr;
    }
}

}  // namespace

void GameEngineSingletonBase::WarnOfLateRequest(const std::type_info& type) {
    LogWarning("GameEngineSingleton: requested Instance while terminating {}", TypeName(type));
}

void GameEngineSingletonBase::ThrowTooMany(const std::type_info& type, size_t count) {
    // Instance() has stored the first service found before it calls this, so a later request
    // returns that one without throwing.
    LogError("Singleton: there are {} of {}", count, TypeName(type));
    throw std::logic_error(fmt::format("Too many ({}) instances of {}", count, TypeName(type)));
}

Node& GameEngineSingletonBase::FindOrMakeHome(const std::type_info& type, std::optional<TemplateAttribute> stored) {
    const std::string name = TypeName(type);
    Scene& scene = GetScene();
    Node* home = scene.FindNode(name);
    if (!home) home = scene.FindNode(name + "(Clone)");
    // A template that is absent or whose builder throws gives null here, and the service then gets
    // a plain new node.
    if (!home && stored) home = CopyTemplate(stored->Name.empty() ? name : stored->Name);
    return home ? *home : scene.AddNode(name);
}

}  // namespace fw

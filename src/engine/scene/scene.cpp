/*
 * Keeps the game's node tree, runs the components' hooks over it and changes scenes. Nodes are
 * removed in two stages: destroying takes them out of play, and FreeRemains releases what is left,
 * at the latest at the end of the tick. Scene changes are only requested during a tick; EndTick
 * carries them out after the doomed objects are gone. Each pass first brings pending starts up to
 * date, so that a component is started before its other tick hooks run.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/memory.h"
#include "engine/scene/hook_list.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scheduler.h"

namespace fw {

Scene::Scene() : root(std::make_unique<Node>("")) {
    // World poses stop at the node marked isSceneRoot, so a top-level node's local pose is also
    // its world pose.
    root->isSceneRoot = root->inScene = root->activeInScene = true;
    // RunPass uses the hook's value as an index into passes, so this order must match the
    // enumerators.
    for (Hook hook : {Hook::Start, Hook::PhysicsStep, Hook::Update, Hook::LateUpdate, Hook::BeforeDraw})
        passes.emplace_back(hook);
}

Scene::~Scene() = default;

Node& Scene::AddNode(std::string nodeName) {
    return root->AddChild(std::move(nodeName));
}

Node& Scene::Attach(std::unique_ptr<Node> tree, Node* parent) {
    if (!parent) parent = root.get();
    Node& top = parent->AdoptChild(std::move(tree));
    top.RefreshActivity();
    parent->NotifyChildrenChanged();
    return top;
}

void Scene::Broadcast(std::string_view message) {
    for (Component* component : FindAll<Component>())
        if (!component->beingDestroyed) Guarded("broadcast", [&] { component->OnBroadcast(message); });
}

void Scene::NotifyPause(bool paused) {
    for (Component* component : FindAll<Component>())
        if (component->creationIndex != 0 && !component->beingDestroyed)
            Guarded("pause hook", [&] { component->OnAppPause(paused); });
}

void Scene::NotifyQuit() {
    // Unlike a pause, quitting is also announced to inactive components.
    for (Component* component : FindAll<Component>(Inactive::Include))
        if (component->creationIndex != 0 && !component->beingDestroyed) component->CallGuarded(&Component::OnAppQuit);
}

void Scene::Register(std::string sceneName, Builder builder) {
    builders[std::move(sceneName)] = std::move(builder);
}

std::vector<std::string> Scene::RegisteredNames() const {
    std::vector<std::string> names;
    names.reserve(builders.size());
    for (const auto& entry : builders) names.push_back(entry.first);
    return names;
}

std::unique_ptr<Node> Scene::Build(std::string_view sceneName) const {
    auto tree = std::make_unique<Node>(std::string(sceneName));
    // The map's at() wants a std::string, and the node's name already is one. An unknown name
    // throws std::out_of_range.
    builders.at(tree->name)(*tree);
    return tree;
}

void Scene::Load(std::string sceneName) {
    // Starting at the ready mark skips the first stage of AdvanceLoad, so the change happens at
    // the next end of tick.
    LoadAsync(std::move(sceneName))->progress = SceneLoad::kReadyProgress;
}

std::shared_ptr<SceneLoad> Scene::LoadAsync(std::string sceneName) {
    if (!IsRegistered(sceneName)) throw std::invalid_argument("there is no scene named \"" + sceneName + '"');
    // A request still under way is dropped here, and AdvanceLoad will not mark it done.
    load = std::make_shared<SceneLoad>(SceneLoad{std::move(sceneName)});
    return load;
}

// A load takes two calls: the first lifts progress from 0 to 0.9, a later one replaces the scene,
// once activation is allowed.
void Scene::AdvanceLoad() {
    if (!load) return;
    if (load->progress < SceneLoad::kReadyProgress) {
        load->progress = SceneLoad::kReadyProgress;
    } else if (load->allowActivation) {
        // The request is taken out before the scene is replaced, so a hook that asks for yet
        // another scene during the change keeps its request.
        const std::shared_ptr<SceneLoad> finished = std::exchange(load, nullptr);
        Guarded("scene load", [&] { Replace(finished->name); });
        finished->progress = 1;
        finished->isDone = true;
    }
}

void Scene::Replace(const std::string& sceneName) {
    for (Node* node : TopLevelNodes())
        if (!node->keptAcrossScenes) node->DestroyNow();
    // The old nodes are freed before onUnloaded is raised and before the new tree is built, so the
    // two scenes need not fit in memory together.
    FreeRemains();
    onUnloaded.Raise();

    name = sceneName;
    Time::MarkSceneLoad();
    const std::unique_ptr<Node> built = Build(sceneName);
    std::vector<Handle<Component>> newcomers;
    // Only the children move over; the node that held them is dropped when this method returns.
    // All of them are in the scene before the first newcomer is synchronized.
    for (Node* node : built->Children()) root->AdoptChild(node->LeaveParent()).PropagateActivity(newcomers);
    // A hook may destroy a newcomer whose turn has not come; its handle is then empty.
    for (Component* component : newcomers)
        if (component) component->Synchronize();
    onLoaded.Raise(name);
    // The scene that went and the building of this one freed much; most of it will not be asked for again soon.
    ReturnFreedMemory();
}

void Scene::Enlist(Component& component) {
    for (HookList& pass : passes) pass.Add(component);
}

// A start hook may create components that need a start of their own, hence the loop.
void Scene::RunPendingStarts() {
    HookList& starts = passes[size_t(Hook::Start)];
    while (starts.HasNewcomers()) starts.Run();
}

void Scene::RunPass(Hook hook) {
    RunPendingStarts();
    passes[size_t(hook)].Run();
}

void Scene::PoseForDrawing() {
    passes[size_t(Hook::BeforeDraw)].Run();
}

void Scene::EndTick() {
    DestroyDoomed();
    AdvanceLoad();
    FreeRemains();
}

void Scene::DestroyDoomed() {
    const auto isWaiting = [](const Doomed& entry) { return !IsDue(entry.due, Time::Now()); };
    // Destroy hooks may doom more.
    while (!std::ranges::all_of(doomed, isWaiting)) {
        // Waiting entries move to the front and both groups keep their order: at time 3, due times
        // 5, 1, 9, 2 become 5, 9 and 1, 2.
        const auto firstDue = std::stable_partition(doomed.begin(), doomed.end(), isWaiting);
        // Copied out first, because destroy hooks may add to doomed while this batch is worked
        // through.
        const std::vector<Doomed> due(firstDue, doomed.end());
        doomed.erase(firstDue, doomed.end());
        for (const Doomed& entry : due) {
            // Either handle may be empty by now, when an earlier entry took its target along.
            if (entry.node) Guarded("destroy", [&] { entry.node->DestroyNow(); });
            if (entry.component) entry.component->GetNode().DestroyComponentNow(*entry.component);
        }
    }
}

void Scene::FreeRemains() {
    deadComponents.clear();
    deadNodes.clear();
}

void Scene::Clear() {
    // The services, which are kept across scenes, go last: the others may still call them on their way out.
    const std::vector<Node*> topLevel = root->Children();
    // Last added goes first. Handles are used because destroying one node may destroy others on
    // the list.
    for (const Handle<Node>& node : std::vector<Handle<Node>>(topLevel.rbegin(), topLevel.rend()))
        if (node && !node->keptAcrossScenes) node->DestroyNow();
    while (root->ChildCount() > 0) root->children.back()->DestroyNow();
    FreeRemains();
    builders.clear();
}

Scene& GetScene() {
    return Service<Scene>();
}

}  // namespace fw

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace fw {

class HookList;

/// Fills a detached node: it adds components and children, and sets every field and reference.
using Builder = std::function<void(Node&)>;

/// A scene change under way.
struct SceneLoad {
    static constexpr float kReadyProgress = 0.9f;

    std::string name;
    bool allowActivation = true;  // while false, progress stops at kReadyProgress and the old scene stays
    float progress = 0;
    bool isDone = false;
};

/// The one tree of nodes. Changing scene replaces every top-level node that is not kept across scenes.
class Scene {
public:
    Scene();
    ~Scene();

    /// A new, empty top-level node.
    Node& AddNode(std::string nodeName);
    /// Takes a detached tree, keeping its local pose, and runs its creation hooks.
    Node& Attach(std::unique_ptr<Node> tree, Node* parent = nullptr);
    std::vector<Node*> TopLevelNodes() const { return root->Children(); }

    /// Searches see active nodes only, depth first.
    Node* FindNode(std::string_view nodeName) const { return root->FindDescendant(nodeName); }
    template <class T>
    T* Find() const {
        return root->GetInChildren<T>();
    }
    template <class T>
    std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) const {
        return root->GetAllInChildren<T>(inactive);
    }

    void Broadcast(std::string_view message);
    /// Runs the hooks before a frame is drawn; whatever draws one calls it first. Starts are left to the ticks.
    void PoseForDrawing();

    /// The children that the builder gives its node become the scene's top-level nodes.
    void Register(std::string sceneName, Builder builder);
    bool IsRegistered(std::string_view sceneName) const { return builders.contains(sceneName); }
    std::vector<std::string> RegisteredNames() const;
    /// The scene's tree, detached.
    std::unique_ptr<Node> Build(std::string_view sceneName) const;

    /// Changes scene at the end of the tick. The newest request wins; an unknown name throws.
    void Load(std::string sceneName);
    /// The same, a tick later, and the caller may hold the activation back.
    std::shared_ptr<SceneLoad> LoadAsync(std::string sceneName);
    const std::string& Name() const { return name; }

    /// Raised with the scene's name, after its creation hooks and before any start hook.
    Event<const std::string&> onLoaded;
    /// Raised once the old scene is gone, before the next one is built.
    Event<> onUnloaded;

private:
    friend class Component;
    friend class Node;
    friend class Runtime;

    struct Doomed {
        Handle<Node> node;
        Handle<Component> component;
        double due;
    };

    void Enlist(Component& component);
    void RunPendingStarts();
    void RunPass(Hook hook);
    void NotifyPause(bool paused);
    void NotifyQuit();
    void EndTick();
    void DestroyDoomed();
    void AdvanceLoad();
    void Replace(const std::string& sceneName);
    void FreeRemains();
    void Clear();

    std::unique_ptr<Node> root;
    std::string name;
    std::map<std::string, Builder, std::less<>> builders;
    std::shared_ptr<SceneLoad> load;
    std::vector<HookList> passes;  // by Hook
    uint64_t componentsCreated = 0;
    std::vector<Doomed> doomed;
    std::vector<std::unique_ptr<Node>> deadNodes;
    std::vector<std::unique_ptr<Component>> deadComponents;
};

/// The running game's scene.
Scene& GetScene();

}  // namespace fw

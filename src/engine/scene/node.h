#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fw {

/// Whether a search looks into inactive nodes.
enum class Inactive { Skip, Include };

/// What stays the same when a node changes parent.
enum class Keep { WorldPose, LocalPose };

/// A named place in the scene's tree, which owns its components and its children.
class Node final : public Tracked {
public:
    /// A detached node. Its tree runs no hooks until Scene::Attach takes it.
    explicit Node(std::string name) : name(std::move(name)) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    std::string name;
    int layer = 0;  // 0..31, for collision, ray and camera masks

    /// The node's own flag. Switching it runs the hooks of the whole subtree before it returns.
    bool IsActive() const { return active; }
    void SetActive(bool value);
    /// In the scene, and active with all its ancestors.
    bool IsActiveInScene() const { return activeInScene; }
    bool IsInScene() const { return inScene; }

    /// Destroys the subtree at the end of the tick, or after `delay` scaled seconds.
    void Destroy(float delay = 0);
    /// Destroys it at once. The memory stays until the tick ends, so a callback may destroy its own node.
    void DestroyNow();
    /// Makes a top-level node outlast scene changes.
    void KeepAcrossScenes() { keptAcrossScenes = true; }

    /// Null for a top-level node.
    Node* Parent() const;
    /// Null moves a node of the scene to the top level. The node becomes the last child.
    void SetParent(Node* newParent, Keep keep = Keep::WorldPose);
    /// True for the node itself too.
    bool IsBelow(const Node& ancestor) const;
    /// The names from the top level down, joined by "/".
    std::string Path() const;

    /// The child takes this node's layer.
    Node& AddChild(std::string childName, Vec3 position = {}, Quat rotation = {});
    int ChildCount() const { return int(children.size()); }
    /// Throws for an index out of range.
    Node& Child(int index) const { return *children.at(size_t(index)); }
    /// A copy of the list, so the loop may change the tree.
    std::vector<Node*> Children() const;
    /// A direct child, active or not; "a/b" walks down.
    Node* FindChild(std::string_view path) const;
    /// The first of that name, depth first, beginning with this node.
    Node* FindDescendant(std::string_view wantedName, Inactive inactive = Inactive::Skip);
    int SiblingIndex() const;
    /// Clamps the index.
    void SetSiblingIndex(int index);

    /// In an active tree the creation hook runs inside this call.
    template <class T, class... Args>
    T& Add(Args&&... args);
    /// The first component that is a T, which may be a base class or an interface.
    template <class T>
    T* Get() const;
    /// The same, but throws when there is none.
    template <class T>
    T& Require() const;
    template <class T>
    T& GetOrAdd();
    template <class T>
    std::vector<T*> GetAll() const;
    /// These three begin with this node, whatever its own flag says; the first two go depth first.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    T* GetInParents() const;
    int ComponentCount() const { return int(components.size()); }
    Component& ComponentAt(int index) const { return *components.at(size_t(index)); }

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return fw::EulerAngles(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(Euler(angles)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(World().matrix[3]); }
    Quat Rotation() const { return World().rotation; }
    Vec3 EulerAngles() const { return fw::EulerAngles(Rotation()); }
    /// The product of the scales down the tree, which ignores skew.
    Vec3 WorldScale() const { return World().scale; }
    const Mat4& WorldMatrix() const { return World().matrix; }
    /// Differs from its last reading whenever the node or an ancestor has moved since.
    uint32_t PoseVersion() const { return World().version; }
    /// From now on the node's components get OnMoved, which spares them polling PoseVersion.
    void ReportMoves() { reportsMoves = true; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 angles) { SetRotation(Euler(angles)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// Moves and turns along the node's own axes.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
    void Rotate(Vec3 eulerAngles) { SetLocalRotation(localRotation * Euler(eulerAngles)); }
    void RotateAround(Vec3 worldPoint, Vec3 worldAxis, float angle);
    /// Points +z at the target, unless the node stands on it.
    void LookAt(Vec3 target, Vec3 up = kUp);

private:
    friend class Scene;

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale{1};
        uint32_t version = 0;
    };

    const WorldPose& World() const {
        if (worldIsStale) RefreshWorld();
        return world;
    }
    void RefreshWorld() const;
    void MarkMoved();

    void AnnounceConstruction(size_t size) const;
    void AdoptComponent(std::unique_ptr<Component> component, uint8_t hooks);
    void DestroyComponentNow(Component& component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    template <class T>
    void Collect(std::vector<T*>& found, Inactive inactive) const;

    Node& AdoptChild(std::unique_ptr<Node> child);
    std::unique_ptr<Node> LeaveParent();
    void RefreshActivity();
    void PropagateActivity(std::vector<Handle<Component>>& affected);
    void NotifyParentChanged();
    void NotifyChildrenChanged();
    void MarkBeingDestroyed();
    void EndSubtree();

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable WorldPose world;
    mutable bool worldIsStale = true;
    bool reportsMoves = false;

    bool active = true;
    bool activeInScene = false;
    bool inScene = false;
    bool isSceneRoot = false;
    bool keptAcrossScenes = false;
    bool beingDestroyed = false;
};

template <class T, class... Args>
T& Node::Add(Args&&... args) {
    AnnounceConstruction(sizeof(T));
    T* component = new T(std::forward<Args>(args)...);
    AdoptComponent(std::unique_ptr<Component>(component), Component::HooksOf<T>());
    return *component;
}

template <class T>
T* Node::Get() const {
    for (const auto& component : components)
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    return nullptr;
}

template <class T>
T& Node::Require() const {
    if (T* match = Get<T>()) return *match;
    ThrowMissing(typeid(T));
}

template <class T>
T& Node::GetOrAdd() {
    T* match = Get<T>();
    return match ? *match : Add<T>();
}

template <class T>
std::vector<T*> Node::GetAll() const {
    std::vector<T*> found;
    for (const auto& component : components)
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    return found;
}

template <class T>
T* Node::GetInChildren(Inactive inactive) const {
    if (T* match = Get<T>()) return match;
    for (const auto& child : children) {
        if (!child->active && inactive == Inactive::Skip) continue;
        if (T* match = child->GetInChildren<T>(inactive)) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetAllInChildren(Inactive inactive) const {
    std::vector<T*> found;
    Collect(found, inactive);
    return found;
}

template <class T>
void Node::Collect(std::vector<T*>& found, Inactive inactive) const {
    for (const auto& component : components)
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    for (const auto& child : children)
        if (child->active || inactive == Inactive::Include) child->Collect(found, inactive);
}

template <class T>
T* Node::GetInParents() const {
    for (const Node* node = this; node; node = node->parent)
        if (T* match = node->Get<T>()) return match;
    return nullptr;
}

}  // namespace fw

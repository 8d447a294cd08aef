/*
 * Keeps the tree of nodes and tells components when it changes. Activity flows down from the
 * parent: flags are updated over the whole subtree first, and hooks run afterwards. Since hooks
 * may change the tree themselves, the loops that call them work on copied lists or handles.
 * Destroyed nodes and components are handed to the scene's dead lists, so pointers held by code
 * further up the call stack still point to memory.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/type_name.h"
#include "engine/scene/scene.h"

namespace fw {
namespace {

template <class T>
auto Locate(std::vector<std::unique_ptr<T>>& owners, const T* object) {
    return std::ranges::find(owners, object, &std::unique_ptr<T>::get);
}

// The object must be in the list, as a failed search is not checked. Erasing keeps the order of
// the rest.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T* object) {
    const auto place = Locate(owners, object);
    std::unique_ptr<T> owner = std::move(*place);
    owners.erase(place);
    return owner;
}

}  // namespace

Node::~Node() = default;

void Node::SetActive(bool value) {
    if (active == value) return;
    active = value;
    RefreshActivity();
}

void Node::RefreshActivity() {
    // Every flag is right before the first hook runs, so that hooks can find each other.
    std::vector<Handle<Component>> affected;
    PropagateActivity(affected);
    for (Component* component : affected)
        if (component) component->Synchronize();
}

void Node::PropagateActivity(std::vector<Handle<Component>>& affected) {
    if (!parent) return;
    const bool nowActive = active && parent->activeInScene;
    // When neither flag changes, nothing below can change either. An inactive node that joins the
    // scene passes this test through inScene: its components are not affected, but its children
    // still have to learn of it.
    if (nowActive == activeInScene && inScene == parent->inScene) return;

    inScene = parent->inScene;
    if (std::exchange(activeInScene, nowActive) != nowActive)
        for (const auto& component : components) affected.emplace_back(*component);
    for (const auto& child : children) child->PropagateActivity(affected);
}

void Node::Destroy(float delay) {
    GetScene().doomed.push_back({this, nullptr, Time::Now() + delay});
}

void Node::DestroyNow() {
    if (beingDestroyed) return;
    if (!parent) throw std::logic_error("the top of a detached tree is destroyed by its owner: " + name);

    // The whole subtree is marked before any hook runs, so a hook that destroys or reparents one
    // of these nodes returns early.
    MarkBeingDestroyed();
    // Hooks run while the subtree is still linked to its parent; ending the lives and unlinking
    // come after.
    for (Component* component : GetAllInChildren<Component>(Inactive::Include)) component->RunDestroyHooks();
    EndSubtree();

    Node& formerParent = *parent;
    GetScene().deadNodes.push_back(LeaveParent());
    formerParent.NotifyChildrenChanged();
}

void Node::MarkBeingDestroyed() {
    beingDestroyed = true;
    for (const auto& child : children) child->MarkBeingDestroyed();
}

void Node::EndSubtree() {
    for (Component* component : GetAll<Component>()) component->RunDestroyHooks();  // those added by a destroy hook
    for (Node* child : Children()) child->EndSubtree();
    for (const auto& component : components) component->EndLife();
    // Set again for children that a destroy hook added after the marking.
    beingDestroyed = true;
    inScene = activeInScene = false;
    EndLife();
}

// The component is listed and knows its node before Synchronize, so OnCreate can already find it
// through the node. A type without a start hook counts as started, or its updates would wait
// forever.
void Node::AdoptComponent(std::unique_ptr<Component> component, uint8_t hooks) {
    Component& adopted = *components.emplace_back(std::move(component));
    adopted.ownNode = this;
    adopted.overriddenHooks = hooks;
    adopted.startHookRan = !(hooks & Component::Bit(Hook::Start));
    adopted.Synchronize();
}

void Node::DestroyComponentNow(Component& component) {
    component.RunDestroyHooks();
    component.EndLife();
    // Ownership moves to the scene rather than ending here, so a component may be destroyed from
    // its own code.
    GetScene().deadComponents.push_back(Extract(components, &component));
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + TypeName(type));
}

// The scene's root is hidden from callers; code in here that must reach it uses the field.
Node* Node::Parent() const {
    return parent && !parent->isSceneRoot ? parent : nullptr;
}

void Node::SetParent(Node* newParent, Keep keep) {
    if (beingDestroyed) return;
    if (!newParent) newParent = GetScene().root.get();
    if (newParent == parent) return;
    // Refuses the top of a detached tree, which has no parent to hand it over, a move below
    // itself, which would make a loop, and a move into or out of the scene.
    if (!parent || newParent->IsBelow(*this) || newParent->inScene != inScene)
        throw std::logic_error(Path() + " cannot be moved below " + newParent->Path());

    // A copy, because the cached pose goes stale once the parent changes.
    const WorldPose before = World();
    Node& formerParent = *parent;
    newParent->AdoptChild(LeaveParent());
    if (keep == Keep::WorldPose) {
        SetPosition(Vec3(before.matrix[3]));
        SetRotation(before.rotation);
        const Vec3 parentScale = newParent->WorldScale();
        // A world scale of 6 below a parent scaled by 2 becomes a local 3. Where the parent's
        // scale is 0 no local value can restore it, so the old one stays.
        for (int axis = 0; axis < 3; ++axis)
            if (parentScale[axis] != 0) localScale[axis] = before.scale[axis] / parentScale[axis];
        MarkMoved();
    }

    // Hooks start here, once the links and the pose are final. Activity is refreshed after this
    // call, so OnParentChanged may still see the old flags.
    NotifyParentChanged();
    RefreshActivity();
    formerParent.NotifyChildrenChanged();
    newParent->NotifyChildrenChanged();
}

bool Node::IsBelow(const Node& ancestor) const {
    for (const Node* node = this; node; node = node->parent)
        if (node == &ancestor) return true;
    return false;
}

std::string Node::Path() const {
    return Parent() ? Parent()->Path() + '/' + name : name;
}

Node& Node::AddChild(std::string childName, Vec3 position, Quat rotation) {
    Node& child = AdoptChild(std::make_unique<Node>(std::move(childName)));
    child.layer = layer;
    child.localPosition = position;
    child.localRotation = rotation;
    child.RefreshActivity();
    NotifyChildrenChanged();
    return child;
}

// Links the child and marks its pose as moved, but leaves its activity flags alone; the callers
// here refresh them once the child is set up.
Node& Node::AdoptChild(std::unique_ptr<Node> child) {
    child->parent = this;
    child->MarkMoved();
    return *children.emplace_back(std::move(child));
}

// The caller receives the sole ownership, and dropping the result deletes the node.
std::unique_ptr<Node> Node::LeaveParent() {
    return Extract(std::exchange(parent, nullptr)->children, this);
}

void Node::NotifyParentChanged() {
    if (!inScene) return;
    // The list is gathered before the first hook, so a component may be destroyed by an earlier
    // one; the check on beingDestroyed skips it.
    for (Component* component : GetAllInChildren<Component>(Inactive::Include))
        if (component->creationIndex != 0 && !component->beingDestroyed)
            component->CallGuarded(&Component::OnParentChanged);
}

void Node::NotifyChildrenChanged() {
    if (!inScene || beingDestroyed) return;
    for (Component* component : GetAll<Component>())
        if (component->creationIndex != 0 && !component->beingDestroyed)
            component->CallGuarded(&Component::OnChildrenChanged);
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> list(children.size());
    std::ranges::transform(children, list.begin(), &std::unique_ptr<Node>::get);
    return list;
}

// For "a/b" this finds the child "a" and asks it for "b". The first child of a matching name
// decides, so a second "a" is not searched.
Node* Node::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children)
        if (child->name == path.substr(0, slash))
            return slash == path.npos ? child.get() : child->FindChild(path.substr(slash + 1));
    return nullptr;
}

Node* Node::FindDescendant(std::string_view wantedName, Inactive inactive) {
    if (name == wantedName && !isSceneRoot) return this;
    for (const auto& child : children) {
        // Looks at the child's own flag, so a search that begins inside an inactive tree still
        // works.
        if (!child->active && inactive == Inactive::Skip) continue;
        if (Node* found = child->FindDescendant(wantedName, inactive)) return found;
    }
    return nullptr;
}

int Node::SiblingIndex() const {
    return parent ? int(Locate(parent->children, this) - parent->children.begin()) : 0;
}

// The index is the place after the move: in A B C D, moving A to 2 takes it out first and gives B
// C A D.
void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    index = Clamp(index, 0, parent->ChildCount() - 1);
    if (index == SiblingIndex()) return;
    std::unique_ptr<Node> self = Extract(parent->children, this);
    parent->children.insert(parent->children.begin() + index, std::move(self));
    parent->NotifyChildrenChanged();
}

}  // namespace fw

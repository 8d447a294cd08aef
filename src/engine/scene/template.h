#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/scene/scene.h"

namespace fw {

/// What the copies of one Template share.
class TemplateSource {
public:
    TemplateSource(std::string name, Builder builder);

    const std::string& Name() const { return name; }
    Node& Prototype();
    void Edit(Builder edit);
    std::unique_ptr<Node> Build() const;

private:
    std::string name;
    std::vector<Builder> steps;  // the builder, then the edits
    std::unique_ptr<Node> prototype;
};

[[noreturn]] void ThrowEmptyTemplate();

/// A recipe for a tree whose top node carries a T (or is just a Node). Copying it is cheap and shares the recipe.
/// T may be incomplete wherever the template is only held.
template <class T = Node>
class Template {
public:
    Template() = default;
    Template(std::string name, Builder builder)
        : source(std::make_shared<TemplateSource>(std::move(name), std::move(builder))) {}
    explicit Template(std::shared_ptr<TemplateSource> source) : source(std::move(source)) {}

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Template&) const = default;
    const std::string& Name() const { return Source().Name(); }
    /// The same recipe, seen through another of its components.
    template <class U>
    Template<U> As() const {
        return Template<U>(source);
    }

    /// Makes a copy named "<name>(Clone)" with the builder's local pose. Creation hooks run inside the call, start
    /// hooks later.
    T& Instantiate(Node* parent = nullptr) const { return Place(Source().Build(), parent); }
    /// Makes a top-level copy that already has this pose in its creation hooks.
    T& Instantiate(Vec3 position, Quat rotation) const {
        auto tree = Source().Build();
        tree->SetLocalPosition(position);
        tree->SetLocalRotation(rotation);
        return Place(std::move(tree), nullptr);
    }
    /// A copy that is not in the scene yet.
    std::unique_ptr<Node> Build() const { return Source().Build(); }

    /// A detached copy for reading the stored values.
    const T& Prototype() const { return Subject(Source().Prototype()); }
    /// Changes the prototype and every later copy.
    void Edit(std::function<void(T&)> edit) const {
        Source().Edit([edit = std::move(edit)](Node& top) { edit(Subject(top)); });
    }

private:
    static T& Subject(Node& top) {
        if constexpr (std::is_same_v<T, Node>)
            return top;
        else
            return top.Require<T>();
    }

    static T& Place(std::unique_ptr<Node> tree, Node* parent) {
        T& subject = Subject(*tree);
        GetScene().Attach(std::move(tree), parent);
        return subject;
    }

    TemplateSource& Source() const {
        if (!source) ThrowEmptyTemplate();
        return *source;
    }

    std::shared_ptr<TemplateSource> source;
};

/// The templates that the game finds by name. They last for the run, and so do their edits.
class TemplateLibrary {
public:
    /// Replaces a template of the same name.
    void Register(const std::string& name, Builder builder);
    /// An empty template for an unknown name.
    template <class T = Node>
    Template<T> Find(std::string_view name) const {
        const auto found = sources.find(name);
        return found == sources.end() ? Template<T>() : Template<T>(found->second);
    }
    std::vector<std::string> Names() const;

private:
    std::map<std::string, std::shared_ptr<TemplateSource>, std::less<>> sources;
};

/// The running game's library.
TemplateLibrary& Templates();

}  // namespace fw

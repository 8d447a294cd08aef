/*
 * Finds the required references that a build leaves empty. While a ReferenceAudit is alive, each
 * announced component becomes the current owner, and references noted after it are filed under
 * that owner. Once the build has returned, Unset checks the notes against the finished tree and
 * describes the references that are not alive.
 */
#include "engine/scene/reference_audit.h"

#include <fmt/format.h>

#include "engine/core/type_name.h"
#include "engine/scene/node.h"

namespace fw {
namespace {

/// Watches components being made, and notes the required references that lie inside them.
class ReferenceAudit {
public:
    static inline ReferenceAudit* running = nullptr;

    ReferenceAudit() { running = this; }
    ~ReferenceAudit() { running = nullptr; }

    // The count before the component is added is the index it will get: with two already there,
    // index 2.
    void BeginComponent(const Node& node, size_t size) { current = {&node, node.ComponentCount(), size}; }

    void Note(const Lifeline& reference, std::string_view signature) {
        // Only a view of the signature is kept, so its text must outlive the audit.
        if (current.node) notes.push_back({current, &reference, signature.substr(signature.rfind('['))});
    }

    std::vector<std::string> Unset(const Node& tree) const {
        std::vector<std::string> unset;
        for (const auto& [owner, reference, type] : notes) {
            if (!owner.node || !owner.node->IsBelow(tree) || owner.index >= owner.node->ComponentCount()) continue;
            const Component& component = owner.node->ComponentAt(owner.index);
            // Unsigned, so a reference that lies before the component wraps to a huge offset and
            // one comparison rejects both sides: of 64 bytes, 16 passes, 64 and -8 do not. The
            // reference may be read only after that test.
            const auto offset = uintptr_t(reference) - uintptr_t(dynamic_cast<const void*>(&component));
            if (offset < owner.size && !reference->IsAlive())
                unset.push_back(fmt::format("{} on {}: {}", TypeName(typeid(component)), owner.node->Path(), type));
        }
        return unset;
    }

private:
    struct Owner {
        Handle<const Node> node;
        int index = 0;
        size_t size = 0;  // bytes: a reference outside them belongs to something else, and may be gone
    };

    struct Reference {
        Owner owner;
        const Lifeline* reference;
        std::string_view type;
    };

    Owner current;
    std::vector<Reference> notes;
};

}  // namespace

void Node::AnnounceConstruction(size_t size) const {
    if (ReferenceAudit::running) ReferenceAudit::running->BeginComponent(*this, size);
}

void NoteRequiredReference(const Lifeline& reference, const char* signature) {
    if (ReferenceAudit::running) ReferenceAudit::running->Note(reference, signature);
}

std::vector<std::string> FindUnsetReferences(const std::function<std::unique_ptr<Node>()>& build) {
    ReferenceAudit audit;
    // The built tree is a temporary that lives until Unset has returned.
    return audit.Unset(*build());
}

}  // namespace fw

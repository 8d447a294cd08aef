/*
 * Builds node trees by replaying a recorded list of steps, the builder first and then each edit in
 * order, so a new copy carries the edits made so far.
 */
#include "engine/scene/template.h"

#include <stdexcept>

#include "engine/scene/runtime.h"

namespace fw {

TemplateSource::TemplateSource(std::string name, Builder builder) : name(std::move(name)), steps{std::move(builder)} {}

Node& TemplateSource::Prototype() {
    if (!prototype) {
        prototype = Build();
        prototype->name = name;
    }
    return *prototype;
}

void TemplateSource::Edit(Builder edit) {
    // An existing prototype takes the edit at once, while one not yet built picks it up from the
    // steps. This has to come before the move, which gives `edit` away.
    if (prototype) edit(*prototype);
    steps.push_back(std::move(edit));
}

std::unique_ptr<Node> TemplateSource::Build() const {
    auto tree = std::make_unique<Node>(name + "(Clone)");
    for (const Builder& step : steps) step(*tree);
    return tree;
}

void ThrowEmptyTemplate() {
    throw std::logic_error("used an empty template");
}

void TemplateLibrary::Register(const std::string& name, Builder builder) {
    sources[name] = std::make_shared<TemplateSource>(name, std::move(builder));
}

std::vector<std::string> TemplateLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(sources.size());
    for (const auto& entry : sources) names.push_back(entry.first);
    return names;
}

TemplateLibrary& Templates() {
    return Service<TemplateLibrary>();
}

}  // namespace fw

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fw {

class Node;

/// Runs `build` and describes each Required<T> field of the tree's components that it left empty.
std::vector<std::string> FindUnsetReferences(const std::function<std::unique_ptr<Node>()>& build);

}  // namespace fw

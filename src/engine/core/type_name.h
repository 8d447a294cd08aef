#pragma once

#include <string>
#include <typeinfo>

namespace fw {

/// A class's name without its namespaces: "MenuMain".
std::string TypeName(const std::type_info& type);

}  // namespace fw

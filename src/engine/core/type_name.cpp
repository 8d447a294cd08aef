/*
 * Demangles a type's name and drops the scopes before it, or works on the raw name if demangling
 * fails.
 */
#include "engine/core/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace fw {

std::string TypeName(const std::type_info& type) {
    // The demangled text is allocated with malloc, so it must go to free.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searching back from the first "<" leaves template arguments whole: "a::List<b::Item>"
    // becomes "List<b::Item>".
    const size_t lastScope = name.rfind("::", name.find('<'));
    return lastScope == name.npos ? name : name.substr(lastScope + 2);
}

}  // namespace fw

#pragma once

#include <string>

#include <nlohmann/ordered_map.hpp>

namespace fw {

/// A small map from text that keeps the order of adding. Unlike its base it can be assigned a copy.
template <class T>
struct OrderedMap : nlohmann::ordered_map<std::string, T> {
    using nlohmann::ordered_map<std::string, T>::ordered_map;

    OrderedMap() = default;
    OrderedMap(const OrderedMap&) = default;
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept {
        this->swap(other);
        return *this;
    }
};

}  // namespace fw

#pragma once

#include <algorithm>
#include <functional>
#include <ranges>

namespace fw {

/// The first of a list of pointers whose target has that value in `member`, or null.
template <class Pointers, class Member, class Value>
std::ranges::range_value_t<Pointers> FindBy(const Pointers& pointers, Member member, const Value& value) {
    for (const auto& pointer : pointers)
        if (std::invoke(member, *pointer) == value) return pointer;
    return nullptr;
}

template <class List, class Value>
bool ListContains(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// A map's value for that key, or null.
template <class Map, class Key>
auto FindValue(Map& map, const Key& key) -> decltype(&map.begin()->second) {
    const auto entry = map.find(key);
    return entry == map.end() ? nullptr : &entry->second;
}

}  // namespace fw

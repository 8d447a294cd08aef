#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/runtime.h"

namespace fw {

/// A piece of content that is shared by identity. It outlives every scene of its run, so a plain pointer may hold it.
class DataAsset : public Tracked {
public:
    DataAsset() = default;
    DataAsset(const DataAsset&) = delete;
    DataAsset& operator=(const DataAsset&) = delete;
    virtual ~DataAsset() = default;

    /// The asset's own name, which the player never sees.
    std::string name;
};

/// The owner of the run's assets.
struct DataAssetStore {
    std::vector<std::unique_ptr<DataAsset>> assets;
};

template <class T>
T& CreateAsset(std::string name = {}) {
    auto& asset = Service<DataAssetStore>().assets.emplace_back(std::make_unique<T>());
    asset->name = std::move(name);
    return static_cast<T&>(*asset);
}

}  // namespace fw

#pragma once

#include <string>
#include <vector>

#include "engine/core/json_decode.h"

namespace fw {

/// The builds that a setting of the title data is meant for.
struct AppSpecificScope {
    std::string Platform = "All";
    std::string Version = "All";

    bool MatchesThisBuild() const;
};

template <class T>
struct GameEnginePlayerAccountAppSpecificData : AppSpecificScope {
    T Value{};

    /// The value of the last entry that is meant for this build.
    static T GetValue(const std::vector<GameEnginePlayerAccountAppSpecificData>& list, T defaultValue) {
        for (auto entry = list.rbegin(); entry != list.rend(); ++entry)
            if (entry->MatchesThisBuild()) return entry->Value;
        return defaultValue;
    }

    void Read(const JsonRecord& record) {
        record.Read("Platform", Platform);
        record.Read("Version", Version);
        record.Read("Value", Value);
    }
};

}  // namespace fw

/*
 * Turns the name of a place into a finished Place: a linear search finds its builder, which runs
 * afresh on each call.
 */
#include "content/places/places.h"

namespace fw::content {
namespace {

constexpr std::pair<std::string_view, Place (*)()> kPlaces[] = {
    {"meadow", Meadow},
    {"evening_meadow", EveningMeadow},
    {"beach", Beach},
    {"forest", Forest},
    {"haunted_forest", HauntedForest},
    {"canyon", Canyon},
    {"harbour", Harbour},
    {"snow", Snow},
    {"summit", Summit},
};

}  // namespace

std::optional<Place> MakePlace(std::string_view name) {
    for (const auto& [placeName, make] : kPlaces) {
        if (placeName != name) continue;
        Place place = make();
        // Comes after make(), since it has to see which prop names are already taken.
        AddCommonProps(place);
        return place;
    }
    return {};
}

}  // namespace fw::content

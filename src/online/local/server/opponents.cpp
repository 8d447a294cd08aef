/*
 * Keeps invented riders as JSON notes on the player who raced them. Remember chooses an id and
 * writes the note, Find rebuilds the rider from it, and Forget removes it, so all three depend on
 * the same key and the first two on the same field names. The notes belong to one player, so
 * another may know a different rider by the same id.
 */
#include "online/local/server/opponents.h"

#include <algorithm>

#include "engine/core/text.h"
#include "online/local/server/accounts.h"

namespace fw::online::opponents {
namespace {

constexpr std::string_view kGuestPrefix = "Guest_";
constexpr size_t kLongestId = 32;
constexpr int kNewIdDigits = 16;

// The prefix keeps riders apart from the player's other notes.
std::string NoteOf(std::string_view playerId) {
    return "opponent " + std::string(playerId);
}

bool IsTaken(const Player& player, const std::string& id) {
    return player.tables.FindRival(id) || accounts::Exists(player.transaction, id) ||
           !player.Note(NoteOf(id)).is_null();
}

std::string IdFor(Player& player, const std::string& name) {
    // "Guest_4F2A" yields 4F2A, while "Guest_4f2a" or a name without the prefix leads to a new id.
    // A rider already remembered counts as taken, so a second one of the same name does not
    // overwrite him.
    const std::string fromName = name.starts_with(kGuestPrefix) ? name.substr(kGuestPrefix.size()) : "";
    const bool isPlain =
        !fromName.empty() && fromName.size() <= kLongestId &&
        std::ranges::all_of(fromName, [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); });
    if (isPlain && !IsTaken(player, fromName)) return fromName;

    Random random = player.transaction.NewRandom();
    std::string id;
    do id = ToUpper(random.Hex(kNewIdDigits));
    while (IsTaken(player, id));
    return id;
}

}  // namespace

Rival Remember(Player& player, const std::string& name, const std::string& country, int rank, int usualPot) {
    // The rank is held within the table: with 50 ranks, 0 becomes 1 and 80 becomes 50. The table
    // must not be empty, as clamp needs an upper bound of at least 1.
    Rival rider{.id = IdFor(player, name),
                .name = name,
                .country = country,
                .rank = std::clamp(rank, 1, int(player.tables.ranks.size())),
                .usualPot = usualPot};
    if (rider.name.empty()) rider.name = std::string(kGuestPrefix) + rider.id;
    player.SetNote(NoteOf(rider.id),
                   {{"Name", rider.name}, {"Country", rider.country}, {"Rank", rider.rank}, {"Pot", rider.usualPot}});
    return rider;
}

std::optional<Rival> Find(const Player& player, std::string_view playerId) {
    const Json note = player.Note(NoteOf(playerId));
    if (note.is_null()) return std::nullopt;
    return Rival{.id = std::string(playerId),
                 .name = note["Name"].get<std::string>(),
                 .country = note["Country"].get<std::string>(),
                 .rank = note["Rank"].get<int>(),
                 .usualPot = note["Pot"].get<int>()};
}

void Forget(Player& player, const std::string& playerId) {
    // To drop a former friend, the row in friends has to be deleted before this call.
    if (!player.Db().Any("SELECT 1 FROM friends WHERE player = ? AND friend = ?", {player.id, playerId}))
        player.SetNote(NoteOf(playerId), nullptr);
}

}  // namespace fw::online::opponents

#include "online/local/server/profiles.h"

#include <algorithm>

#include "engine/core/text.h"
#include "online/local/server/accounts.h"
#include "online/local/server/messages.h"
#include "online/local/server/opponents.h"
#include "online/local/server/refusal.h"
#include "online/local/server/rivals.h"

namespace fw::online::profiles {
namespace {

constexpr size_t kMaxDisplayNameLength = 25;
constexpr size_t kMaxKeyBytes = 100;
constexpr size_t kMaxValueBytes = 100'000;
constexpr size_t kMaxUrlBytes = 2000;

Refusal UnknownPlayer() {
    return {errors::kAccountNotFound, "Player not found"};
}

template <class Map, class Keep>
Map Filtered(const Map& map, Keep keep) {
    Map kept;
    for (const auto& [key, value] : map)
        if (keep(key, value)) kept[key] = value;
    return kept;
}

CombinedInfo OwnProfile(const Player& player) {
    UserInventory inventory = player.Inventory();
    return {.accountInfo = accounts::Describe(player),
            .balances = std::move(inventory.VirtualCurrency),
            .rechargeTimes = std::move(inventory.VirtualCurrencyRechargeTimes),
            .userData = player.Data(),
            .inventory = std::move(inventory.Inventory),
            .statistics = player.Statistics()};
}

/// Names what may be seen, so that whatever is added to a profile starts out private.
CombinedInfo PublicPart(const CombinedInfo& profile) {
    const AccountInfo& account = profile.accountInfo;
    return {.accountInfo = {.playerId = account.playerId,
                            .displayName = account.displayName,
                            .avatarUrl = account.avatarUrl,
                            .socialId = account.socialId},
            .balances = profile.balances,
            .userData = Filtered(profile.userData,
                                 [](auto&, auto& record) { return record.permission == DataPermission::Public; }),
            .statistics = profile.statistics};
}

CombinedInfo VisibleProfile(Player& viewer, const std::string& playerId) {
    if (playerId == viewer.id) return OwnProfile(viewer);
    if (const Rival* rival = viewer.tables.FindRival(playerId)) return rivals::Profile(viewer.transaction, *rival);
    if (const auto opponent = opponents::Find(viewer, playerId))
        return rivals::OffBoardProfile(viewer.transaction, *opponent);
    if (!accounts::Exists(viewer.transaction, playerId)) throw UnknownPlayer();
    return PublicPart(OwnProfile({viewer.transaction, playerId}));
}

bool IsControl(char32_t character) {
    return character < U' ' || (character >= 0x7f && character < 0xa0);
}

}  // namespace

CombinedInfo Read(Player& viewer, const std::string& playerId, InfoSections sections) {
    CombinedInfo info = VisibleProfile(viewer, playerId);
    if (!sections.accountInfo) info.accountInfo = {};
    if (!sections.balances) info.balances.clear();
    if (!sections.balances) info.rechargeTimes.clear();
    if (!sections.userData) info.userData.clear();
    if (!sections.inventory) info.inventory.clear();
    if (!sections.statistics) info.statistics.clear();
    if (sections.titleData) info.titleData = TitleData(viewer.transaction);
    return info;
}

TextMap TitleData(const Transaction& transaction) {
    TextMap titleData = transaction.tables.titleData;
    titleData["EventCollections"] = DumpJson(EventCollections(transaction));
    return titleData;
}

Json EventCollections(const Transaction& transaction) {
    Json collections = Json::array();
    for (const EventCollectionRule& rule : transaction.tables.eventCollections)
        collections.emplace_back(rule.description)["ResetNext"] = rule.rhythm.NextReset(transaction.now).ToIso8601();
    return collections;
}

std::vector<NewsItem> TitleNews(const Transaction& transaction, int maxCount) {
    std::vector<NewsItem> items;
    for (const News& news : transaction.tables.news)
        if (news.date <= transaction.now && int(items.size()) < maxCount)
            items.push_back({news.id, news.date, DumpJson(news.notification)});
    return items;
}

UserData Select(UserData data, const std::vector<std::string>& keys) {
    if (keys.empty()) return data;
    return Filtered(data, [&](const std::string& key, auto&) { return std::ranges::count(keys, key) > 0; });
}

UserData ReadOnlyData(const Player& player) {
    return {{"Notifications", {DumpJson(messages::Pending(player)), player.Now()}}};
}

void UpdateData(Player& player, const TextMap& values, DataPermission permission) {
    for (const auto& [key, value] : values) {
        if (key.empty() || key.size() > kMaxKeyBytes) throw Refusal("Key", "The key is empty or too long.");
        if (value.size() > kMaxValueBytes) throw Refusal("Value", "The value is too long.");
        player.SetData(key, value, permission);
    }
}

std::string CleanName(std::string_view name) {
    std::u32string kept;
    bool inTag = false;
    for (const char32_t character : DecodeUtf8(name)) {
        if (character == U'<' || character == U'>')
            inTag = character == U'<';
        else if (!inTag && !IsControl(character) && (character != U' ' || !kept.empty()))
            kept += character;
    }
    return std::string(Trim(EncodeUtf8(kept.substr(0, kMaxDisplayNameLength))));
}

void SetDisplayName(Player& player, const std::string& name) {
    const std::string clean = CleanName(name);
    if (clean.empty()) throw Refusal("DisplayName", "A name cannot be empty.");
    player.Db().Run("UPDATE accounts SET display_name = ? WHERE id = ?", {clean, player.id});
}

void SetAvatarUrl(Player& player, const std::string& url) {
    const bool isWebAddress = url.starts_with("http://") || url.starts_with("https://");
    if ((!url.empty() && !isWebAddress) || url.size() > kMaxUrlBytes)
        throw Refusal("ImageUrl", "A picture needs a web address.");
    player.Db().Run("UPDATE accounts SET avatar_url = ? WHERE id = ?", {url, player.id});
}

void SetPushToken(Player& player, const std::string& token, bool sendConfirmation) {
    if (token.empty()) throw Refusal("DeviceToken", "The token is empty.");
    player.Db().Run("UPDATE accounts SET push_token = ? WHERE id = ?", {token, player.id});
    if (sendConfirmation) player.transaction.Record(player.id, "push_message", {{"Message", "Notifications are on."}});
}

void SendPush(Player& sender, const std::string& playerId, const std::string& message) {
    if (sender.Db().Any("SELECT 1 FROM friends JOIN accounts ON friend = id "
                        "WHERE player = ? AND friend = ? AND push_token IS NOT NULL",
                        {sender.id, playerId}))
        sender.transaction.Record(playerId, "push_message", {{"From", sender.id}, {"Message", message}});
}

std::vector<FriendInfo> Friends(Player& player) {
    std::vector<FriendInfo> friends;
    for (const SqlRow& row :
         player.Db().Run("SELECT friend FROM friends WHERE player = ? ORDER BY rowid", {player.id})) {
        const std::string id = row[0].Text();
        if (const Rival* rival = player.tables.FindRival(id)) {
            friends.push_back({id, rival->name});
        } else if (const auto opponent = opponents::Find(player, id)) {
            friends.push_back({id, opponent->name});
        } else if (accounts::Exists(player.transaction, id)) {
            const AccountInfo account = accounts::Describe({player.transaction, id});
            friends.push_back({id, account.displayName});
            if (!account.socialId.empty()) friends.back().socialId = account.socialId;
        }
    }
    return friends;
}

void AddFriend(Player& player, FriendKey key, const std::string& text) {
    const std::string typed(Trim(text));
    const std::string id = key == FriendKey::PlayerId
                               ? ToUpper(typed)
                               : player.Db().Value("SELECT id FROM accounts WHERE email = ?", {typed}).Text();
    const bool isKnown =
        player.tables.FindRival(id) || opponents::Find(player, id) || accounts::Exists(player.transaction, id);
    if (!isKnown) throw UnknownPlayer();
    if (id == player.id) throw Refusal(errors::kBadParameters, "You cannot add yourself");
    if (!player.Db().Any("INSERT OR IGNORE INTO friends VALUES (?, ?) RETURNING 1", {player.id, id}))
        throw Refusal(errors::kAlreadyFriends, "You are already friends");
}

void RemoveFriend(Player& player, const std::string& playerId) {
    if (!player.Db().Any("DELETE FROM friends WHERE player = ? AND friend = ? RETURNING 1", {player.id, playerId}))
        throw Refusal(errors::kNotAFriend, "That player is not a friend");
}

}  // namespace fw::online::profiles

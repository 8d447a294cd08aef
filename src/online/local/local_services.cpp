/*
 * Fills the runtime with services that work inside this process. InstallLocalServices loads the
 * server tables once and shares them with the services that need them, and one Faults object goes
 * to the backend, the real-time hub, the chat and the configuration host alike, so a change to it
 * reaches them together. The helpers above it derive the server's settings from the clock and the
 * locale, and create the two player identities.
 */
#include "online/local/local_services.h"

#include <cstdlib>

#include "engine/core/text.h"
#include "engine/platform/platform.h"
#include "online/local/chat_hub.h"
#include "online/local/local_ad_network.h"
#include "online/local/local_analytics_sink.h"
#include "online/local/local_backend.h"
#include "online/local/local_game_services.h"
#include "online/local/local_push_client.h"
#include "online/local/local_share_sheet.h"
#include "online/local/local_social_login.h"
#include "online/local/realtime_hub.h"

namespace fw::online {
namespace {

/// Makes the service known under both types. One that takes part in the tick joins it once.
template <class Interface, class Local>
void InstallAs(std::shared_ptr<Local> service) {
    Runtime::Current().Install(service);
    Runtime::Current().Install<Interface>(service);
}

/// "gb" for the locale "en_GB.UTF-8".
std::optional<std::string> CountryOfLocale() {
    // An unset LANG gives a null pointer, which must not become a string. "en_GB.UTF-8" is cut at
    // the dot to "en_GB", then into "en" and "GB". A plain "C" has no second half and gives no
    // country.
    const char* variable = std::getenv("LANG");
    const std::vector<std::string> halves = Split(Split(variable ? variable : "", '.')[0], '_');
    if (halves.size() != 2 || halves[1].size() != 2) return std::nullopt;
    return ToLower(halves[1]);
}

ServerSettings ServerSettingsFor(const LocalServiceSettings& settings) {
    // A run on the virtual clock must be quick, and the same on every machine.
    const bool isLive = !WallClock().IsVirtual();
    ServerSettings server{.database = {settings.database, isLive}, .seed = settings.seed};
    // On the virtual clock LANG is not consulted, because it differs between machines. A live run
    // without a usable locale keeps the default country too.
    if (isLive) server.country = CountryOfLocale().value_or(server.country);
    return server;
}

void InstallIdentities(const ServerTables& tables) {
    // Each identity has its own path in the platform's files folder, so the two logins do not
    // share one.
    const std::filesystem::path& folder = GetPlatform().FilesFolder();
    InstallAs<SocialLogin>(std::make_shared<LocalSocialLogin>(LocalIdentity(folder / "social_identity", "Sam Spokes")));
    InstallAs<GameServices>(std::make_shared<LocalGameServices>(
        LocalIdentity(folder / "game_services_identity", "PedalPilot"), tables.PictureUrl(tables.standInAvatar)));
}

}  // namespace

void InstallLocalServices(const LocalServiceSettings& settings) {
    Runtime& runtime = Runtime::Current();
    // Loading comes before the first Install, so a mistake in the data throws while this function
    // has installed nothing.
    const auto tables = std::make_shared<const ServerTables>(ServerTables::Load());
    runtime.Install(settings.faults);

    InstallAs<Backend>(std::make_shared<LocalBackend>(tables, ServerSettingsFor(settings), settings.faults));
    // The inner Install hands back the hub, which must already be owned by a shared_ptr because
    // CreateClient calls shared_from_this.
    runtime.Install(
        runtime.Install(std::make_shared<RealtimeHub>(settings.faults, tables->eventLobbies)).CreateClient());
    InstallAs<Chat>(std::make_shared<ChatHub>(settings.faults));
    InstallIdentities(*tables);
    InstallAs<AdNetwork>(std::make_shared<LocalAdNetwork>());
    InstallAs<AnalyticsSink>(std::make_shared<LocalAnalyticsSink>());
    InstallAs<PushClient>(std::make_shared<LocalPushClient>());
    InstallAs<ShareSheet>(std::make_shared<LocalShareSheet>());

    const auto host = std::make_shared<ConfigurationHost>(tables, settings.faults, settings.pictures);
    runtime.Install(host);
    // The handler holds its own shared_ptr to the host, which therefore lives as long as the
    // handler. Http is looked up here and not installed, so it must be available beforehand.
    Service<Http>().Serve(tables->title.hostDomain, [host](const Url& url) { return host->Answer(url); });
}

}  // namespace fw::online

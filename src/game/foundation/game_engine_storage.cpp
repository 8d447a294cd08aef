/*
 * Loads the property list at creation, fills in what a first run lacks, and writes the list back
 * on Save, on a pause and on quitting. The install type starts from the stored text and is settled
 * later from the downloaded config. Play time is the total loaded at the start plus the seconds
 * since startDate.
 */
#include "game/foundation/game_engine_storage.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_app_config.h"
#include "game/services/analytics/game_engine_analytics.h"

namespace fw {
namespace {

constexpr std::string_view kLastPlayedVersion = "LastPlayedVersion";
constexpr std::string_view kInstallDate = "InstallDate";
constexpr std::string_view kInstallVersionDate = "InstallVersionDate";
constexpr std::string_view kInstallType = "InstallType";
constexpr std::string_view kPlayTimeSeconds = "PlayTimeSeconds";

constexpr const char* kFirstRunVersion = "0.0";
constexpr const char* kUnknownInstall = "UNKNOWN";
constexpr const char* kFreeInstall = "FREE";
constexpr const char* kPaidInstall = "PAID";

}  // namespace

void GameEngineStorage::OnCreate() {
    // The key has to be known before the load, and it is kept because Save writes with the same
    // one.
    storageKey = GameEngine::buildConfiguration().storageKey;
    // The load may find the file in an older folder, while Save writes to the internal path, so
    // the Save at the end of this method carries the values over to the current place.
    plist.LoadFromFile(GetAbsoluteExistingStoragePath(storageFileName), storageKey);

    // A damaged file may have lost its version and kept the install's own values, which are not made up again.
    if (plist.getString(kLastPlayedVersion, "").empty()) {
        // This placeholder differs from a real game version, so NoteVersionChange below treats a
        // first run like an upgrade and dates the version too.
        plist.setString(kLastPlayedVersion, kFirstRunVersion);
        if (!plist.ContainsKey(kInstallDate)) plist.setDate(kInstallDate, DateTime::Now());
        if (plist.getString(kInstallType, "").empty()) plist.setString(kInstallType, kUnknownInstall);
    }
    ReadInstallType();
    NoteVersionChange();
    installDate = DateOrNow(kInstallDate);
    installVersionDate = DateOrNow(kInstallVersionDate);
    startDate = DateTime::Now();
    // A negative stored total counts as zero. It must be read before the first Save(true), which
    // overwrites the stored number with a sum built on this field.
    lastPlayedSeconds = std::max(0, plist.getInt(kPlayTimeSeconds, 0));
    Save();
}

void GameEngineStorage::OnAppPause(bool paused) {
    // Android may kill an app in the background without any quit call, so this can be the last
    // chance to write.
    if (paused) Save(true);
}

void GameEngineStorage::OnAppQuit() {
    Save(true);
}

void GameEngineStorage::ReadInstallType() {
    const std::string stored = plist.getString(kInstallType, "");
    // Any text other than these two, the unknown mark included, leaves the field as it was.
    if (stored == kFreeInstall) appFirstInstallType = InstallType::FREE;
    if (stored == kPaidInstall) appFirstInstallType = InstallType::PAID;
}

void GameEngineStorage::NoteVersionChange() {
    const std::string previous = plist.getString(kLastPlayedVersion, "");
    const std::string& current = GameEngine::buildConfiguration().gameVersion;
    // Only equality is tested, so going back to an older version also runs the steps below.
    if (previous == current) return;

    LogInfo("GameEngineStorage: Version upgrade from {} to {}", previous, current);
    plist.setString(kLastPlayedVersion, current);
    plist.setDate(kInstallVersionDate, DateTime::Now());
    GameEngine::ResetAskToRateApp();
}

DateTime GameEngineStorage::DateOrNow(std::string_view key) {
    // A missing date becomes the present moment and is stored at once, so later runs read that
    // date instead of a fresh one.
    return plist.setDate(key, plist.getDate(key, DateTime::Now()));
}

void GameEngineStorage::Save(bool setPlayTime) {
    // lastPlayedSeconds keeps its loaded value, so repeated saves do not count the session twice:
    // with 100 loaded, a save after 30 seconds stores 130 and one after 50 seconds stores 150.
    if (setPlayTime) plist.setInt(kPlayTimeSeconds, playedSeconds());
    plist.SaveToFile(GetInternalStoragePath(storageFileName), storageKey);
}

int GameEngineStorage::playedSeconds() const {
    // The sum is made in double, because two large ints could overflow.
    return TruncateToInt(double(lastPlayedSeconds) + playedSecondsSession());
}

int GameEngineStorage::playedSecondsSession() const {
    return TruncateToInt((DateTime::Now() - startDate).TotalSeconds());
}

void GameEngineStorage::OnAppConfigDownloaded() {
    const std::string stored = plist.getString(kInstallType, "");
    // A settled type stays, so a later change of price neither relabels an old install nor sends
    // the event again.
    if (!stored.empty() && stored != kUnknownInstall) return;

    const bool isFree = GameEngineAppConfig::Instance()->appConfig.getBool("Pricing/AppIsFreeOnAppStore", false);
    const char* const settled = isFree ? kFreeInstall : kPaidInstall;
    plist.setString(kInstallType, settled);
    ReadInstallType();
    LogInfo("GameEngineStorage: mark game as {} install", settled);
    GameEngineAnalytics::Instance()->DesignEvent(fmt::format(
        "App:Install:Version:{}:{}", GameEngine::buildConfiguration().gameVersion, isFree ? "Free" : "Paid"));
}

std::filesystem::path GameEngineStorage::GetInternalStoragePath(std::string_view fileName) {
    return GetPlatform().FilesFolder() / fileName;
}

std::filesystem::path GameEngineStorage::GetAbsoluteStoragePath(std::string_view fileName) {
    return GetInternalStoragePath(fileName);
}

std::filesystem::path GameEngineStorage::GetAbsoluteExistingStoragePath(std::string_view fileName) {
    std::filesystem::path writePath = GetInternalStoragePath(fileName);
    const std::filesystem::path packageFolder = std::filesystem::path("/data/data") / GetPlatform().PackageId();
    // The first match wins, so the current place goes before the older ones. The error_code
    // overload makes a folder that cannot be read count as no match instead of throwing.
    for (const auto& candidate : {writePath, packageFolder / "files" / fileName, packageFolder / fileName})
        if (std::error_code error; std::filesystem::is_regular_file(candidate, error)) return candidate;
    // With no file anywhere, the caller gets the path where one would be written.
    return writePath;
}

bool GameEngineStorage::WriteToFileAtomically(const std::filesystem::path& path, std::string_view data) {
    try {
        // Only a system_error becomes false; another exception passes through to the caller.
        WriteFileAtomically(path, data);
        return true;
    } catch (const std::system_error& error) {
        LogInfo("GameEngineStorage: failed to save {}: {}", path.string(), error.code().message());
        return false;
    }
}

}  // namespace fw

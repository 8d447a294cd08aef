/*
 * Answers requests for configuration files and pictures without any network. Answer() checks that
 * the host is reachable, FindFile() chooses by path, and the remaining methods produce the
 * content. Property lists are first put together as Json and then turned into XML by one recursive
 * walk. Nothing is cached, so a changed override shows in the next answer.
 */
#include "online/local/configuration_host.h"

#include <sstream>

#include <pugixml.hpp>

#include "engine/core/text.h"

namespace fw::online {
namespace {

constexpr int kStatusOk = 200;
constexpr int kStatusNotFound = 404;

// Adds one value, and all it contains, below `parent`. Keys and values are siblings paired only by
// position: {"Enabled": false} becomes a dict with a key element holding "Enabled", followed by an
// empty element named false.
void AppendProperty(pugi::xml_node parent, const Json& value) {
    if (value.is_object()) {
        pugi::xml_node dict = parent.append_child("dict");
        for (const auto& [key, member] : value.items()) {
            dict.append_child("key").text() = key.c_str();
            AppendProperty(dict, member);
        }
    } else if (value.is_array()) {
        pugi::xml_node array = parent.append_child("array");
        for (const Json& element : value) AppendProperty(array, element);
    } else if (value.is_boolean()) {
        parent.append_child(value.get<bool>() ? "true" : "false");
    } else {
        // Integers count as numbers too, so they are tested first: 3 becomes an integer and 2.5 a
        // real. Whatever is left, null included, becomes a string.
        const char* type = value.is_number_integer() ? "integer" : (value.is_number() ? "real" : "string");
        parent.append_child(type).text() = TextForm(value).c_str();
    }
}

std::string PropertyList(const Json& root) {
    pugi::xml_document document;
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    AppendProperty(plist, root);
    std::ostringstream text;
    document.save(text);
    return text.str();
}

/// What stands between the two ends of `path`, if it has both.
std::optional<std::string> Between(const std::string& path, std::string_view prefix, std::string_view suffix) {
    // The size test keeps the two ends from overlapping and refuses an empty middle:
    // "/pictures/.png" has 14 characters, exactly 10 + 4, and yields nothing.
    if (path.size() <= prefix.size() + suffix.size() || !path.starts_with(prefix) || !path.ends_with(suffix))
        return std::nullopt;
    return path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
}

}  // namespace

ConfigurationHost::ConfigurationHost(std::shared_ptr<const ServerTables> tables, std::shared_ptr<const Faults> faults,
                                     PictureProvider pictures)
    : tables(std::move(tables)), faults(std::move(faults)), pictures(std::move(pictures)) {}

HttpResponse ConfigurationHost::Answer(const Url& url) const {
    // A default response instead of a 404, because a host that cannot be reached does not answer
    // at all.
    if (!faults->isReachable) return {};
    auto file = FindFile(url);
    return file ? HttpResponse{kStatusOk, std::move(*file)} : HttpResponse{kStatusNotFound};
}

std::optional<std::string> ConfigurationHost::FindFile(const Url& url) const {
    const TitleSettings& title = tables->title;
    // Comes first, so an override can replace any file or add a new one. It is matched by path
    // alone, whatever the host.
    if (const auto file = overrides.find(url.path); file != overrides.end()) return file->second;
    if (url.path == "/patch_v1.plist") return Patch();
    // With version "3", "/appconfig_v3.androidtv.plist" leaves "androidtv"; other platforms fall
    // through and are not found. The dot after the bucket keeps a host that merely begins with the
    // same letters from getting the newsfeed.
    if (const auto platform = Between(url.path, "/appconfig_v" + title.appConfigVersion + ".", ".plist");
        platform == "android" || platform == "androidtv")
        return AppConfiguration(url.host.starts_with(title.debugBucket + "."));
    if (const auto name = Between(url.path, "/pictures/", ".png")) return Picture(*name);
    // Every social id gets the same picture; the id itself is not looked up, it just may not be
    // empty.
    if (Between(url.path, "/social/", "/picture")) return Picture(tables->standInAvatar);
    return std::nullopt;
}

// Addresses come from other players too, so only listed names ever reach the provider.
std::optional<std::string> ConfigurationHost::Picture(const std::string& name) const {
    return pictures && tables->hostedPictures.contains(name) ? pictures(name) : std::nullopt;
}

std::string ConfigurationHost::Patch() const {
    const std::string& version = tables->title.gameVersion;
    // Nested pairs that begin with a text are read by the Json constructor as objects, not arrays.
    return PropertyList({{"Global", {{"LatestVersion_Android", version}, {"LatestVersion_AndroidTV", version}}}});
}

std::string ConfigurationHost::AppConfiguration(bool withNewsfeed) const {
    Json configuration;
    configuration["Pricing"]["AppIsFreeOnAppStore"] = true;
    configuration["Newsfeed"] = withNewsfeed ? Newsfeed() : Json{{"Enabled", false}};
    return PropertyList(configuration);
}

Json ConfigurationHost::Newsfeed() const {
    Json newsfeed = tables->newsfeedSettings;
    // Set even when there are no promotions, so that the list is then an empty array and not
    // absent.
    newsfeed["Feeds"] = Json::array();
    for (const Promotion& promotion : tables->promotions) {
        Json feed = {{"Enabled", true}, {"Name", promotion.name}, {"Link", promotion.link}};
        // Both orientations show the same picture under different local names: "Spring" gives
        // "SpringLandscape.png" and "SpringPortrait.png" with one address.
        for (const std::string orientation : {"Landscape", "Portrait"}) {
            feed["ImageLocalFileName" + orientation] = promotion.name + orientation + ".png";
            feed["ImageURL" + orientation] = tables->PictureUrl(promotion.picture);
        }
        newsfeed["Feeds"].push_back(feed);
    }
    return newsfeed;
}

}  // namespace fw::online

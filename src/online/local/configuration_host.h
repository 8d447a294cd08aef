#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/http.h"
#include "online/local/faults.h"
#include "online/local/server/server_tables.h"

namespace fw::online {

/// The PNG bytes of the picture of that name, if there is one.
using PictureProvider = std::function<std::optional<std::string>(const std::string& name)>;

/// Serves the patch, the app configuration and the pictures whose addresses the local services hand out.
/// A social identity's picture is at "/social/<id>/picture".
class ConfigurationHost {
public:
    ConfigurationHost(std::shared_ptr<const ServerTables> tables, std::shared_ptr<const Faults> faults,
                      PictureProvider pictures);

    /// Served in place of the host's own files, by path.
    std::map<std::string, std::string> overrides;

    HttpResponse Answer(const Url& url) const;

private:
    std::optional<std::string> FindFile(const Url& url) const;
    std::optional<std::string> Picture(const std::string& name) const;
    std::string Patch() const;
    std::string AppConfiguration(bool withNewsfeed) const;
    Json Newsfeed() const;

    std::shared_ptr<const ServerTables> tables;
    std::shared_ptr<const Faults> faults;
    PictureProvider pictures;
};

}  // namespace fw::online

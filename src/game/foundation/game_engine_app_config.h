#pragma once

#include <string>
#include <string_view>

#include "game/foundation/game_engine_property_list.h"
#include "game/foundation/game_engine_singleton.h"

namespace fw {

/// Settings that change without a new build. Downloaded at start and on resuming; never kept on disk.
class GameEngineAppConfig : public GameEngineSingleton<GameEngineAppConfig> {
public:
    /// Raised after each successful download. A listener that comes late is called at once.
    /// A listener may let a getter's error out: it is logged, and the others still run.
    class DownloadedEvent {
    public:
        template <class Owner>
        void Add(Owner* owner, void (Owner::*method)()) {
            listeners.Add(owner, method);
            CatchUp([=] { (owner->*method)(); });
        }
        void Add(const Tracked* owner, const std::function<void()>& listener);
        template <class Owner>
        void Remove(Owner* owner, void (Owner::*method)()) {
            listeners.Remove(owner, method);
        }

    private:
        friend class GameEngineAppConfig;

        static void CatchUp(const std::function<void()>& listener);

        StaticEvent<> listeners;
    };

    static constexpr TemplateAttribute kTemplate{};
    static inline DownloadedEvent appConfigDownloadedEvent;

    std::string appConfigFile;  // the URL
    GameEnginePropertyList appConfig;
    bool hasDownloaded = false;
    bool isDownloading = false;

    /// After a success, downloads at most once an hour.
    void CheckForDownload(std::string_view reason);

private:
    void OnCreate() override;

    Routine Download();
    void Accept(GameEnginePropertyList downloaded);
};

}  // namespace fw

/*
 * Plays an advert as a countdown of ticks. Fetch() readies a unit, Show() uses that up and hands
 * over to Begin(), and Run() counts down until End() closes the advert. The back key and the
 * presenter's card can call End() earlier, which counts as not watched. At most one unit is
 * showing at a time.
 */
#include "online/local/local_ad_network.h"

#include "engine/core/log.h"
#include "engine/scene/game_time.h"

namespace fw::online {

void LocalAdNetwork::Start(const std::string& /*publisherId*/, int /*options*/) {
    isStarted = true;
}

void LocalAdNetwork::RequestOfferwallCurrency(const std::string& currencyId) {
    Runtime::Current().Post([this, currencyId] { onOfferwallCurrency.Raise({.currencyId = currencyId}); });
}

void LocalAdNetwork::ShowTestSuite() {
    LogInfo("LocalAdNetwork: started {}, consent {}, interstitial ready {}, rewarded video ready {}", isStarted,
            hasConsent, interstitial.IsAvailable(), rewardedVideo.IsAvailable());
}

// At 60 ticks a second an advert starts at 300 and can be closed below 270, so from its 31st tick
// on.
void LocalAdNetwork::OnBackPressed() {
    // The key is reported on its release, so the press that led to the advert may arrive after it has begun.
    if (ticksLeft < int((kAdvertSeconds - kBackKeyGraceSeconds) * kTicksPerSecond)) End(false);
}

void LocalAdNetwork::Run(Phase phase) {
    if (phase == Phase::Deliveries && showing && --ticksLeft <= 0) End(true);
}

void LocalAdNetwork::Begin(Unit& unit) {
    showing = &unit;
    ticksLeft = int(kAdvertSeconds * kTicksPerSecond);
    unit.Report("show");
    unit.Report("audio_starting");
    // The presenter is optional: without one the advert runs its time unseen and reports the same
    // states.
    if (auto* presenter = Runtime::Current().Find<AdPresenter>())
        presenter->Present(*unit.kind, kAdvertSeconds, Bind([this] { End(false); }));
}

void LocalAdNetwork::End(bool wasWatched) {
    // Cleared before anything is reported, so ending twice, or with nothing showing, does nothing.
    Unit* unit = std::exchange(showing, nullptr);
    if (!unit) return;
    if (unit->kind == AdKind::RewardedVideo)
        unit->Report(wasWatched ? "incentivized_result_complete" : "incentivized_result_incomplete");
    unit->Report("audio_finished");
    unit->Report("hide");
    if (auto* presenter = Runtime::Current().Find<AdPresenter>()) presenter->Dismiss();
}

void LocalAdNetwork::Unit::Fetch() {
    // The offerwall has no kind, so its fetch always fails.
    isFetched = kind && network.isStarted && network.hasAdverts;
    Report(isFetched ? "available" : "fetch_failed");
}

void LocalAdNetwork::Unit::Show() {
    if (!isFetched) return Report("failed");
    // One fetch pays for one showing; the next needs a new Fetch().
    isFetched = false;
    // The game waits for every showing to end, so a new one takes over rather than fail.
    network.End(false);
    network.Begin(*this);
}

void LocalAdNetwork::Unit::Report(const std::string& state) {
    if (network.logsStates) LogInfo("LocalAdNetwork: {}", state);
    // Posted rather than raised here, so Show() and Fetch() return before a handler hears of the
    // state.
    Runtime::Current().Post([this, state] { onState.Raise(state, "default"); });
}

}  // namespace fw::online

/*
 * Runs the free and the premium wheel, and the free spin that is earned with a video. Each wheel
 * keeps its drawn target and its last claim in a note on the player, so the prize is settled
 * before the game asks for it. RewardSpin pays the target, takes a spin and draws the next one; a
 * spin of the free wheel may also put a video spin on offer. RewardSpin and
 * UpdateSpinsVideoWatched end in UpdateSpins, which reads the notes afresh for the answer.
 */
#include "online/local/server/scripts/scripts.h"

namespace fw::online::scripts {
namespace {

constexpr const char* kVideoSpinOnOfferNote = "video spin on offer";
constexpr const char* kVideoSpinTakenNote = "video spin taken";

/// A prize as the game reports it: coins and cash.
Json ClaimFor(const WheelPie& pie) {
    return Json::array({pie.currency == kCoins ? pie.amount : 0, pie.currency == kCash ? pie.amount : 0});
}

/// One of a player's two wheels. Where it will stop is drawn beforehand and kept until a spin is used.
class Wheel {
public:
    Wheel(Player& player, bool isPremium)
        : player(player),
          isPremium(isPremium),
          pies(isPremium ? player.tables.premiumWheel : player.tables.freeWheel),
          spinCurrency(isPremium ? kPremiumSpins : kFreeSpins),
          note(isPremium ? "premium wheel" : "free wheel"),
          state(player.Note(note)) {
        // Without a note there has been no spin yet. A null claim equals no pie's claim, so every
        // pie takes part in the first draw.
        if (state.is_null()) DrawTarget(nullptr);
    }

    bool CanSpin() const { return player.Balance(spinCurrency) >= 1; }
    const WheelPie& Prize() const { return pies.at(state.at("target")); }
    bool WasLastClaim(const Json& claim) const { return state.at("lastClaim") == claim; }

    void UseSpin() {
        player.Debit(spinCurrency, 1);
        // The claim is built from the old target before the draw replaces it.
        DrawTarget(ClaimFor(Prize()));
    }

    Json Describe(bool videoSpinAvailable) const {
        Json faces = Json::array();
        for (const WheelPie& pie : pies) faces.push_back({{"Type", pie.currency}, {"Value", pie.amount}});
        return {{"Target", state.at("target")},
                {"Premium", isPremium},
                {"CanSpin", CanSpin()},
                {"VideoSpinAvailable", videoSpinAvailable},
                {"Pies", faces}};
    }

private:
    /// Never the same prize twice running: that is how a repeated claim is told from the next spin's.
    void DrawTarget(const Json& lastClaim) {
        // Each index goes in once per unit of weight: weights 1 and 3 give the lots 0, 1, 1, 1, so
        // the second pie comes up three times in four.
        std::vector<int> lots;
        for (size_t index = 0; index < pies.size(); ++index)
            if (ClaimFor(pies[index]) != lastClaim) lots.insert(lots.end(), size_t(pies[index].weight), int(index));
        state = {{"target", lots.empty() ? 0 : player.transaction.NewRandom().Pick(lots)}, {"lastClaim", lastClaim}};
        player.SetNote(note, state);
    }

    Player& player;
    bool isPremium;
    const std::vector<WheelPie>& pies;
    std::string spinCurrency;
    // The constructor loads state by this name, and members are set in the order of their
    // declaration, so note must stay above state.
    std::string note;
    Json state;
};

bool IsVideoSpinOnOffer(const Player& player) {
    return !player.Note(kVideoSpinOnOfferNote).is_null();
}

void OfferVideoSpinOnceADay(Player& player) {
    // Once a video spin has been taken, the next offer waits for the daily reset that follows.
    const auto taken = player.DateNote(kVideoSpinTakenNote);
    if (!taken || player.Now() >= Rhythm::Daily().NextReset(*taken)) player.SetNote(kVideoSpinOnOfferNote, true);
}

}  // namespace

void UpdateSpins(ScriptCall& call) {
    // Both carry the video flag, because with no spin left the game shows the premium wheel.
    const bool videoSpinAvailable = IsVideoSpinOnOffer(call.player);
    call.answer["Spins"] = {{"Free", Wheel(call.player, false).Describe(videoSpinAvailable)},
                            {"Premium", Wheel(call.player, true).Describe(videoSpinAvailable)}};
    call.AnswerInventory();
}

void RewardSpin(ScriptCall& call) {
    const bool isPremium = call.Bool("Premium");
    const bool isAccepted = call.Bool("Reward");
    Wheel wheel(call.player, isPremium);
    // After a spin that paid 50 coins the last claim is [50, 0], so the same claim again is a
    // repeat that neither pays nor takes a spin. Coins and Cash are read only for an accepted
    // prize; a declined one may omit them and still uses up the spin.
    const bool isRepeat = isAccepted && wheel.WasLastClaim(Json::array({call.Int("Coins"), call.Int("Cash")}));
    if (wheel.CanSpin() && !isRepeat) {
        // What is paid is the drawn prize, not the reported amounts. It must be credited before
        // UseSpin, which moves Prize on to the next target.
        if (isAccepted) call.player.Credit({{wheel.Prize().currency, wheel.Prize().amount}});
        wheel.UseSpin();
        if (!isPremium) OfferVideoSpinOnceADay(call.player);
    }
    UpdateSpins(call);
}

void UpdateSpinsVideoWatched(ScriptCall& call) {
    Player& player = call.player;
    if (IsVideoSpinOnOffer(player)) {
        player.Credit({{kFreeSpins, 1}});
        // A null note means no offer, so a second call credits nothing.
        player.SetNote(kVideoSpinOnOfferNote, nullptr);
        player.SetDateNote(kVideoSpinTakenNote, player.Now());
    }
    UpdateSpins(call);
}

}  // namespace fw::online::scripts

/*
 * Runs backend requests as server transactions on a worker and answers them in the order of
 * sending. Send() judges the fault, submits the work and queues a Pending; Run() takes finished
 * ones from the front in a later frame, and Deliver() calls one of the two callbacks. Callbacks
 * thus run where Run() is called, not inside the job.
 */
#include "online/local/local_backend.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/game_time.h"
#include "online/local/server/refusal.h"
#include "online/local/server/scripts/scripts.h"

namespace fw::online {
namespace {

// Looked up by IsRequestName(), which knows a new operation only once it is listed here; scripts
// are looked up separately.
constexpr std::string_view kOperations[] = {
    "LoginWithDevice", "LoginWithUserName",  "LoginWithSocial",     "LoginWithGameServices", "LinkDevice",
    "LinkSocial",      "LinkGameServices",   "UnlinkDevice",        "AddUserName",           "SendRecoveryMail",
    "GetCombinedInfo", "GetUserData",        "GetUserReadOnlyData", "UpdateUserData",        "UpdateDisplayName",
    "UpdateAvatarUrl", "RegisterPushDevice", "WritePlayerEvent",    "GetTitleData",          "GetTitleNews",
    "GetCatalog",      "GetStore",           "GetInventory",        "PurchaseItem",          "ConsumeItem",
    "GetLeaderboard",  "GetFriendsList",     "AddFriend",           "RemoveFriend",          "RunScript"};

// Lets a planned fault take the same way as a refusal by the server, so it waits its turn in the
// queue too.
std::future<void> AlreadyFailed(const BackendError& error) {
    std::promise<void> promise;
    promise.set_exception(std::make_exception_ptr(Refusal(error.Error, error.ErrorMessage)));
    return promise.get_future();
}

// get() rethrows what the job threw. A refusal passes its error on; any other standard exception
// is logged, and the caller sees only a storage failure.
std::optional<BackendError> ErrorOf(std::future<void>& done) {
    try {
        done.get();
        return std::nullopt;
    } catch (const Refusal& refusal) {
        return refusal.error;
    } catch (const std::exception& exception) {
        LogError("LocalBackend: {}", exception.what());
        return BackendError{errors::kStorageFailed, "The saved accounts cannot be read or written"};
    }
}

}  // namespace

// The member copies `tables` before the server takes it over, which relies on `tables` being
// declared ahead of `server`.
LocalBackend::LocalBackend(std::shared_ptr<const ServerTables> tables, ServerSettings settings,
                           std::shared_ptr<Faults> faults)
    : tables(tables), faults(std::move(faults)), server(std::move(tables), std::move(settings)) {}

bool LocalBackend::IsReachable() const {
    return faults->isReachable;
}

bool LocalBackend::IsLoggedIn() const {
    return !ticket.empty();
}

void LocalBackend::ForgetLogin() {
    // Requests already queued are not withdrawn and still get their answers.
    ticket.clear();
}

bool LocalBackend::IsRequestName(std::string_view name) {
    return std::ranges::count(kOperations, name) > 0 || scripts::Exists(name);
}

void LocalBackend::Administer(const std::string& id, const std::function<void(Player&)>& work) {
    const Work asPlayer = [&](Transaction& transaction) {
        if (!accounts::Exists(transaction, id)) throw Refusal(errors::kAccountNotFound, "Account not found");
        Player player(transaction, id);
        work(player);
    };
    // Waits for the work, which is why capturing by reference holds, and rethrows its exceptions
    // to the caller. No fault is judged, so this works while the server is unreachable.
    worker.Submit([&, now = DateTime::UtcNow()] { server.Transact(now, asPlayer); }).get();
}

void LocalBackend::Send(const std::string& operation, const std::string& script, Work work, OnDone onDone,
                        OnError onError) {
    // A script is judged under both names, so a failure planned for "RunScript" or for the script
    // itself meets it.
    const std::string& name = script.empty() ? operation : script;
    const auto fault = faults->Judge(operation, name);
    // The time is taken at sending, so a busy worker does not shift the server's clock for this
    // request.
    auto job = [this, now = DateTime::UtcNow(), work = std::move(work)] { server.Transact(now, work); };
    // A request with a fault is never submitted and leaves the accounts unchanged.
    pending.push_back({name, Time::Frame(), fault ? AlreadyFailed(*fault) : worker.Submit(std::move(job)),
                       std::move(onDone), std::move(onError)});
    onRequest.Raise(name);
}

void LocalBackend::Run(Phase phase) {
    if (phase != Phase::Deliveries) return;
    // Requests sent in this frame wait for the next, even when sent by a callback from this loop.
    // Only the front is looked at, so a slow request holds back those behind it.
    while (!pending.empty() && pending.front().frame < Time::Frame()) {
        const bool isDone = pending.front().done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        // In real time an unfinished request is tried again next frame. On a virtual clock
        // Deliver() waits for it instead, so the frame of the answer does not depend on the
        // worker's speed.
        if (!isDone && !WallClock().IsVirtual()) return;
        // Removed before its callback runs, since that may send again and so change the queue.
        Pending request = std::move(pending.front());
        pending.pop_front();
        Guarded("backend answer", [&] { Deliver(request); });
    }
}

void LocalBackend::Deliver(Pending& request) {
    if (auto error = ErrorOf(request.done)) {
        error->Endpoint = request.endpoint;
        if (request.onError) request.onError(*error);
    } else if (request.onDone) {
        request.onDone();
    }
}

}  // namespace fw::online

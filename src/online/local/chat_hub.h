#pragma once

#include <memory>
#include <string>
#include <vector>

#include "online/chat.h"
#include "online/local/faults.h"

namespace fw::online {

/// The chat for all clients in this process.
class ChatHub : public Chat, public std::enable_shared_from_this<ChatHub> {
public:
    explicit ChatHub(std::shared_ptr<const Faults> faults) : faults(std::move(faults)) {}

    std::shared_ptr<ChatClient> CreateClient(Protocol protocol) override;

private:
    class Client;

    std::shared_ptr<const Faults> faults;
    std::vector<Client*> connected;  // in the order of connecting
};

}  // namespace fw::online

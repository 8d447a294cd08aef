/*
 * Decodes the server's offers of a free and a premium spin into two objects that exist from
 * construction on.
 */
#include "game/account/spin_configuration.h"

#include "engine/core/json_decode.h"

namespace fw {

void PlayerAccountSpinConfigurationPie::Read(const JsonRecord& record) {
    record.Read("Type", Type);
    record.Read("Value", Value);
}

void PlayerAccountSpinConfiguration::Read(const JsonRecord& record) {
    record.Read("Target", Target);
    record.Read("Premium", Premium);
    record.Read("CanSpin", CanSpin);
    record.Read("VideoSpinAvailable", VideoSpinAvailable);
    record.Read("Pies", Pies);
}

PlayerAccountSpinConfigurations::PlayerAccountSpinConfigurations()
    : Free(std::make_shared<PlayerAccountSpinConfiguration>()),
      Premium(std::make_shared<PlayerAccountSpinConfiguration>()) {
    Premium->Premium = true;
}

// Fills the existing objects in place, so holders of the same pointers see the change; decoding
// into a new instance leaves theirs alone.
void PlayerAccountSpinConfigurations::Read(const JsonRecord& record) {
    record.Read("Free", *Free);
    record.Read("Premium", *Premium);
}

}  // namespace fw

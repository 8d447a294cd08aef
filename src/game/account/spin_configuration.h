#pragma once

#include <memory>
#include <string>
#include <vector>

namespace fw {

class JsonRecord;

struct PlayerAccountSpinConfigurationPie {
    std::string Type;  // a currency code
    int Value = 0;

    void Read(const JsonRecord& record);
};

/// One spin of the wheel of fortune, as the server offers it.
struct PlayerAccountSpinConfiguration {
    int Target = 0;  // the pie on which it will land
    bool Premium = false;
    bool CanSpin = false;
    bool VideoSpinAvailable = false;
    bool cancelled = false;  // set by the wheel's menus when the player leaves it
    std::vector<PlayerAccountSpinConfigurationPie> Pies;

    void Read(const JsonRecord& record);
};

/// The wheel keeps the one that it shows, while the account moves on to the next.
using SpinConfigurationPtr = std::shared_ptr<PlayerAccountSpinConfiguration>;

/// Neither is ever null.
struct PlayerAccountSpinConfigurations {
    SpinConfigurationPtr Free;
    SpinConfigurationPtr Premium;

    PlayerAccountSpinConfigurations();
    void Read(const JsonRecord& record);
};

}  // namespace fw

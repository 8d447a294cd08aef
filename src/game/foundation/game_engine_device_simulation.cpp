/*
 * Swaps the phone frame and the safe area when the chosen simulation differs from the one applied
 * last.
 */
#include "game/foundation/game_engine_device_simulation.h"

namespace fw {

void GameEngineDeviceSimulation::OnUpdate() {
    if (deviceSimulation == currentDeviceSimulation) return;

    // Every frame goes off first, so switching to None needs no case of its own.
    for (const Handle<Node>& image : images) image->SetActive(false);
    const bool isNotched = deviceSimulation == DeviceSimulation::iPhoneX;
    if (isNotched) imageDeviceIPhoneX->SetActive(true);

    const Rect safeArea = isNotched ? safeAreaIPhoneX : Rect{};
    safeAreaTopLeft = safeArea.Min();
    safeAreaBottomRight = safeArea.Size();
    currentDeviceSimulation = deviceSimulation;
}

}  // namespace fw

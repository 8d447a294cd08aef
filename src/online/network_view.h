#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "online/realtime.h"

namespace fw::online {

/// One state update of a view. The owner writes values, and every other player reads them in the same order.
class StateStream {
public:
    /// A stream to write.
    StateStream() = default;
    /// A stream to read. Past its end it reads zeros.
    explicit StateStream(std::vector<float> received) : values(std::move(received)), writing(false) {}

    bool IsWriting() const { return writing; }
    const std::vector<float>& Values() const { return values; }

    void Write(float value);
    void Write(Vec3 value);
    void Write(Quat value);
    float ReadFloat();
    Vec3 ReadVec3();
    Quat ReadQuat();

private:
    std::vector<float> values;
    size_t next = 0;
    bool writing = true;
};

/// Joins a node to its copies on the other devices of a room: views of one id share remote calls and state.
class NetworkView : public Component {
public:
    int viewId = 0;
    int ownerNumber = 0;  // the owning player; 0 is whoever is master

    Event<const RemoteCall&> onRemoteCall;
    /// Raised with a stream to write on the owner's device, and with one to read on the others.
    Event<StateStream&> onSerialize;

    /// Outside a room everything is ours.
    bool IsMine() const;
    void Rpc(const std::string& method, RpcTargets targets, Json arguments);

private:
    void OnCreate() override;
    void ReceiveCall(const RemoteCall& call);
    void SendState();
    void ReceiveState(int stateViewId, const std::vector<float>& values);
};

}  // namespace fw::online

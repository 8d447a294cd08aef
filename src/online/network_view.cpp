/*
 * Connects a view to the events of Realtime and turns its state into a flat list of floats. When
 * state is due, the owner's view raises onSerialize with a stream to write and sends the result; a
 * view that receives it raises the same event with a stream to read. Remote calls leave through
 * Rpc and are filtered by view id on arrival.
 */
#include "online/network_view.h"

#include "engine/scene/runtime.h"

namespace fw::online {

void StateStream::Write(float value) {
    values.push_back(value);
}

void StateStream::Write(Vec3 value) {
    values.insert(values.end(), {value.x, value.y, value.z});
}

void StateStream::Write(Quat value) {
    // The order must match the one in which ReadQuat fills its fields.
    values.insert(values.end(), {value.w, value.x, value.y, value.z});
}

float StateStream::ReadFloat() {
    return next < values.size() ? values[next++] : 0;
}

// Braces read their elements from left to right, which a call's arguments would not.
Vec3 StateStream::ReadVec3() {
    return Vec3{ReadFloat(), ReadFloat(), ReadFloat()};
}

Quat StateStream::ReadQuat() {
    return Quat{ReadFloat(), ReadFloat(), ReadFloat(), ReadFloat()};
}

bool NetworkView::IsMine() const {
    const auto local = Service<Realtime>().LocalPlayer();
    if (!local) return true;
    // With owner 0 the answer follows the master, so a change of master moves ownership without
    // touching the view.
    return ownerNumber == 0 ? local->isMaster : local->number == ownerNumber;
}

void NetworkView::Rpc(const std::string& method, RpcTargets targets, Json arguments) {
    Service<Realtime>().SendRemoteCall({viewId, method, std::move(arguments)}, targets);
}

void NetworkView::OnCreate() {
    Realtime& realtime = Service<Realtime>();
    realtime.onRemoteCall.Add(this, &NetworkView::ReceiveCall);
    realtime.onStateDue.Add(this, &NetworkView::SendState);
    realtime.onState.Add(this, &NetworkView::ReceiveState);
}

void NetworkView::ReceiveCall(const RemoteCall& call) {
    if (call.viewId == viewId) onRemoteCall.Raise(call);
}

void NetworkView::SendState() {
    if (!IsRunning() || !IsMine()) return;
    StateStream stream;
    onSerialize.Raise(stream);
    // A view whose listeners write nothing sends nothing.
    if (!stream.Values().empty()) Service<Realtime>().SendState(viewId, stream.Values());
}

void NetworkView::ReceiveState(int stateViewId, const std::vector<float>& values) {
    // The owner ignores incoming state, which would overwrite its own.
    if (stateViewId != viewId || IsMine()) return;
    StateStream stream(values);
    onSerialize.Raise(stream);
}

}  // namespace fw::online

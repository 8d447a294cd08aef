#include "engine/core/handle.h"

#include <stdexcept>
#include <string>

namespace fw {

void Lifeline::Release() {
    if (--cell->holders == 0) delete cell;
}

Tracked::Tracked() {
    life.cell = new Lifeline::Cell;
}

void ThrowEmptyHandle(const char* signature) {
    const std::string text = signature;
    const size_t type = text.find("T = ");
    throw std::logic_error("used an empty handle " + (type == text.npos ? text : "[" + text.substr(type)));
}

}  // namespace fw

#pragma once

#include <string_view>

namespace fw::content::rider {

class Figure;

/// Dresses a bare figure as one rider.
using Look = void (*)(Figure&);

/// Null for an unknown id.
Look FindLook(std::string_view id);

}  // namespace fw::content::rider

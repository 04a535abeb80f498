#pragma once
// The layer above: it sees the lowest layer and the stand-in platform's plain face.
#include "low/Low.h"
#include "window/Window.h"

inline int HighValue() {
    return LowValue() + WindowCount();
}

#include "window/Window.h"

#include "low/Low.h"
#include "window/WindowQt.h"

int WindowCount() {
    return LowValue();
}

QWidget* MakeWindow() {
    return nullptr;
}

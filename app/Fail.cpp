#include "app/Fail.h"

#include <iostream>

namespace app {

int Fail(const std::string& message, int code) {
    std::cerr << "tallyra: " << message << std::endl;
    return code;
}

}  // namespace app

#include "app/Fail.h"

#include <iostream>

int Fail(const std::string& message, int code) {
    std::cerr << "tallyra: " << message << std::endl;
    return code;
}

#pragma once
// Puts every menu, dialog and image of the program into the resource registry. Safe to call
// more than once: a second call replaces the entries with equal ones.
#include "resources/ResourceNames.h"

namespace resources {

void RegisterAll();

}  // namespace resources

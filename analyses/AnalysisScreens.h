#pragma once
// Registers every analysis screen in the screen table.

namespace analyses {

void RegisterScreens();

}  // namespace analyses

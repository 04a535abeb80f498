#pragma once
// What each analysis screen shows, in words, for a screen reader: its main figures, from the
// same figures functions its paint draws, said as the reports' first lines say them.
// Registered in the screen table beside the screens.
namespace analyses {

void RegisterDescriptions();

}  // namespace analyses

#pragma once
// The text of the screens' "Is This Beyond Chance?": for the open screen's selection, the
// report of the same kind and selection on the record the screens show (the record in use or
// the simulated fair record), and from it the chance text the text report ends with (on the
// ticket screen, its two reports whole); and the ticket screen's figures, read from the same
// reports. Wiring only: the screens ask, the reports answer.
#include <string>

#include "shell/ChanceDialog.h"

// The chance text for `selection` on the shared state's record; empty for a screen without
// one (the date selections, the entry grid).
std::string ChanceTextFor(const shell::ChanceSelection& selection);

// Installs ChanceTextFor as the shell's source, and the ticket's reports as the ticket
// screen's.
void InstallChanceText();

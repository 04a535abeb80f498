#pragma once
// "Use a Simulated Fair Record": a fair record simulated from a seed (history::FairRecord),
// with as many draws as the record in use, shown in its place on every screen so a person
// can see what chance alone looks like; unchecking the item returns to the record in use.
// While it is shown, nothing may be saved, entered or imported: the record in use, its
// sources and its names are kept aside untouched, and nothing of the simulated record is
// ever written. The one owner of that swap; it draws nothing.
#include <cstdint>
#include <string>

#include "platform/Window.h"

namespace shell {

// True while the simulated fair record is shown in place of the record in use. Every path
// that would write the record (a save, an import, the entry grid) asks this first.
bool SimulatedRecordInUse();

// What a refused save, entry or import tells the user while it is shown ("Draws cannot be
// entered or changed", "... cannot be imported"), and the message that tells it, over
// `owner`.
std::string SimulatedRecordRefusal(const std::string& what);
void TellSimulatedRecordRefusal(platform::Window& owner, const std::string& what);

// Shows the fair record of `draws` draws from `seed` in place of the record in use (the one
// in use is kept aside); the main window's caption and check mark follow. Nothing happens
// while it is already shown.
void UseSimulatedRecord(std::uint64_t seed, int draws);
// Returns to the record in use; nothing happens while it is shown already.
void UseRecordInUse();

// The seed the check item uses: the one the command line gave (--fair-record SEED), else
// one from the clock each time it is checked.
void SetSimulatedSeed(std::uint64_t seed);

// The main window's "Use a Simulated Fair Record" (state 0 only, where its menu shows).
void ToggleSimulatedRecord(platform::Window& self, const platform::Message& msg);

}  // namespace shell

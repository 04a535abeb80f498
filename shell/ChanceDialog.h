#pragma once
// "Is This Beyond Chance?" on the analysis screens, the Random Numbers Generator and the
// ticket screen: a modal dialog of that caption whose text says, for exactly what the screen
// shows now (its tested number, period, end or start draw, random set, ticket), whether that
// is beyond chance, with the test's figures, how often a fair draw gives as much, and the
// notes that go with it. The text is the report's for the same selection: the shell asks a
// source the program installs (the reports' own text), so the screen and `tallyra --report`
// can never say different things. The shell computes no figure of chance itself.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Resources.h"
#include "platform/Window.h"

namespace shell {

// What a screen shows, as the reports select it.
struct ChanceSelection {
    int screen = 0;  // the ScreenState of the screen asking
    int testedNumber = 0;
    int timePeriod = 0;
    int drawIndex = 0;  // the Frequency Chart's last draw, the Trend Graph's first
    std::array<std::uint8_t, 6> randomSet{};
    std::vector<int> ticket;  // the ticket screen's picks, ascending
};

// The text for a selection on the record in use (SharedState), or empty when there is none.
using ChanceTextSource = std::function<std::string(const ChanceSelection&)>;
void SetChanceTextSource(ChanceTextSource source);

// The selection of the open screen, from the shared state.
ChanceSelection SelectionOnScreen();
// The source's text for `selection`; empty without a source.
std::string ChanceTextOf(const ChanceSelection& selection);

// The dialog: the text in a read-only text of many lines, and "OK". A text that holds a
// report's tables (`tables`: the ticket screen's, its reports whole) is shown in a fixed-pitch
// font, wider, so that their columns line up.
inline constexpr const char* kChanceCaption = "Is This Beyond Chance?";
platform::DialogResource ChanceDialogResource(const std::string& text, bool tables = false);

// Command IsThisBeyondChance: opens the dialog over the screen that received it.
void ShowChanceDialog(platform::Window& self, const platform::Message& msg);
// Command ShowFairRange: the chart's fair range on or off.
void ToggleFairRange(platform::Window& self, const platform::Message& msg);

}  // namespace shell

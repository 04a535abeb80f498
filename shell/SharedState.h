#pragma once
// The shared state of the running program, in one place with one owner: the draw history,
// ScreenState, the shared selections, the random set and the texts the date panel leaves.
// Handlers and paints read and change it directly; it draws nothing and knows no window.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "history/DrawHistory.h"
#include "history/DrawRecord.h"

namespace shell {

struct SharedState {
    history::DrawHistory History;
    // Where each draw of DrawArchive comes from (one per draw; empty when not known), and
    // what the record in use is called in the main window's caption ("built-in record", a
    // file's name; empty: the caption names no record).
    std::vector<history::DrawSource> DrawSources;
    std::string RecordName;
    // What the reports call the record in use: "the built-in record", a file's path.
    std::string ReportName;

    int ScreenState = 0;
    int TestedNumber = 0;
    int TimePeriod = 0;
    int DrawCursor = 0;
    int CursorLimit = 0;
    int EntryRow = 0;

    std::array<std::uint8_t, 6> RandomSet{};  // slots 0..5
    std::string SelectedDateText;
    std::string SelectedDrawCountText;

    int ClickX = 0;  // the last left-button click taken by Patterns or the entry grid
    int ClickY = 0;
    std::array<std::uint8_t, 7> EntryNumbers{};  // slots 1..6; index 0 unused
    std::vector<int> Ticket;  // the ticket screen's picks, ascending: at most six of 1..47
};

SharedState& State();
// Starts a fresh state holding `history` (start-up and tests).
void ResetState(history::DrawHistory history);
// Sets the source of draw `drawIndex`, which may be the draw after the last (an append),
// when the sources are known; nothing otherwise.
void MarkDrawSource(int drawIndex, history::DrawSource source);
// True when the sources are known and draw `drawIndex` is a reconstructed one.
bool IsReconstructedDraw(int drawIndex);

}  // namespace shell

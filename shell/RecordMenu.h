#pragma once
// The main window's Record menu: another record file opened (or the data folder's record
// again), a results file imported (as a dropped one is), the record exported, the last save
// taken back, the open screen printed, and the records in use lately. Each item asks for its
// file in the desktop's own chooser and tells a failure in the program's message box; the
// files themselves are the program's business (RecordCommands), and a record that became the
// one in use goes into the stores here. The items act only while no screen is open, as the
// main window's other items do.
#include "platform/Window.h"

namespace shell {

void OpenRecordItem(platform::Window& self, const platform::Message& msg);
void UseDataFolderRecordItem(platform::Window& self, const platform::Message& msg);
void ImportResultsFileItem(platform::Window& self, const platform::Message& msg);
void ExportRecordItem(platform::Window& self, const platform::Message& msg);
void UndoLastSaveItem(platform::Window& self, const platform::Message& msg);
void RecentRecordItem(platform::Window& self, const platform::Message& msg);
// "Print...": the window it is chosen in, through the print dialog (as Ctrl+P).
void PrintItem(platform::Window& self, const platform::Message& msg);

// Sets the menu from the record in use: the recent records' items (their paths, the unused
// ones hidden), and "Use the Data Folder's Record" greyed when it would change nothing.
void RefreshRecordMenu(platform::Window& main);

}  // namespace shell

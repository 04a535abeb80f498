#pragma once
// A results file dropped on the main window: the import's summary in a dialog with "Import"
// and "Cancel" (Cancel the default, so Return or Escape changes nothing); "Import" has the
// record store save the merged record, and the stores follow it at once, so every screen
// opened afterwards shows it (TotalDraws, the cursor limits, the skip counts). A file that
// is refused, or holds nothing new, is shown with the reason and changes nothing. Reading
// and saving files is the record store's business; this only asks and shows.
#include <string>

#include "platform/Window.h"

namespace shell {

// The dialog's resource name and its buttons.
inline constexpr const char* kImportDialogName = "IMPORT_RESULTS";
inline constexpr int kImportButton = 1;
inline constexpr int kCancelButton = 2;

// Offers the import of results file `path` in dialogs over `owner`, the main window; does
// nothing while a screen is open. True when the record in use was replaced by the merged one
// (the caller then names the saved record in its caption).
bool OfferImport(platform::Window& owner, const std::string& path);

}  // namespace shell

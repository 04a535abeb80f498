#pragma once
// The question asked before a published draw is given other numbers: a message box that
// names the draw, its date, the published numbers and the new ones, with "Replace" and
// "Cancel", Cancel the default (Return and Escape keep the published draw). In a --script
// run it is a dialog like the help dialogs: `button 1` replaces, `button 2` cancels. It
// knows nothing of where the record is kept.
#include <string>

#include "history/Draw.h"
#include "platform/Resources.h"
#include "platform/Window.h"

namespace entry {

constexpr int kReplaceButton = 1;
constexpr int kCancelButton = 2;

// The dialog for draw `drawNumber` of `dateText`, now `published`, to become `replacement`.
platform::DialogResource ReplacePublishedDialog(int drawNumber, const std::string& dateText,
                                                const history::Draw& published,
                                                const history::Draw& replacement);

// Asks over `parent`; true only when the user chose "Replace".
bool ConfirmReplacePublished(platform::Window& parent, int drawNumber, const std::string& dateText,
                             const history::Draw& published, const history::Draw& replacement);

}  // namespace entry

#pragma once
// The keyboard's way to the picks the mouse makes on a screen's picture: a cursor over the
// numbers 1..47 that the arrow keys move and Return, Enter or Space picks, as a click on the
// number would. The screens keep the cursor and turn a pick into their own click; this file
// only knows which number a key moves the cursor to. The cursor keys of the date-selection
// screens are here too, as the buttons and menu items they stand for.
#include "platform/Window.h"

namespace shell {

// Return, Enter and Space: pick the number under the cursor.
bool IsPickKey(int key);

// The numbers in a row or a column (the Conjunction Analyzer's columns, the Patterns rows):
// Left and Up go back one, Right and Down ahead one, Home to 1, End to 47; the ends stop the
// cursor. 0 for a key that does not move it.
int StepAlongLine(int number, int key);

// The data-entry grid, seven columns of seven with number 7j + i + 1 in column j, row i (the
// last column holds 43..47): Up and Down move within the column, Left and Right to the
// neighbouring column in the same row, Home and End to 1 and 47; a move off the grid or onto
// one of its two empty cells leaves the cursor where it is. 0 for a key that does not move it.
int StepOnGrid(int number, int key);

// WM_KEYDOWN on a date-selection screen (states 5, 7, 8), from its picture or any of its
// buttons: Left and Right "1 Draw Back" and "1 Draw Ahead", Up and Down "8 Draws Back" and
// "8 Draws Ahead", Home and End "First Entered Draw" and "Last Entered Draw" where the screen
// has the button, Page Up and Page Down "Go Back" and "Go Forward" "100 Draws" where it has
// the menu item and the item is enabled. The key does exactly what its button or item does.
void DateSelectionKey(platform::Window& self, const platform::Message& msg);

}  // namespace shell

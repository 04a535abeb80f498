#include "analyses/RandomNumbersGenerator.h"

#include <algorithm>
#include <array>
#include <vector>

#include "figures/RandomSetFigures.h"
#include "history/NumbersText.h"
#include "shell/Colors.h"
#include "shell/DrawingHelpers.h"
#include "shell/ScreenDrawing.h"
#include "shell/ScreenFrame.h"
#include "shell/ScreenIds.h"
#include "shell/ScreenTable.h"
#include "shell/SharedState.h"

namespace analyses {

namespace {

using namespace shell::drawing;
using platform::COLORREF;

constexpr std::array<shell::ButtonSpec, 2> kButtons{{
    {shell::child::GenerateRandomNumbers, "Generate New Random Numbers", 7, 386, 410, 50},
    {shell::child::Exit, "Exit", 417, 386, 215, 50},
}};

struct BoxColors {
    COLORREF outline;
    COLORREF digits;
};
// By position in ascending order, upper left to lower right.
constexpr std::array<BoxColors, 6> kBoxColors{{
    {color::Yellow, color::Blue},
    {color::Green, color::Orange},
    {color::Cyan, color::Magenta},
    {color::Magenta, color::Yellow},
    {color::Red, color::Green},
    {color::Blue, color::Red},
}};
constexpr int kBoxPenWidth = 5;

// One number's box and the blocks of its digits, by position in the sorted set.
struct NumberBox {
    figures::BoxRect box;
    std::vector<figures::Block> blocks;
};
using NumberBoxes = std::array<NumberBox, kBoxColors.size()>;

NumberBoxes BoxesFor(const figures::RandomNumbers& set) {
    NumberBoxes boxes;
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        const int position = static_cast<int>(k);
        boxes[k] = {figures::RandomBox(position), figures::NumberBlocks(position, set[k])};
    }
    return boxes;
}

// The box outlined and wiped, then each block filled in the digit colour. A block is a run of
// one-pixel vertical lines of the digit pen, each from the block's top down to its bottom,
// end point left out: exactly the pixels of its rectangle, so it is filled as one, by rows,
// rather than drawn a column at a time.
void DrawNumberBox(HDC dc, const NumberBox& number, const BoxColors& colors) {
    const figures::BoxRect& box = number.box;
    shell::DrawFilledBox(dc, box.left, box.top, box.right, box.bottom, kBoxPenWidth,
                         colors.outline);
    const platform::HBRUSH digits = platform::CreateSolidBrush(colors.digits);
    for (const figures::Block& block : number.blocks) {
        platform::FillRect(dc, {block.firstX, block.top, block.lastX + 1, block.bottom}, digits);
    }
    platform::DeleteObject(digits);
}

}  // namespace

RandomNumbersGenerator::RandomNumbersGenerator(platform::Window* parent, std::string caption)
    : AnalyzerWindow(parent, std::move(caption)) {
    OpenScreen(shell::screen::RandomGenerator, kButtons);
}

void RandomNumbersGenerator::Paint(HDC dc, bool, const platform::Rect&) {
    figures::RandomNumbers& set = shell::State().RandomSet;
    figures::SortRandomSet(set);
    const NumberBoxes boxes = BoxesFor(set);

    shell::DrawClientOutline(dc, color::Magenta);
    for (std::size_t k = 0; k < boxes.size(); ++k)
        DrawNumberBox(dc, boxes[k], kBoxColors[k]);
}

std::string RandomNumbersGenerator::Description() {
    const shell::SharedState& s = shell::State();
    history::Draw set{};
    std::copy(s.RandomSet.begin(), s.RandomSet.end(), set.begin());
    return "Random numbers: " + history::NumbersText(set) + ".";
}

}  // namespace analyses

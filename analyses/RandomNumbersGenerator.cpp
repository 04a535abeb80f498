#include "analyses/RandomNumbersGenerator.h"

#include <array>

#include "analyses/figures/RandomSetFigures.h"
#include "shell/Colors.h"
#include "shell/DrawingHelpers.h"
#include "shell/ScreenIds.h"
#include "shell/ScreenTable.h"
#include "shell/SharedState.h"

namespace analyses {

namespace {

using namespace platform;
namespace color = shell::color;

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

}  // namespace

RandomNumbersGenerator::RandomNumbersGenerator(platform::Window* parent, std::string caption)
    : AnalyzerWindow(parent, std::move(caption)) {
    OpenScreen(shell::screen::RandomGenerator, kButtons);
}

void RandomNumbersGenerator::Paint(HDC dc, bool, const Rect&) {
    DrawSet(dc);
}

void RandomNumbersGenerator::DrawSet(HDC dc) {
    shell::DrawFrame(dc, 1, 1, 636, 438, 3, color::Magenta);
    figures::RandomNumbers& set = shell::State().RandomSet;
    figures::SortRandomSet(set);
    for (int k = 0; k < static_cast<int>(set.size()); ++k) {
        const BoxColors colors = kBoxColors[static_cast<std::size_t>(k)];
        HPEN digitPen = CreatePen(PS_SOLID, 1, colors.digits);
        HGDIOBJ oldPen = SelectObject(dc, digitPen);
        const figures::BoxRect box = figures::RandomBox(k);
        shell::DrawFilledBox(dc, box.left, box.top, box.right, box.bottom, kBoxPenWidth,
                             colors.outline);
        for (const figures::Block& block :
             figures::NumberBlocks(k, set[static_cast<std::size_t>(k)])) {
            for (int x = block.firstX; x <= block.lastX; ++x) {
                MoveTo(dc, x, block.top);
                LineTo(dc, x, block.bottom);
            }
        }
        SelectObject(dc, oldPen);
        DeleteObject(digitPen);
    }
}

}  // namespace analyses

#pragma once
// A started program for the archive screens' tests, with the built-in record or a record of
// another length, and pixel checks that compare a screen's surface with the text or colour
// the screen should have drawn there.
#include <string>
#include <string_view>
#include <vector>

#include "SurfaceChecks.h"
#include "history/NumberedDraws.h"
#include "platform/Gdi.h"
#include "shell/ShellFixture.h"

class ArchiveScreens : public ShellFixture {
  protected:
    // Starts the program again holding draws 1..count of a generated record.
    void StartWithDraws(int count) {
        App().Reset();
        main_ = shell::StartUp(history::DrawHistory(history::testing::NumberedRecord(count)));
        Settle();
    }

    static const platform::Surface& Shown() { return Active()->ClientSurface(); }

    // Whether the active screen shows `text` as TextOut draws it at (x, y) in `color` on the
    // light grey background: every pixel of its text cells.
    static ::testing::AssertionResult ShowsText(int x, int y, std::string_view text,
                                                platform::COLORREF color) {
        return surface_checks::ShowsText(Shown(), x, y, std::string(text), color);
    }

    static int Count(platform::COLORREF color, const platform::Rect& area) {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x)
                count += Shown().Pixel(x, y) == color ? 1 : 0;
        }
        return count;
    }

    // The screens' colours, under the short names these tests use.
    static constexpr platform::COLORREF kGrey = platform::color::LightGrey;
    static constexpr platform::COLORREF kRed = platform::color::Red;
    static constexpr platform::COLORREF kBlue = platform::color::Blue;
    static constexpr platform::COLORREF kNavy = platform::color::Navy;
    static constexpr platform::COLORREF kYellow = platform::color::Yellow;
    static constexpr platform::COLORREF kPurple = platform::color::Purple;
    static constexpr platform::COLORREF kBlack = platform::color::Black;
};

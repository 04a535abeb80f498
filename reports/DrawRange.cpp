/*
 * Chooses the span of draws a report covers and puts it into words. The end is settled first, then
 * the period is counted back from it, so a period is measured against the draws up to that end and
 * not the whole record.
 */
#include "reports/DrawRange.h"

#include "history/DrawHistory.h"
#include "history/DrawsText.h"
#include "reports/DrawSelection.h"
#include "reports/KindReports.h"

namespace reports {

base::Result<DrawRange> SelectDrawRange(int totalDraws, int period, const std::string& to) {
    DrawRange range{0, totalDraws - 1};
    if (!to.empty()) {
        const base::Result<int> last = DrawIndexOf(to, totalDraws);
        if (!last) {
            return base::Fail("--to: " + last.error());
        }
        range.last = *last;
    }
    // Other periods keep the start at the first draw.
    if (period >= 1 && period < kEveryDraw) {
        const int length = history::PeriodLength[static_cast<std::size_t>(period)];
        // An end at draw 100 leaves 100 draws, too few for a period of 208.
        if (range.Count() < length) {
            return base::Fail("--period " + std::to_string(period) + " takes " +
                              history::DrawsText(length) + ", and the record holds only " +
                              history::DrawsText(range.Count()) + " up to draw " +
                              std::to_string(range.last + 1));
        }
        // Both ends are included, hence the + 1: 624 - 208 + 1 = 417, which is draw 418.
        range.first = range.last - length + 1;
    }
    return range;
}

std::string DrawRangeText(const DrawRange& range, int period) {
    const std::string span =
        DrawSpanText(range.first, range.last) + " (" + history::DrawsText(range.Count()) + ")";
    return period >= 1 && period < kEveryDraw ? PeriodInWords(period) + ": " + span : span;
}

}  // namespace reports

#pragma once
// FactCheck recomputes, from a finished record and the way the screens compute them, every
// figure published about the built-in history and lists each one that does not come out as
// published. It is independent of the search's penalty and changes nothing.
#include <string>
#include <vector>

#include "PublishedFacts.h"

namespace reconstruct {

class FactCheck {
  public:
    explicit FactCheck(const Record& record);

    const std::vector<std::string>& Failures() const { return failures_; }
    int Checked() const { return checked_; }

  private:
    void Expect(bool holds, const std::string& what);
    const Numbers& Row(int row) const { return record_[IndexOfRow(row)]; }
    bool RowHas(int row, int n) const;
    bool DrawHas(int index, int n) const;

    void CheckShape();
    void CheckPublishedDraws();
    void CheckTotals();
    void CheckFrequencyAnalyzer();
    void CheckRegression();
    void CheckConjunction();
    void CheckOverdue();
    void CheckPatterns();
    void CheckSkippingHabit();
    void CheckFrequencyChart();
    void CheckTrendGraph();

    const Record& record_;
    std::vector<std::string> failures_;
    int checked_ = 0;
};

}  // namespace reconstruct

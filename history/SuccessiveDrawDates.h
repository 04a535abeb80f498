#pragma once
// The ISO dates ("1991-01-12") of draw indexes 0, 1, 2, ... in turn, each found from the one
// before (a Saturday draw is followed four days on, a Wednesday draw three), for walking a
// whole record without working out every date afresh. It gives IsoDate(DateOfDraw(i)) for
// every index i; DateOfDraw remains the way to any one date on its own.
#include <array>
#include <string_view>

namespace history {

class SuccessiveDrawDates {
  public:
    SuccessiveDrawDates();  // at draw index 0, Saturday January 12, 1991

    int Index() const { return index_; }
    std::string_view IsoText() const { return {text_.data(), length_}; }
    // Moves on to the next draw index.
    void Next();

  private:
    void WriteText();

    int index_ = 0;
    int year_;
    int month_;
    int day_;
    int yearWritten_ = 0;  // the year text_ holds
    std::array<char, 24> text_{};
    std::size_t length_ = 0;
};

}  // namespace history

#pragma once
// The figures a screen keeps between its paints: made again only when the record (its
// revision) or the selection they are made from (a number, or a pair of them) has changed, so a
// repaint of an unchanged screen draws without counting again. It knows nothing of what the
// figures are or of drawing.
#include <cstdint>
#include <utility>

#include "history/DrawHistory.h"

namespace shell {

template <typename Figures, typename Selection = int>
class KeptFigures {
  public:
    // The figures of `history` and `selection`, from `make()` when they are not those kept.
    template <typename Make>
    const Figures& Of(const history::DrawHistory& history, const Selection& selection,
                      Make&& make) {
        if (revision_ != history.Revision() || selection_ != selection) {
            figures_ = std::forward<Make>(make)();
            revision_ = history.Revision();
            selection_ = selection;
        }
        return figures_;
    }

  private:
    Figures figures_{};
    std::uint64_t revision_ = 0;  // no history has revision 0: none kept yet
    Selection selection_{};
};

}  // namespace shell

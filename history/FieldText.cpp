#include "history/FieldText.h"

#include "base/TextExcerpt.h"

namespace history {

namespace {

constexpr std::size_t kQuotedExcerptLength = 40;

}  // namespace

std::string QuotedExcerpt(std::string_view text) {
    return '"' + base::Excerpt(text, kQuotedExcerptLength) + '"';
}

}  // namespace history

#pragma once

#include <string_view>

namespace qm {

// The number a stock field or cell stands for. The windows write grouped numbers
// themselves ("6,000.0" for a six-metre bar); such a text counts as its whole value,
// so a second calculation reads what the first one showed. Any other text is read by
// the leading-number rule, an empty one as 0.
double shownNumber(std::string_view text);

} // namespace qm

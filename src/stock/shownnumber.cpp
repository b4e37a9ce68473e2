#include "stock/shownnumber.h"

#include "common/numberformat.h"

#include <algorithm>
#include <string>

namespace qm {

double shownNumber(std::string_view text) {
    if (!isNumericText(text))
        return leadingNumber(text);
    std::string plain(text);
    plain.erase(std::remove(plain.begin(), plain.end(), ','), plain.end());
    return leadingNumber(plain);
}

} // namespace qm

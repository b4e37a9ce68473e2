// Feeds arbitrary bytes to the evaluator. Whatever the text, the result must be a
// finite number, 0 whenever an error is reported, and an error must come with its
// message.
#include "common/evaluator.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check(bool holds) {
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    bool failed = false;
    std::string message = "stale";
    const double value = qm::Evaluate(text, failed, message);
    check(std::isfinite(value));
    check(!failed || value == 0.0);
    check(failed == !message.empty());

    // Compared with nothing: "rnd" may give another number on the second call.
    check(std::isfinite(qm::Evaluate(text)));
    return 0;
}

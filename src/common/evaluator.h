#pragma once

#include "common/lengthunit.h"

#include <string>
#include <string_view>

namespace qm {

// Evaluates a field entry such as "2+1/8" or "sqr(2)/2" with the operators and
// one-argument functions of a classic BASIC. Invalid text, and arithmetic that
// has no finite answer, give 0; the two-output form says why. The result is never
// NaN or infinite. Only the sequence behind "rnd" lives on between calls, unguarded:
// evaluate on one thread.
double Evaluate(std::string_view text);
double Evaluate(std::string_view text, bool& errFlag, std::string& errMsg);

// Why an entry has no value: it is no expression at all (bad syntax, an unknown
// function), or its arithmetic has no finite answer (division by zero, a domain
// error, overflow).
enum class EntryFault { None, NotAnExpression, NoAnswer };

struct Evaluation {
    double value = 0; // 0 unless fault is None
    EntryFault fault = EntryFault::None;
    std::string message; // the first error, as the two-output Evaluate gives it
    std::string reason;  // the same in plain words for the user ("unknown word 'x'")
};

// Evaluate, saying what kind of fault an entry has, for a field holding a number in
// `unit` (the one-output and two-output Evaluate take no units).
Evaluation evaluateEntry(std::string_view text, LengthUnit unit = LengthUnit::None);

// Rounds to a 32-bit integer, halves to even, as the bitwise and integer operators
// convert their operands. False when the value lies outside the 32-bit range.
bool toInt32(double value, int& result);

} // namespace qm

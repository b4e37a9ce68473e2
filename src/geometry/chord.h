#pragma once

#include "common/numberformat.h"

#include "common/lengthunit.h"
#include "common/reply.h"
#include "common/report.h"

#include <string>
#include <string_view>

namespace qm {

// The texts the chord window's fields hold.
struct ChordFields {
    std::string radius;
    std::string length;
    std::string height;
    std::string angle;
};

// The texts a solved chord shows: every field formatted, and the centre-to-chord
// distance.
struct ChordTexts {
    std::string radius;
    std::string length;
    std::string height;
    std::string angle;
    std::string arcLength;
    std::string centreToChord;
};

// `failed` means the entries make no chord (a root of a negative number, a division
// by zero, a value beyond range): the window says so and clears itself.
struct ChordSolution : ChordTexts {
    bool failed = false;
};

// Whether a field handler ran the calculation, and what it gave.
struct ChordOutcome {
    bool ran = false;
    ChordSolution solution;
};

// The radius field once left: a text ending in "D" is a diameter and becomes half its
// leading number under kLengthPattern; anything else is evaluated.
std::string chordRadiusText(std::string_view text, LengthUnit unit = LengthUnit::Inch);

// The calculation from the radius and the first of length, height or angle that
// applies, or from length and height together. Radius, length and height are lengths in
// `unit`, the angle in degrees.
ChordSolution solveChord(const ChordFields& fields, LengthUnit unit = LengthUnit::Inch);

// Leaving the length field solves once radius and length are both given.
ChordOutcome solveAfterLength(const ChordFields& fields, LengthUnit unit = LengthUnit::Inch);

// Leaving the height field tries radius and height, then radius and length, then
// length and height, each on the fields as the previous run left them.
ChordOutcome solveAfterHeight(const ChordFields& fields, LengthUnit unit = LengthUnit::Inch);

// Leaving the angle field asks for a radius first when there is none.
bool chordNeedsRadius(const ChordFields& fields, LengthUnit unit = LengthUnit::Inch);

// The printed solution, from the texts as the window holds them.
Report chordReport(const ChordTexts& texts);

// The chord calculator behind its window: it takes the field texts with each act and
// answers with what the window shows. It keeps the centre-to-chord distance of the last
// solution, which the report prints and which Clear leaves standing.
class ChordCalculator {
public:
    enum class Field { Radius, Length, Height, Angle, ArcLength };

    // `unit`: the unit the lengths are in, the one the user works in.
    explicit ChordCalculator(LengthUnit unit = LengthUnit::Inch) : unit_(unit) {}
    // The unit the user works in now, taken on a Clear.
    void useUnit(LengthUnit unit) { unit_ = unit; }

    // A field was left: its leave rule, and the calculation that leaving it starts.
    // Leaving the angle asks for a radius when there is none; its calculation follows
    // as an act of its own (calculate), so that it can raise a message of its own.
    Reply leave(Field field, const ChordFields& texts);
    // Solves from the fields as they stand, or says they make no chord and clears.
    Reply calculate(const ChordFields& texts);
    Reply clear();

    Report report(const ChordFields& texts, std::string_view arcLength) const;

private:
    Reply show(const ChordOutcome& outcome);

    LengthUnit unit_;
    std::string centreToChord_;
};

} // namespace qm

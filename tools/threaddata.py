#!/usr/bin/env python3
"""Writes data/ThreadData.Dat: the limits of size of Unified class 2A/2B threads.

One record per thread, 13 quoted fields, CR LF after each:
  designation, basic major diameter, threads per inch,
  2A major max, 2A major min, 2A pitch max, 2A pitch min, 2A minor max (UNR),
  2B major min, 2B pitch min, 2B pitch max, 2B minor min, 2B minor max.

The limits come from the allowance and tolerance formulas of the Unified inch
screw thread standard (ASME B1.1), with the length of engagement taken as the
basic major diameter, as in its tables of standard series. Each value is worked
out unrounded and rounded once, to four decimals, at the end.

Run from anywhere: python3 tools/threaddata.py [output path]
"""

import math
import sys
from decimal import ROUND_HALF_UP, Decimal
from fractions import Fraction
from pathlib import Path

# Coarse (UNC), fine (UNF) and extra-fine (UNEF) series from #0 to 1 1/2 inch.
# Numbered sizes carry a "#" here only; the file names them without it ("4-40"),
# as the search asks for them.
UNC = ["#1-64", "#2-56", "#3-48", "#4-40", "#5-40", "#6-32", "#8-32", "#10-24", "#12-24",
       "1/4-20", "5/16-18", "3/8-16", "7/16-14", "1/2-13", "9/16-12", "5/8-11",
       "3/4-10", "7/8-9", "1-8", "1 1/8-7", "1 1/4-7", "1 3/8-6", "1 1/2-6"]
UNF = ["#0-80", "#1-72", "#2-64", "#3-56", "#4-48", "#5-44", "#6-40", "#8-36", "#10-32",
       "#12-28", "1/4-28", "5/16-24", "3/8-24", "7/16-20", "1/2-20", "9/16-18",
       "5/8-18", "3/4-16", "7/8-14", "1-12", "1 1/8-12", "1 1/4-12", "1 3/8-12",
       "1 1/2-12"]
UNEF = ["#12-32", "1/4-32", "5/16-32", "3/8-32", "7/16-28", "1/2-28", "9/16-24",
        "5/8-24", "11/16-24", "3/4-20", "13/16-20", "7/8-20", "15/16-20", "1-20",
        "1 1/16-18", "1 1/8-18", "1 3/16-18", "1 1/4-18", "1 5/16-18", "1 3/8-18",
        "1 7/16-18", "1 1/2-18"]


def major_diameter(size):
    """The basic major diameter of "#10", "1/4", "1" or "1 1/16"."""
    if size.startswith("#"):
        return 0.060 + 0.013 * int(size[1:])
    return float(sum(Fraction(part) for part in size.split()))


def split_designation(designation):
    size, tpi = designation.rsplit("-", 1)
    return major_diameter(size), int(tpi)


def minor_tolerance_2b(d, p):
    """Tolerance of the internal minor diameter, classes 1B and 2B."""
    if d >= 0.25:
        return 0.25 * p - 0.4 * p * p
    tolerance = 0.05 * p ** (2 / 3) + 0.03 * p / d - 0.002
    return min(max(tolerance, 0.120 * p), 0.394 * p)


def limits(d, tpi):
    """The twelve limits of size of a 2A/2B thread, unrounded, in record order."""
    p = 1 / tpi
    # The tables carry the class 2A pitch tolerance to six decimals before the
    # allowance and the 2B tolerance are taken from it (1/4-20 gives 0.0049 for 2B).
    pitch_tolerance_2a = round(
        0.0015 * d ** (1 / 3) + 0.0015 * math.sqrt(d) + 0.015 * p ** (2 / 3), 6)
    allowance = round4(0.300 * pitch_tolerance_2a)
    td2_2a = round4(pitch_tolerance_2a)
    td2_2b = round4(1.300 * pitch_tolerance_2a)
    td_major = round4(0.060 * p ** (2 / 3))
    basic_pitch = d - 0.649519053 * p
    basic_minor = d - 1.082531755 * p
    return [
        d,
        tpi,
        d - allowance,
        d - allowance - td_major,
        basic_pitch - allowance,
        basic_pitch - allowance - td2_2a,
        d - allowance - 1.226869322 * p,
        d,
        basic_pitch,
        basic_pitch + td2_2b,
        basic_minor,
        basic_minor + minor_tolerance_2b(d, p),
    ]


def round4(value):
    return float(Decimal(repr(value)).quantize(Decimal("0.0001"), rounding=ROUND_HALF_UP))


def record(designation):
    d, tpi = split_designation(designation)
    values = limits(d, tpi)
    texts = [designation.lstrip("#"), f"{round4(values[0]):.4f}", str(tpi)]
    texts += [f"{round4(v):.4f}" for v in values[2:]]
    return texts


# Rows of the published tables of limits of size, to check the formulas against:
# designation, then (record field, value, decimals the table gives).
PUBLISHED = {
    "#0-80": [(3, 0.0595, 4), (4, 0.0563, 4), (5, 0.0514, 4), (6, 0.0496, 4),
             (9, 0.0519, 4), (10, 0.0542, 4), (11, 0.0465, 4), (12, 0.0514, 4)],
    "#4-40": [(11, 0.0849, 4), (12, 0.0939, 4)],
    "#6-32": [(3, 0.1372, 4), (4, 0.1312, 4), (5, 0.1169, 4), (6, 0.1141, 4),
             (9, 0.1177, 4), (10, 0.1214, 4), (11, 0.104, 3), (12, 0.114, 3)],
    "#8-32": [(11, 0.130, 3), (12, 0.139, 3)],
    "#10-24": [(3, 0.1890, 4), (4, 0.1818, 4), (5, 0.1619, 4), (6, 0.1586, 4),
              (7, 0.1379, 4), (9, 0.1629, 4), (10, 0.1672, 4)],
    "#10-32": [(6, 0.1658, 4), (9, 0.1697, 4), (11, 0.156, 3), (12, 0.164, 3)],
    "1/4-20": [(3, 0.2489, 4), (4, 0.2408, 4), (5, 0.2164, 4), (6, 0.2127, 4),
               (7, 0.1876, 4), (8, 0.2500, 4), (9, 0.2175, 4), (10, 0.2224, 4),
               (11, 0.196, 3), (12, 0.207, 3)],
    "1/4-28": [(3, 0.2490, 4), (4, 0.2425, 4), (5, 0.2258, 4), (6, 0.2225, 4),
               (7, 0.2052, 4), (9, 0.2268, 4), (10, 0.2311, 4), (11, 0.211, 3),
               (12, 0.220, 3)],
    "3/8-16": [(3, 0.3737, 4), (4, 0.3643, 4), (5, 0.3331, 4), (6, 0.3287, 4),
               (7, 0.2970, 4), (9, 0.3344, 4), (10, 0.3401, 4), (11, 0.307, 3),
               (12, 0.321, 3)],
    "1/2-13": [(3, 0.4985, 4), (4, 0.4876, 4), (5, 0.4485, 4), (6, 0.4435, 4),
               (7, 0.4041, 4), (9, 0.4500, 4), (10, 0.4565, 4), (11, 0.417, 3),
               (12, 0.434, 3)],
    "1/2-20": [(11, 0.446, 3), (12, 0.457, 3)],
    "1-8": [(3, 0.9980, 4), (4, 0.9830, 4), (5, 0.9168, 4), (6, 0.9100, 4),
            (9, 0.9188, 4), (10, 0.9276, 4), (11, 0.865, 3), (12, 0.890, 3)],
    "1 1/2-12": [(11, 1.410, 3), (12, 1.428, 3)],
}


def check_published():
    for designation, rows in PUBLISHED.items():
        d, tpi = split_designation(designation)
        values = [None] + limits(d, tpi)
        for field, published, decimals in rows:
            shown = float(Decimal(repr(values[field])).quantize(
                Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP))
            if abs(shown - published) > 1e-9:
                sys.exit(f"{designation} field {field}: {shown} against the table's {published}")


def main():
    check_published()
    designations = sorted(UNC + UNF + UNEF, key=lambda s: split_designation(s))
    if len(set(designations)) != len(designations):
        sys.exit("a designation is listed twice")
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else \
        Path(__file__).resolve().parent.parent / "data" / "ThreadData.Dat"
    lines = [",".join(f'"{field}"' for field in record(d)) for d in designations]
    out.write_bytes(("\r\n".join(lines) + "\r\n").encode("ascii"))
    print(f"{out}: {len(lines)} records")


if __name__ == "__main__":
    main()

#pragma once

namespace Report {

// All report lengths are points (1/72 inch); this turns millimetres into points.
constexpr double MM_TO_POINTS = 72.0 / 25.4;

} // namespace Report

namespace Report {

// The A4 default of the paged outputs, in points (as they have always stored it, a hair
// above the exact 210 x 297 mm).
constexpr double A4_OUTPUT_WIDTH = 595.2755994913236;
constexpr double A4_OUTPUT_HEIGHT = 841.8897764234434;

} // namespace Report

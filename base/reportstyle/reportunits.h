#pragma once

namespace Report {

// All report lengths are points (1/72 inch); this turns millimetres into points.
constexpr double MM_TO_POINTS = 72.0 / 25.4;

} // namespace Report

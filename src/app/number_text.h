#pragma once

#include <QString>

namespace NumberText {
// The shortest text that reads back as the same double, always with a
// decimal point or exponent (1.0, 0.5, 1e+21), as the stored settings and
// service records expect.
QString realText(double value);
}

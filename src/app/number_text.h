#pragma once

#include <QString>

// Locale-independent texts of real numbers. Qt sets the C locale from the
// environment on Unix, so printf-style formatting is avoided here.
namespace NumberText {

// The shortest text that reads back as the same double, laid out as the
// stored settings and service records expect (JsonEncoder::formatReal):
// fixed notation with a decimal point from 1e-6 up to below 1e21 (1.0, 0.5,
// 0.000001), exponent form outside it (1e-7, 1.5e+21); "NaN", "Infinity" and
// "-Infinity" for the rest.
QString realText(double value);

// The shortest text that reads back as the same double, always in fixed
// notation (never an exponent), with at least one decimal ("3.0", "0.0000001").
QString shortestFixed(double value);

// The value rounded to exactly `decimals` decimals, in fixed notation.
QString fixed(double value, int decimals);

// Exactly n decimals, extra digits cut, not rounded ("1.23456789", 4 ->
// "1.2345"); "--" when it is not finite. n = 0 gives the integer part
// alone: a dangling point would read as a cut number.
QString formatNum(int decimals, double value);
// Drops trailing zeros of the fraction and keeps at least one decimal
// ("1.500" -> "1.5", "2.000" -> "2.0"); a text without "." is unchanged.
QString formatNumDetail(const QString &text);
// What a screen shows where there is no value.
inline QString noValueText() { return QStringLiteral("--"); }

// Reads a text written by the functions above; false when it is not a number.
bool parse(const QString &text, double *value);

}

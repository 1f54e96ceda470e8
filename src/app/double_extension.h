#pragma once

#include <QString>

// Texts of amounts and prices as the screens show them. Digits beyond the
// shown decimals are cut, never rounded up, so a balance is never overstated.
// A value that is not finite gives "--".
namespace DoubleExtension {

// Coins: four decimals cut ("12.3456"); below 0.0001 every significant
// decimal up to the 18th ("0.00005"); 0 gives "0.0000".
QString toAsset(double value);
// Fiat prices: as toAsset with two decimals; 0 gives "0.00".
QString toPrice(double value);
// Detail pages: rounded to 9 decimals, trailing zeros dropped down to four
// decimals ("1.5000", "1.123456789").
QString toAssetDetail(double value);

}

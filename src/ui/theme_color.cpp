/*
 * Maps colour keys to ARGB values per theme and answers lookups for the theme in effect. One list
 * of rows is turned, at first use, into a light and a dark hash that do not change afterwards. A
 * lookup by name is resolved to a key, the lookup by key asks Themes whether dark is installed,
 * and the hash of that side gives the colour. The change signal of Themes is passed on, so
 * bindings on `dark` wake with it. The contrast measure stands apart: it depends on the two
 * colours it is given, not on the theme.
 */
#include "ui/theme_color.h"

#include "ui/themes.h"

#include <QDebug>
#include <QMetaEnum>

#include <algorithm>
#include <cmath>

namespace {

// One row of the table. Both colours are written 0xAARRGGBB, so 0x80FFFFFF is white at 128/255,
// about half opacity, and a colour without transparency needs the leading FF.
struct Entry
{
    ColorsKey::Key key;
    QRgb light;
    QRgb dark;
};

// Every key with its light and dark ARGB colour. Where a key's name and its
// colours differ (an alpha part, a changed dark colour) the colours hold.
const Entry kEntries[] = {
    {ColorsKey::black,               0xFF000000, 0xFF000000},
    {ColorsKey::white,               0xFFFFFFFF, 0xFFFFFFFF},
    {ColorsKey::primary,             0xFF0C71F8, 0xFF00FD82},
    {ColorsKey::c_F0F5FE_151A26,     0xFFF0F5FE, 0xFF151A26},
    {ColorsKey::c_0C71F8_000000,     0xFF0C71F8, 0xFF000000},
    {ColorsKey::c_000000_00FD82,     0xFF000000, 0xFF00FD82},
    {ColorsKey::c_000000_101A25,     0xFF000000, 0xFF101A25},
    {ColorsKey::c_ECECEC_FFFFFF,     0xFFECECEC, 0xFFFFFFFF},
    {ColorsKey::c_ECECEC_40FFFFFF,   0xFFECECEC, 0x80FFFFFF},
    {ColorsKey::c_CCCCCC_60000000,   0xFFCCCCCC, 0x99000000},
    {ColorsKey::c_575C60_FFFFFF,     0xFF575C60, 0xFFFFFFFF},
    {ColorsKey::c_0C71F8_FA7437,     0xFF0C71F8, 0xFFFA7437},
    {ColorsKey::c_F7F7F7_1F2839,     0xFFF7F7F7, 0xFF1F2839},
    {ColorsKey::c_ECECEC_1F2839,     0xFFECECEC, 0xFF1F2839},
    {ColorsKey::c_ECECEC_101A25,     0xFFECECEC, 0xFF101A25},
    {ColorsKey::c_ECECEC_151A26,     0xFFECECEC, 0xFF151A26},
    {ColorsKey::c_F8F8F8_151A26,     0xFFF8F8F8, 0xFF151A26},
    {ColorsKey::c_FFFFFF_151A26,     0xFFFFFFFF, 0xFF151A26},
    {ColorsKey::c_FFFFFF_1F2839,     0xFFFFFFFF, 0xFF1F2839},
    {ColorsKey::c_F8F8F8_000000,     0xFFF8F8F8, 0xFF000000},
    {ColorsKey::c_F8F8F8_101A25,     0xFFF8F8F8, 0xFF101A25},
    {ColorsKey::c_0C71F8_151A26,     0xFF0C71F8, 0xFF151A26},
    {ColorsKey::c_0C71F8_5328FB,     0xFF0C71F8, 0xFF5328FB},
    {ColorsKey::c_AAAAAA_FFFFFF,     0xFFAAAAAA, 0xFFFFFFFF},
    {ColorsKey::c_AAAAAA_B3B7BA,     0xFFAAAAAA, 0xFFB3B7BA},
    {ColorsKey::c_AAAAAA_00FD82,     0xFFAAAAAA, 0xFF00FD82},
    {ColorsKey::c_ECECEC_00FD82,     0xFFECECEC, 0xFF00FD82},
    {ColorsKey::c_FF6C65_FF7E47,     0xFFFF6C65, 0xFFFF7E47},
    {ColorsKey::c_000000_FF7E47,     0xFF000000, 0xFFFF7E47},
    {ColorsKey::c_FFFFFF_00FD82,     0xFFFFFFFF, 0xFF00FD82},
    {ColorsKey::c_F37E78_FA7437,     0xFFF37E78, 0xFFFA7437},
    {ColorsKey::c_0C71F8_FFFFFF,     0xFF0C71F8, 0xFFFFFFFF},
    {ColorsKey::c_EDEDED_202939,     0xFFEDEDED, 0xFF202939},
    {ColorsKey::c_FFFFFF_202939,     0xFFFFFFFF, 0xFF202939},
    {ColorsKey::c_F8DADC_101A25,     0xFFF8DADC, 0xFF101A25},
    {ColorsKey::c_E0A21E_FF7E48,     0xFFE0A21E, 0xFFFF7E48},
    {ColorsKey::c_E3F0FD_5328FB,     0xFFE3F0FD, 0xFF5328FB},
    {ColorsKey::c_999999_00FD82,     0xFF999999, 0xFF00FD82},
    {ColorsKey::c_1DCA62_00FD82,     0xFF1DCA62, 0xFF00FD82},
    {ColorsKey::c_0C71F8_5229FB,     0xFF0C71F8, 0xFF5229FB},
    {ColorsKey::c_0C71F8_006DFF,     0xFF0C71F8, 0xFF006DFF},
    {ColorsKey::c_BDBDBE_000000,     0xFFBDBDBE, 0xFF000000},
    {ColorsKey::c_BDBDBE_00FD82,     0xFFBDBDBE, 0xFF00FD82},
    {ColorsKey::c_EEEFF3_000000,     0xFFEEEFF3, 0xFF000000},
    {ColorsKey::c_E3F0FD_00FD82,     0xFFE3F0FD, 0xFF00FD82},
    {ColorsKey::c_515356_020202,     0xFF515356, 0xFF00FD82},
    {ColorsKey::c_0C71F8_020202,     0xFF0C71F8, 0xFF020202},
    {ColorsKey::c_FFFFFF_020202,     0xFFFFFFFF, 0xFF020202},
    {ColorsKey::c_333333_FFFFFF,     0xFF333333, 0xFFFFFFFF},
    {ColorsKey::c_B3B3B3_999999,     0xFFB3B3B3, 0xFF999999},
    {ColorsKey::c_CCCCCC_999999,     0xFFCCCCCC, 0xFF999999},
    {ColorsKey::c_E86A3E_FA7437,     0xFFE86A3E, 0xFFFA7437},
    {ColorsKey::c_FFFFFF_000000,     0xFFFFFFFF, 0xFF000000},
    {ColorsKey::c_000000_FFFFFF,     0xFF000000, 0xFFFFFFFF},
    {ColorsKey::c_ECECEC_000000,     0xFFECECEC, 0xFF000000},
    {ColorsKey::c_AAAAAA_999999,     0xFFAAAAAA, 0xFF999999},
    {ColorsKey::c_FFFFFF_101A25,     0xFFFFFFFF, 0xFF101A25},
    {ColorsKey::c_EEEFF3_101A25,     0xFFEEEFF3, 0xFF101A25},
    {ColorsKey::c_E6E6E6_222222,     0xFFE6E6E6, 0xFF222222},
    {ColorsKey::c_333333_999999,     0xFF333333, 0xFF999999},
    {ColorsKey::mineInfoId,          0x33FFFFFF, 0xFF000000},
    {ColorsKey::c_FFFFFF_5328FB,     0xFFFFFFFF, 0xFF5328FB},
    {ColorsKey::c_E6E6E6_000000,     0xFFE6E6E6, 0xFF000000},
    {ColorsKey::c_3AD842_00FD82,     0xFF3AD842, 0xFF00FD82},
    {ColorsKey::c_0C71F8_00FD82,     0xFF0C71F8, 0xFF00FD82},
    {ColorsKey::c_575C60_40FFFFFF,   0xFF575C60, 0x80FFFFFF},
    {ColorsKey::c_0C71F8_40FFFFFF,   0xFF0C71F8, 0x80FFFFFF},
    {ColorsKey::c_999999_40FFFFFF,   0xFF999999, 0x80FFFFFF},
    {ColorsKey::c_666666_40FFFFFF,   0xFF666666, 0x80FFFFFF},
    {ColorsKey::c_999999_000000,     0xFF999999, 0xFF000000},
    {ColorsKey::c_686A70_FF6600,     0xFF686A70, 0xFFFF6600},
    {ColorsKey::c_000000_40FFFFFF,   0xFF000000, 0x80FFFFFF},
    {ColorsKey::chatLongMenuBg,      0xFF515356, 0xFF1F2839},
    {ColorsKey::c_AAAAAA_40FFFFFF,   0xFFAAAAAA, 0x80FFFFFF},
    {ColorsKey::c_B3E5FE_000000,     0xFFB3E5FE, 0xFF000000},
    {ColorsKey::c_F6F5FA_000000,     0xFFF6F5FA, 0xFF000000},
    {ColorsKey::c_17DB90_5229FB,     0xFF17DB90, 0xFF5229FB},
    {ColorsKey::c_7DCA2E_00BB09,     0xFF7DCA2E, 0xFF00BB09},
    {ColorsKey::c_F59F5F_A42FFF,     0xFFF59F5F, 0xFFA42FFF},
    {ColorsKey::c_FF6C65_FA7437,     0xFFFF6C65, 0xFFFA7437},
    {ColorsKey::c_CEE6FC_00FD82,     0xFFCEE6FC, 0xFF00FD82},
    {ColorsKey::c_E3F0FD_101A25,     0xFFE3F0FD, 0xFF101A25},
    {ColorsKey::c_F5F7FB_101A25,     0xFFF5F7FB, 0xFF101A25},
    {ColorsKey::c_575C60_000000,     0xFF575C60, 0xFF000000},
    {ColorsKey::c_CCCCCC_40FFFFFF,   0xFFCCCCCC, 0x80FFFFFF},
    {ColorsKey::c_000000_222222,     0xFF000000, 0xFF222222},
    {ColorsKey::c_0C71F8_26D4C2,     0xFF0C71F8, 0xFF26D4C2},
    {ColorsKey::c_F9BE67_5557F7,     0xFFF9BE67, 0xFF5557F7},
    {ColorsKey::c_F97CA1_005DF8,     0xFFF97CA1, 0xFF005DF8},
    {ColorsKey::c_63E998_7F46FF,     0xFF63E998, 0xFF7F46FF},
    {ColorsKey::c_7595FB_C755F7,     0xFF7595FB, 0xFFC755F7},
    {ColorsKey::c_575C60_70FFFFFF,   0xFF575C60, 0xB3FFFFFF},
    {ColorsKey::c_CCCCCC_101A25,     0x4DCCCCCC, 0xFF101A25},
    {ColorsKey::c_60000000_40FFFFFF, 0x99000000, 0x66FFFFFF},
    {ColorsKey::c_F0F5FE_000000,     0xFFF0F5FE, 0xFF000000},
    {ColorsKey::c_D7E1EF_000000,     0xFFD7E1EF, 0xFF000000},
    {ColorsKey::c_FF6C65_FFFFFF,     0xFFFF6C65, 0xFFFFFFFF},
    {ColorsKey::c_F0F5FE_101A25,     0xFFF0F5FE, 0xFF101A25},
    {ColorsKey::transparent,         0x00000000, 0x00000000},
    {ColorsKey::c_FFFFFF_1E1E2A,     0xFFFFFFFF, 0xFF1E1E2A},
    {ColorsKey::c_EEF5FF_4B3F8C,     0xFFEEF5FF, 0xFF4B3F8C},
    {ColorsKey::c_E6F0FF_1F2839,     0xFFE6F0FF, 0xFF1F2839},
    {ColorsKey::c_3D8EFF_3D8EFF,     0xFF3D8EFF, 0xFF3D8EFF},
    {ColorsKey::c_F5F7FA_101A25,     0xFFF5F7FA, 0xFF101A25},
    {ColorsKey::c_EEF0F3_1F2839,     0xFFEEF0F3, 0xFF1F2839},
    {ColorsKey::c_8A93A0_999999,     0xFF8A93A0, 0xFF999999},
    {ColorsKey::c_E3E7ED_1F2839,     0xFFE3E7ED, 0xFF1F2839},
    {ColorsKey::c_14000000_14000000, 0x14000000, 0x14000000},
    {ColorsKey::c_D9FFFFFF_D9FFFFFF, 0xD9FFFFFF, 0xD9FFFFFF},
    {ColorsKey::c_33FFFFFF_33FFFFFF, 0x33FFFFFF, 0x33FFFFFF},
    {ColorsKey::c_0F000000_0F000000, 0x0F000000, 0x0F000000},
    {ColorsKey::c_80016EFF_80016EFF, 0x80016EFF, 0x80016EFF},
    {ColorsKey::c_30304B_FFFFFF,     0xFF30304B, 0xFFFFFFFF},
    {ColorsKey::c_F4F5F9_1F2839,     0xFFF4F5F9, 0xFF1F2839},
    {ColorsKey::c_E8E8E8_2A3447,     0xFFE8E8E8, 0xFF2A3447},
    {ColorsKey::c_D4DFEC_2A3447,     0xFFD4DFEC, 0xFF2A3447},
    {ColorsKey::c_FFFFFF_5A6578,     0xFFFFFFFF, 0xFF5A6578},
    {ColorsKey::c_67707C_8A93A0,     0xFF67707C, 0xFF8A93A0},
    {ColorsKey::c_0066EE_5EA3FF,     0xFF0066EE, 0xFF5EA3FF},
    {ColorsKey::c_78828D_7A8496,     0xFF78828D, 0xFF7A8496},
    {ColorsKey::c_007D66_04C09F,     0xFF007D66, 0xFF04C09F},
    {ColorsKey::c_607083_AAB8C7,     0xFF607083, 0xFFAAB8C7},
    {ColorsKey::focusRing,           0xFF0A3D91, 0xFF8AB4FF},
};
// Stops the build when the number of rows differs from ColorsKey::count, as when a key is added
// without its colours. It counts rows and does not compare keys: if one key had two rows,
// buildTable() would keep the later.
static_assert(std::size(kEntries) == ColorsKey::count);

// Brightness from 0 for black to 1 for white. Alpha is not read, so a translucent colour must be
// blended with its ground first, as contrast() does.
double relativeLuminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        // Undoes the sRGB curve, because the weighted sum below holds only for linear light: a
        // channel of 0.5 becomes ((0.5 + 0.055) / 1.055) ^ 2.4, about 0.214. Close to black the
        // curve is a straight line, which the division by 12.92 covers.
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, which keeps white at 1. Green counts most: pure green gives 0.7152,
    // pure blue only 0.0722.
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// Takes one side of every row, so the light and the dark table hold the same keys and a key found
// in one theme is found in the other.
ThemeColor::Table buildTable(bool dark)
{
    ThemeColor::Table table;
    for (const Entry &e : kEntries)
        table.insert(e.key, dark ? e.dark : e.light);
    return table;
}

}

ThemeColor *ThemeColor::instance()
{
    static ThemeColor color;
    return &color;
}

ThemeColor::ThemeColor()
{
    // Signal to signal: whoever listens here is told when Themes changes. Calling
    // Themes::instance() in the constructor also means that Themes is complete before this object
    // is, so at exit it is destroyed after it.
    connect(Themes::instance(), &Themes::themeChanged, this, &ThemeColor::themeChanged);
}

const ThemeColor::Table &ThemeColor::lightInfo()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid and later lookups cost one hash access.
    static const Table table = buildTable(false);
    return table;
}

const ThemeColor::Table &ThemeColor::darkInfo()
{
    static const Table table = buildTable(true);
    return table;
}

// Needs no installed theme: the caller picks the side, so either theme's colour can be had
// whichever is in effect.
QColor ThemeColor::colorOf(ColorsKey::Key key, bool dark)
{
    const Table &table = dark ? darkInfo() : lightInfo();
    // fromRgba keeps the alpha byte, which the QColor constructor taking a QRgb would drop:
    // 0x14000000 would turn from a faint shade into solid black. The fallback from qRgb has alpha
    // FF. value() returns it without adding the key to the table.
    return QColor::fromRgba(table.value(key, qRgb(0, 0, 0)));
}

double ThemeColor::contrast(const QColor &ink, const QColor &ground)
{
    const double alpha = ink.alphaF();
    // Blends one channel by the ink's alpha. The ground is taken as opaque; its own alpha plays no
    // part. Black at alpha 0.5 on white comes out as 0.5 in each channel.
    const auto over = [alpha](double top, double bottom) { return top * alpha + bottom * (1 - alpha); };
    const QColor shown = QColor::fromRgbF(float(over(ink.redF(), ground.redF())), float(over(ink.greenF(), ground.greenF())),
                                          float(over(ink.blueF(), ground.blueF())));
    // The added 0.05 keeps the divisor above zero for black. Black on white gives 1.05 / 0.05 =
    // 21; the half-opaque black from above, with luminance 0.214, gives 1.05 / 0.264, about 4.
    const double a = relativeLuminance(shown) + 0.05;
    const double b = relativeLuminance(ground) + 0.05;
    // Lighter over darker, so the result is at least 1 and swapping two opaque colours does not
    // change it.
    return std::max(a, b) / std::min(a, b);
}

QColor ThemeColor::configColor(ColorsKey::Key key) const
{
    return colorOf(key, isDark());
}

QColor ThemeColor::configColor(const QString &keyName) const
{
    // Called from many bindings: a plain prefix check, no pattern.
    const QLatin1String prefix("ColorsKey.");
    QStringView name(keyName);
    // The check must come before the cut, since sliced() requires the string to be that long.
    // "ColorsKey.primary" becomes "primary"; a bare "primary" passes as it is.
    if (name.startsWith(prefix))
        name = name.sliced(prefix.size());
    bool known = false;
    // The names come from the enum's meta-object, so they must match its spelling and case. The
    // temporary Latin-1 bytes live until the call returns, which is long enough for the raw
    // pointer.
    const int value = QMetaEnum::fromType<ColorsKey::Key>().keyToValue(name.toLatin1().constData(), &known);
    // `known` has to be tested before the cast below, because a failed lookup returns -1, which is
    // no key. The warning gives the name as the caller wrote it, prefix included, and the caller
    // still gets a usable colour.
    if (!known) {
        qWarning().noquote() << "unknown colour key" << keyName;
        return QColor(Qt::black);
    }
    return configColor(ColorsKey::Key(value));
}

bool ThemeColor::isDark() const
{
    // Asked afresh rather than stored, so no second copy of the state can fall behind
    // Themes::install().
    return Themes::instance()->isDark();
}

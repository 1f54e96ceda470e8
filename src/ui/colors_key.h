#pragma once

#include <QObject>

// The named colours every screen takes from the theme tables. A key named
// c_<light>_<dark> names its two colours (RGB, or ARGB with eight digits),
// except where the tables of ThemeColor say otherwise.
namespace ColorsKey {
Q_NAMESPACE

enum Key : int {
    black, white, primary, c_F0F5FE_151A26,
    c_0C71F8_000000, c_000000_00FD82, c_000000_101A25, c_ECECEC_FFFFFF,
    c_ECECEC_40FFFFFF, c_CCCCCC_60000000, c_575C60_FFFFFF, c_0C71F8_FA7437,
    c_F7F7F7_1F2839, c_ECECEC_1F2839, c_ECECEC_101A25, c_ECECEC_151A26,
    c_F8F8F8_151A26, c_FFFFFF_151A26, c_FFFFFF_1F2839, c_F8F8F8_000000,
    c_F8F8F8_101A25, c_0C71F8_151A26, c_0C71F8_5328FB, c_AAAAAA_FFFFFF,
    c_AAAAAA_B3B7BA, c_AAAAAA_00FD82, c_ECECEC_00FD82, c_FF6C65_FF7E47,
    c_000000_FF7E47, c_FFFFFF_00FD82, c_F37E78_FA7437, c_0C71F8_FFFFFF,
    c_EDEDED_202939, c_FFFFFF_202939, c_F8DADC_101A25, c_E0A21E_FF7E48,
    c_E3F0FD_5328FB, c_999999_00FD82, c_1DCA62_00FD82, c_0C71F8_5229FB,
    c_0C71F8_006DFF, c_BDBDBE_000000, c_BDBDBE_00FD82, c_EEEFF3_000000,
    c_E3F0FD_00FD82, c_515356_020202, c_0C71F8_020202, c_FFFFFF_020202,
    c_333333_FFFFFF, c_B3B3B3_999999, c_CCCCCC_999999, c_E86A3E_FA7437,
    c_FFFFFF_000000, c_000000_FFFFFF, c_ECECEC_000000, c_AAAAAA_999999,
    c_FFFFFF_101A25, c_EEEFF3_101A25, c_E6E6E6_222222, c_333333_999999,
    mineInfoId, c_FFFFFF_5328FB, c_E6E6E6_000000, c_3AD842_00FD82,
    c_0C71F8_00FD82, c_575C60_40FFFFFF, c_0C71F8_40FFFFFF, c_999999_40FFFFFF,
    c_666666_40FFFFFF, c_999999_000000, c_686A70_FF6600, c_000000_40FFFFFF,
    chatLongMenuBg, c_AAAAAA_40FFFFFF, c_B3E5FE_000000, c_F6F5FA_000000,
    c_17DB90_5229FB, c_7DCA2E_00BB09, c_F59F5F_A42FFF, c_FF6C65_FA7437,
    c_CEE6FC_00FD82, c_E3F0FD_101A25, c_F5F7FB_101A25, c_575C60_000000,
    c_CCCCCC_40FFFFFF, c_000000_222222, c_0C71F8_26D4C2, c_F9BE67_5557F7,
    c_F97CA1_005DF8, c_63E998_7F46FF, c_7595FB_C755F7, c_575C60_70FFFFFF,
    c_CCCCCC_101A25, c_60000000_40FFFFFF, c_F0F5FE_000000, c_D7E1EF_000000,
    c_FF6C65_FFFFFF, c_F0F5FE_101A25,
    // The pages' own colours.
    transparent, c_FFFFFF_1E1E2A, c_EEF5FF_4B3F8C, c_E6F0FF_1F2839,
    c_3D8EFF_3D8EFF, c_F5F7FA_101A25, c_EEF0F3_1F2839, c_8A93A0_999999,
    c_E3E7ED_1F2839, c_14000000_14000000, c_D9FFFFFF_D9FFFFFF, c_33FFFFFF_33FFFFFF,
    c_0F000000_0F000000, c_80016EFF_80016EFF, c_30304B_FFFFFF,
    // The kit's fields, lines, disabled fills and the text on them.
    c_F4F5F9_1F2839, c_E8E8E8_2A3447, c_D4DFEC_2A3447, c_FFFFFF_5A6578,
    // Inks that stay readable on the surfaces of both themes: secondary
    // text, blue text, the off state of a control, a sheet's delete action,
    // hints (placeholders, unselected tabs, quiet actions).
    c_67707C_8A93A0, c_0066EE_5EA3FF, c_78828D_7A8496, c_007D66_04C09F, c_607083_AAB8C7,
    // The keyboard focus ring, drawn around the focused control.
    focusRing,
};
Q_ENUM_NS(Key)

constexpr int count = int(focusRing) + 1;

// "ColorsKey.<name>"
QString toString(Key key);

}

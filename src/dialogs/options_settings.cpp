/*
 * Ties the option controls to the fields of Options and converts values in both directions. Check
 * boxes go through a table whose rows hold a pointer to the field and a mode; CheckValueOf and
 * StoreCheckValue switch on that mode and have to stay each other's counterpart. Number boxes go
 * by position through two switches that must agree on the numbering. Nothing is kept here between
 * calls: the caller passes in the Options to read or change.
 */
#include "dialogs/options_settings.h"

namespace tovrek {

// Name and index together identify a control, with -1 for one that is not part of an array. The
// order matters too, as tab one lays out its boxes from the top down to ChkSchaal. With fewer rows
// than kCheckSettingCount the rest would have a null name, which the lookups by name cannot
// compare.
const CheckSetting kCheckSettings[kCheckSettingCount] = {
    {"ChkBalkIcoon", -1, &Options::BalkIcoon, 612, CheckShows::Value},
    {"ChkStartLogo", -1, &Options::StartLogo, 613, CheckShows::Value},
    {"ChkAutoActiveer", -1, &Options::AutoActiveer, 627, CheckShows::Value},
    {"ChkMuisklik", 0, &Options::Muisklik0, 659, CheckShows::Value},
    {"ChkMuisklik", 1, &Options::Muisklik1, 662, CheckShows::Value},
    {"ChkMuisklik", 2, &Options::Muisklik2, 989, CheckShows::Value},
    {"ChkMuisklik", 3, &Options::Muisklik3, 27, CheckShows::Value},
    {"ChkPopupMenus", 0, &Options::PopupMenus0, 161, CheckShows::Value},
    {"ChkPopupMenus", 1, &Options::PopupMenus1, 163, CheckShows::Value},
    {"ChkPopupMenus", 2, &Options::PopupMenus2, 162, CheckShows::Value},
    {"ChkPopupMenus", 3, &Options::PopupMenus3, 167, CheckShows::Value},
    {"ChkMenus", 0, &Options::Menus0, 164, CheckShows::Menus32},
    {"ChkMenus", 1, &Options::Menus1, 165, CheckShows::Value},
    {"ChkFocus", 0, &Options::Focus0, 707, CheckShows::Value},
    {"ChkFocus", 1, &Options::Focus1, 663, CheckShows::Inverted},
    {"ChkFocus", 2, &Options::Focus2, 664, CheckShows::Value},
    {"ChkReload", -1, &Options::Reload, 607, CheckShows::Value},
    {"ChkWindowsStandaardCursor", -1, &Options::WindowsStandaardCursor, 166, CheckShows::Value},
    {"ChkAutoCheck", 0, &Options::AutoCheck0, 690, CheckShows::Value},
    {"ChkAutoCheck", 1, &Options::AutoCheck1, 691, CheckShows::Value},
    {"ChkAutoSchik", -1, &Options::AutoSchik, 672, CheckShows::Value},
    {"ChkAnimatie", 0, &Options::AnimatieAan, 657, CheckShows::Value},
    {"ChkSchaal", -1, &Options::Schaal, 628, CheckShows::Value},
    {"ChkGeenWindowsEindeSneltoets", -1, &Options::GeenWindowsEindeSneltoets, 28, CheckShows::Value},
    {"ChkWijzigStart", -1, &Options::WijzigStart, 133, CheckShows::Value},
};

int CheckValueOf(const CheckSetting& c, const Options& o) {
  const uint8_t v = o.*c.field;
  switch (c.shows) {
    case CheckShows::Inverted: return v == 0 ? 1 : 0;
    // Only 32 shows as ticked; 16 and every other value show as clear.
    case CheckShows::Menus32: return v == 32 ? 1 : 0;
    case CheckShows::Value: break;
  }
  // Any nonzero value shows as ticked, so a stored 2 appears as 1 and becomes 1 when the box is
  // stored again.
  return v != 0 ? 1 : 0;
}

void StoreCheckValue(const CheckSetting& c, int value, Options& o) {
  switch (c.shows) {
    case CheckShows::Inverted: o.*c.field = value ? 0 : 1; return;
    // Clearing this box writes 16, not 0.
    case CheckShows::Menus32: o.*c.field = value ? 32 : 16; return;
    case CheckShows::Value: o.*c.field = value ? 1 : 0; return;
  }
}

int NumberSettingOf(int box, const Options& o) {
  switch (box) {
    case 0: return o.AnimatieSnelheid;
    case 1: return o.IcoGrootte;
    case 2: return o.Max;
    case 3: return o.WerkAfstand;
    case 4: return o.Hoek;
    case 5: return o.Gevoeligheid;
    case 6: return o.Focus;
    case 7: return o.PictoRuimte;
    case 8: return o.ScheidingRuimte;
    case 9: return o.TrayIcoon;
    case 10: return o.HerstartInterval;
    case 11: return o.KolomBreedte;
    default: return 0;
  }
}

// The casts do not check the range, so the value has to fit the field already: 300 for box 1, a
// uint8_t, would be stored as 44. An unknown box number changes nothing.
void StoreNumberSetting(int box, int value, Options& o) {
  const auto u8 = static_cast<uint8_t>(value);
  const auto i16 = static_cast<int16_t>(value);
  switch (box) {
    case 0: o.AnimatieSnelheid = i16; break;
    case 1: o.IcoGrootte = u8; break;
    case 2: o.Max = i16; break;
    case 3: o.WerkAfstand = u8; break;
    case 4: o.Hoek = i16; break;
    case 5: o.Gevoeligheid = i16; break;
    case 6: o.Focus = u8; break;
    case 7: o.PictoRuimte = i16; break;
    case 8: o.ScheidingRuimte = i16; break;
    case 9: o.TrayIcoon = u8; break;
    case 10: o.HerstartInterval = i16; break;
    case 11: o.KolomBreedte = i16; break;
    default: break;
  }
}

}  // namespace tovrek

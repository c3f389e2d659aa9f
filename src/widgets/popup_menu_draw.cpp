// Measuring and drawing the entries of the popup menu, in its two looks.
#include <algorithm>
#include <cmath>

#include "widgets/popup_menu.h"

namespace tovrek {

namespace {

// The fixed colours of the flat look (Windows colour values).
constexpr uint32_t kFlatColumn = 13752536;
// Fills the part of an entry behind the caption, right of the icon column, despite the name.
// Captions of enabled entries are drawn over it in the system's menu text colour.
constexpr uint32_t kFlatText = 16251129;
// A shortened caption never grows past this many dots.
constexpr int kMaxDots = 64;
// What the system adds to the widest entry for the whole popup: its border
// (3 pixels a side) and the room of a check mark it gives every owner-drawn
// entry (13 pixels at 96 dpi), with a margin for larger check marks.
constexpr int kMenuAddedWidth = 32;

int ColumnWidth(const PopupLook& look) { return look.Px(look.iconSize == 32 ? 39 : 21); }
// Wider than TextLeft, so a measured entry keeps some room after its caption: at 96 DPI 32 - 29 =
// 3 pixels for small icons and 52 - 47 = 5 for large ones. Change it together with ColumnWidth and
// TextLeft.
int BaseWidth(const PopupLook& look) { return look.Px(look.iconSize == 32 ? 52 : 32); }

// Where the caption starts in an entry.
int TextLeft(const PopupLook& look) { return ColumnWidth(look) + look.Px(8); }

// All three run from 0 to 1; h is a fraction of the colour circle, not degrees.
struct Hls {
  double h, l, s;
};

// Red is the lowest byte of a Windows colour value and blue the third, so the shifts here must
// match those in FromHls.
Hls ToHls(uint32_t c) {
  const double r = (c & 0xFF) / 255.0, g = ((c >> 8) & 0xFF) / 255.0, b = ((c >> 16) & 0xFF) / 255.0;
  const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
  Hls out{0, (mx + mn) / 2, 0};
  // A grey has no hue, and going on would divide by d = 0.
  if (mx == mn) return out;
  const double d = mx - mn;
  out.s = out.l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
  // When red is the largest and blue exceeds green the quotient is negative; adding 6 brings it
  // into 0 to 6 before the division below.
  if (mx == r) out.h = (g - b) / d + (g < b ? 6 : 0);
  else if (mx == g) out.h = (b - r) / d + 2;
  else out.h = (r - g) / d + 4;
  out.h /= 6;
  return out;
}

// One channel of the colour, between the low value p and the high value q. FromHls calls it with t
// at most a third outside 0 to 1, so a single wrap on either side is enough.
double HueToRgb(double p, double q, double t) {
  if (t < 0) t += 1;
  if (t > 1) t -= 1;
  if (t < 1.0 / 6) return p + (q - p) * 6 * t;
  if (t < 0.5) return q;
  if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
  return p;
}

uint32_t FromHls(const Hls& c) {
  double r = c.l, g = c.l, b = c.l;
  if (c.s != 0) {
    const double q = c.l < 0.5 ? c.l * (1 + c.s) : c.l + c.s - c.l * c.s;
    const double p = 2 * c.l - q;
    r = HueToRgb(p, q, c.h + 1.0 / 3);
    g = HueToRgb(p, q, c.h);
    b = HueToRgb(p, q, c.h - 1.0 / 3);
  }
  // Rounds instead of truncating, so that a colour taken to Hls and back does not lose a step to a
  // tiny error. The clamp keeps a result just outside 0 to 1 from spilling into the next byte.
  auto byte = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  return byte(r) | byte(g) << 8 | byte(b) << 16;
}

}  // namespace

// Keeps the last conversion, because the checked entries of a menu ask for the same system colour
// again and again.
uint32_t LighterShade(uint32_t colour) {
  static uint32_t lastIn = 0xFFFFFFFF, lastOut = 0;
  if (colour == lastIn) return lastOut;
  Hls c = ToHls(colour);
  // Mid grey 0x808080 becomes 0xA0A0A0 (128 x 1.25 = 160). Near white there is nothing lighter
  // left, so the shade goes darker instead: 0xFFFFFF gives 0xCCCCCC.
  c.l = c.l > 0.99 ? c.l * 0.8 : std::min(1.0, c.l * 1.25);
  lastIn = colour;
  lastOut = FromHls(c);
  return lastOut;
}

int cPopupMenu::EntryHeight(MenuPainter& painter) {
  // Tight enough that a page of ScreenHeight / (icon size + 4) entries, with
  // its top entry and the way on, fits above a task bar.
  if (entryHeight_ == 0) entryHeight_ = std::max(painter.FontHeight(), look.DrawnIconSize()) + look.Px(3);
  return entryHeight_;
}

// Gives the size of an entry and also stores it in the entry. An index out of range leaves width
// and height as the caller set them.
void cPopupMenu::MeasureEntry(int i, MenuPainter& painter, int& width, int& height) {
  PopupEntry* e = At(i);
  if (e == nullptr) return;
  const int H = EntryHeight(painter);
  const int base = BaseWidth(look);
  height = H;
  width = base;
  if (e->Separator) {
    height = look.Px(look.flat ? 5 : 6);
  } else {
    if (e->Header) height = H * 3 / 4;
    const std::string& caption = e->Caption;
    // Only the part of the caption within the limit is measured, which is why ShortenedCaption has
    // to cut it again when it is drawn.
    const size_t limit = look.KolomBreedte > 0 ? static_cast<size_t>(look.KolomBreedte) : caption.size();
    width = base + painter.TextWidth(caption.substr(0, std::min(limit, caption.size())), e->Default) + look.Px(2);
    if (!e->Shortcut.empty()) width += painter.TextWidth(e->Shortcut, false) + look.Px(16);
  }
  // The owner gets the default size to adjust. It is asked before the limit below, so its width is
  // held to the screen as well.
  if (e->OwnerDraw && events != nullptr) events->MeasureItem(i, width, height);
  // No popup is wider than the screen: a longer caption is cut where the
  // entry ends.
  width = std::max(0, std::min(width, screenSize.x - look.Px(kMenuAddedWidth)));
  e->MenuItemWidth = width;
  e->MenuItemHeight = height;
}

std::string cPopupMenu::ShortenedCaption(int i, int width, MenuPainter& painter) {
  const PopupEntry* e = Entry(i);
  if (e == nullptr) return std::string();
  const std::string& caption = e->Caption;
  if (look.KolomBreedte <= 0) return caption;
  const int room = width - TextLeft(look);
  // The whole caption stays only with 10 pixels to spare; otherwise it is cut to four fifths of
  // the limit. The division comes first, so limits of 30 and 32 both keep 24.
  if (painter.TextWidth(caption, e->Default) <= room - look.Px(10)) return caption;
  std::string cut = caption.substr(0, std::min(caption.size(), static_cast<size_t>(look.KolomBreedte / 5 * 4))) + " .";
  // Dots fill the row to about 20 pixels from its end. The count bounds the loop even when the
  // measured width does not reach that point.
  for (int dots = 1; dots < kMaxDots && painter.TextWidth(cut, e->Default) < room - look.Px(20); ++dots) cut += '.';
  return cut;
}

void cPopupMenu::DrawEntry(int i, const MenuDrawState& state, MenuPainter& painter) {
  const PopupEntry* e = Entry(i);
  if (e == nullptr) return;
  // Recorded before the owner's hook, so an entry the owner draws entirely by itself still counts
  // as highlighted. A separator leaves the last highlighted entry as it was.
  if (state.selected && !e->Separator) {
    lastHighlighted_ = i;
    lastHighlightedParent_ = e->ItemParentIndex;
  }
  // The hook must not add or remove entries: e points into entries_ and is used after it returns.
  if (e->OwnerDraw && events != nullptr && !events->DrawItem(i, painter, state)) return;
  if (BackgroundPicture != nullptr && !look.flat) painter.Tile(*BackgroundPicture, state.rect);
  if (look.flat)
    DrawFlat(*e, state, painter);
  else
    DrawClassic(*e, state, painter);
  // DrawFlat and DrawClassic have drawn these completely, caption included; what follows is for
  // ordinary entries.
  if (e->Separator || e->Header) return;
  const uint32_t back = look.flat ? (look.systemColours ? painter.SystemColour(sys_colour::Menu) : kFlatColumn)
                                  : painter.SystemColour(sys_colour::Menu);
  if (e->Checked) DrawChecked(*e, state, painter, back);
  const Icon* icon = ImageList != nullptr ? ImageList->Get(e->IconIndex) : nullptr;
  // A checked entry's icon is left out here because DrawChecked puts it inside its box.
  if (icon != nullptr && !e->Checked) {
    const int size = look.DrawnIconSize();
    const int x = state.rect.left + (ColumnWidth(look) - size) / 2 + look.Px(1);
    const int y = state.rect.top + (state.rect.bottom - state.rect.top - size) / 2;
    painter.DrawIcon(*icon, x, y, size, !e->Enabled);
  }
  uint32_t colour = painter.SystemColour(sys_colour::MenuText);
  if (state.selected && !look.flat) colour = painter.SystemColour(sys_colour::HighlightText);
  DrawCaption(i, *e, state, painter, colour);
}

void cPopupMenu::DrawFlat(const PopupEntry& e, const MenuDrawState& state, MenuPainter& painter) {
  const PixelRect& r = state.rect;
  const int column = ColumnWidth(look);
  const uint32_t columnColour = look.systemColours ? painter.SystemColour(sys_colour::Menu) : kFlatColumn;
  const uint32_t textColour = look.systemColours ? painter.SystemColour(sys_colour::Window) : kFlatText;
  // The first entry of a fresh popup paints the whole column down the screen.
  const int columnBottom = repaintColumn_ ? std::max(r.bottom, screenSize.y) : r.bottom;
  // Cleared at once, since another fill down the screen would wipe the icons of the entries below
  // when one entry is redrawn.
  repaintColumn_ = false;
  painter.Fill({r.left, r.top, r.left + column, columnBottom}, columnColour);
  painter.Fill({r.left + column, r.top, r.right, r.bottom}, textColour);
  if (e.Separator) {
    // The line starts to the right of the icon column, 26 against 21 pixels or 49 against 39, so
    // the column runs on unbroken.
    const int lineLeft = r.left + look.Px(look.iconSize == 32 ? 49 : 26);
    const int mid = r.top + (r.bottom - r.top) / 2;
    painter.Fill({lineLeft, mid - 1, r.right, mid + 1}, columnColour);
    return;
  }
  if (e.Header) {
    const int left = r.left + look.Px((look.iconSize == 32 ? 48 : 23) - 4);
    painter.Fill({left, r.top, r.right, r.bottom}, painter.SystemColour(sys_colour::ActiveCaption));
    painter.Text(e.Caption, {left, r.top, r.right, r.bottom}, e.Default,
                 painter.SystemColour(sys_colour::HighlightText), MenuTextAlign::Centre);
    return;
  }
  // A disabled entry gets no highlight bar. The bar covers the icon column too, so it must be
  // painted before DrawEntry adds icon and caption.
  if (state.selected && !state.disabled)
    painter.Fill({r.left + 1, r.top, r.right - 1, r.bottom}, painter.SystemColour(sys_colour::Highlight));
}

void cPopupMenu::DrawClassic(const PopupEntry& e, const MenuDrawState& state, MenuPainter& painter) {
  const PixelRect& r = state.rect;
  // With a picture, DrawEntry has already tiled it here and a fill would hide it.
  if (BackgroundPicture == nullptr) painter.Fill(r, painter.SystemColour(sys_colour::Menu));
  const int mid = r.top + (r.bottom - r.top) / 2;
  if (e.Separator) {
    painter.Edge({r.left + 1, mid - 1, r.right - 1, mid + 1}, edge::Etched, 0x2 /* BF_TOP */);
    return;
  }
  if (e.Header) {
    painter.Edge({r.left + 2, mid - 1, r.right - 2, mid + 1}, edge::Etched, 0x2);
    std::string caption = e.Caption;
    // A caption of only spaces becomes empty: the search finds nothing and the erase takes
    // everything. The next line then starts its erase at 0, which is valid on an empty string.
    caption.erase(0, caption.find_first_not_of(' '));
    caption.erase(caption.find_last_not_of(' ') + 1);
    const std::string padded = " " + caption + " ";
    const int w = painter.TextWidth(padded, e.Default);
    const int left = r.left + (r.right - r.left - w) / 2;
    // Clears a gap in the etched line just as wide as the padded caption; without it the line
    // would run through the text.
    painter.Fill({left, r.top, left + w, r.bottom}, painter.SystemColour(sys_colour::Menu));
    painter.Text(padded, {left, r.top, left + w, r.bottom}, e.Default, painter.SystemColour(sys_colour::MenuText),
                 MenuTextAlign::Left);
    return;
  }
  if (state.selected && !state.disabled) painter.Fill(r, painter.SystemColour(sys_colour::Highlight));
}

void cPopupMenu::DrawChecked(const PopupEntry& e, const MenuDrawState& state, MenuPainter& painter,
                             uint32_t back) {
  const PixelRect& r = state.rect;
  const int H = EntryHeight(painter);
  const PixelRect box{r.left, r.top, r.left + ColumnWidth(look), r.top + H - 1};
  uint32_t fill = painter.SystemColour(sys_colour::ButtonFace);
  // With more than 256 colours the box gets a lightened grey. With fewer it gets the entry's own
  // background when HighlightCheckedItems is set, and the button colour otherwise.
  if (painter.BitsPerPixel() > 8) fill = LighterShade(painter.SystemColour(sys_colour::GrayText));
  else if (HighlightCheckedItems) fill = back;
  painter.Fill(box, fill);
  if (!look.flat) painter.Edge(box, edge::Bump, 0xF);
  // An entry's own icon takes the place of the tick; with neither, the filled box alone shows the
  // check.
  const int index = e.IconIndex >= 0 ? e.IconIndex : TickIconIndex;
  const Icon* icon = ImageList != nullptr ? ImageList->Get(index) : nullptr;
  if (icon == nullptr) return;
  const int size = look.DrawnIconSize();
  painter.DrawIcon(*icon, box.left + (box.right - box.left - size) / 2, box.top + (box.bottom - box.top - size) / 2,
                   size, !e.Enabled);
}

void cPopupMenu::DrawCaption(int i, const PopupEntry& e, const MenuDrawState& state, MenuPainter& painter,
                             uint32_t colour) {
  const PixelRect& r = state.rect;
  const int width = r.right - r.left;
  const std::string caption = ShortenedCaption(i, width, painter);
  PixelRect text{r.left + TextLeft(look), r.top, r.right - look.Px(4), r.bottom};
  // The shortcut goes first, so that the caption's rectangle can then end 8 pixels before it.
  if (!e.Shortcut.empty()) {
    painter.Text(e.Shortcut, text, false, colour, MenuTextAlign::Right);
    text.right -= painter.TextWidth(e.Shortcut, false) + look.Px(8);
  }
  if (!e.Enabled || state.disabled) {
    if (!look.flat) {
      // The light copy, one pixel down and to the right, must come first: the darker text then
      // lies over it and looks engraved.
      const PixelRect shadow{text.left + 1, text.top + 1, text.right + 1, text.bottom + 1};
      painter.Text(caption, shadow, e.Default, painter.SystemColour(sys_colour::ButtonHighlight), MenuTextAlign::Left);
      painter.Text(caption, text, e.Default, painter.SystemColour(sys_colour::ButtonShadow), MenuTextAlign::Left);
    } else {
      painter.Text(caption, text, e.Default, painter.SystemColour(sys_colour::GrayText), MenuTextAlign::Left);
    }
    return;
  }
  painter.Text(caption, text, e.Default, colour, MenuTextAlign::Left);
}

}  // namespace tovrek

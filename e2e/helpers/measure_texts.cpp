// Measures the text of every visible control of the program's shown form
// windows against the room the control gives it, as the control draws it:
// its font and its own flags (single line or word wrap, "&" as an access
// key or not). The font is the control's own (WM_GETFONT) where this
// process can read it; a font handle of another process cannot be read
// (under Wine never), and then the font is made the way the program makes
// the one font of all its forms: the system's message font, or the default
// GUI font without one. Usage:
//   measure_texts.exe [TITLE]
// Every visible top-level window of class TovrekForm is measured, or only
// those titled TITLE. It writes one line per problem, tab-separated:
//   misfit  <form title>  <class>  "<text>"  needs <w>x<h>, has <w>x<h>
//   crosses <form title>  <class>  "<text>"  crosses frame "<frame title>"
//   outside <form title>  <class>  "<text>"  reaches past the form
// and at the end "measured <n> <form titles...>". The desktop is the one
// named by TOVREK_DESKTOP ("Tovrek" when unset).
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "window_text.h"

namespace {

struct Shown {
  HWND window;
  std::string kind;
  std::string text;
  RECT rect;  // in the form's client coordinates
  LONG style;
};

struct Room {
  bool measured = false;
  UINT format = 0;
  int width = 0;   // the room for the text, in pixels
  int height = 0;
};

struct Report {
  int measured = 0;
  int ownFont = 0;  // measured in the font the control itself reports
  std::vector<std::string> forms;
};

const char* wanted = nullptr;
int screenDpi = 96;

// A control's edges, boxes and gaps grow with the screen's DPI.
int Scaled(int pixels) { return ::MulDiv(pixels, screenDpi, 96); }

bool Same(const char* a, const std::string& b) { return ::lstrcmpiA(a, b.c_str()) == 0; }

// Room inside a BUTTON: a push button keeps its 3D edge and the focus
// rectangle off the text, a check or option button its box and the gap
// after it, a frame the indent of its title on both sides.
Room ButtonRoom(const Shown& c, int width, int height) {
  Room room;
  const LONG type = c.style & BS_TYPEMASK;
  if ((c.style & (BS_ICON | BS_BITMAP)) != 0 || type == BS_OWNERDRAW) return room;
  const bool wraps = (c.style & BS_MULTILINE) != 0;
  room.measured = true;
  room.format = wraps ? DT_WORDBREAK : DT_SINGLELINE;
  switch (type) {
    case BS_GROUPBOX:
      room.width = width - 2 * Scaled(8);
      room.height = height;
      break;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      room.width = width - Scaled(13 + 4) - 2;  // box, gap, focus rectangle
      room.height = height;
      break;
    default:
      room.width = width - 2 * Scaled(4);
      room.height = height - 2 * Scaled(2);
      break;
  }
  return room;
}

// Room inside a STATIC with text: all of it. A plain label wraps at words.
Room StaticRoom(const Shown& c, int width, int height) {
  Room room;
  const LONG type = c.style & SS_TYPEMASK;
  if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT && type != SS_LEFTNOWORDWRAP && type != SS_SIMPLE)
    return room;
  room.measured = true;
  room.format = (type == SS_LEFTNOWORDWRAP || type == SS_SIMPLE) ? DT_SINGLELINE : DT_WORDBREAK;
  if (c.style & SS_NOPREFIX) room.format |= DT_NOPREFIX;
  room.width = width;
  room.height = height;
  return room;
}

// The control's own font; a handle that this process cannot read yields
// the font the program gives every control of its forms.
HFONT FontOf(HWND control, HFONT fallback, Report& report) {
  HFONT font = reinterpret_cast<HFONT>(::SendMessageA(control, WM_GETFONT, 0, 0));
  LOGFONTA probe{};
  if (font && ::GetObjectA(font, sizeof probe, &probe) == sizeof probe) {
    ++report.ownFont;
    return font;
  }
  return fallback;
}

std::string Size(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

void Print(const char* what, const std::string& form, const Shown& c, const std::string& detail) {
  std::printf("%s\t%s\t%s\t\"%s\"\t%s\n", what, Escaped(form).c_str(), c.kind.c_str(), Escaped(c.text).c_str(),
              detail.c_str());
}

void MeasureText(const std::string& form, const Shown& c, HFONT fallback, Report& report) {
  const int width = c.rect.right - c.rect.left, height = c.rect.bottom - c.rect.top;
  Room room;
  if (Same("Button", c.kind)) room = ButtonRoom(c, width, height);
  if (Same("Static", c.kind)) room = StaticRoom(c, width, height);
  if (!room.measured || c.text.empty()) return;
  HDC dc = ::GetDC(nullptr);
  if (!dc) return;
  const HGDIOBJ old = ::SelectObject(dc, FontOf(c.window, fallback, report));
  RECT need{0, 0, room.width > 0 ? room.width : 1, 0};
  ::DrawTextA(dc, c.text.c_str(), static_cast<int>(c.text.size()), &need, room.format | DT_CALCRECT);
  ::SelectObject(dc, old);
  ::ReleaseDC(nullptr, dc);
  ++report.measured;
  const int needW = need.right - need.left, needH = need.bottom - need.top;
  // A single-line text must fit its width; a wrapped one must fit both
  // (a word longer than the width widens the rectangle DrawText gives).
  const bool fits = needW <= room.width && needH <= room.height;
  if (!fits) Print("misfit", form, c, "needs " + Size(needW, needH) + ", has " + Size(room.width, room.height));
}

bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

bool Overlaps(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool IsFrame(const Shown& c) { return Same("Button", c.kind) && (c.style & BS_TYPEMASK) == BS_GROUPBOX; }

// A control that reaches into a frame without lying inside it crosses the
// frame's border; one that reaches past the client area is cut off.
void CheckPlaces(const std::string& form, const std::vector<Shown>& shown, const RECT& client) {
  for (const Shown& c : shown) {
    if (!Inside(c.rect, client)) Print("outside", form, c, "reaches past the form");
    for (const Shown& frame : shown) {
      if (&frame == &c || !IsFrame(frame)) continue;
      if (Inside(frame.rect, c.rect)) continue;  // a frame inside a tab strip or another frame
      if (Overlaps(c.rect, frame.rect) && !Inside(c.rect, frame.rect))
        Print("crosses", form, c, "crosses frame \"" + Escaped(frame.text) + "\"");
    }
  }
}

struct FormScan {
  HWND form;
  std::vector<Shown> shown;
};

BOOL CALLBACK OnChild(HWND child, LPARAM param) {
  FormScan& scan = *reinterpret_cast<FormScan*>(param);
  if (::GetParent(child) != scan.form || !::IsWindowVisible(child)) return TRUE;
  Shown c{child, ClassOf(child), TextOf(child), {}, ::GetWindowLongA(child, GWL_STYLE)};
  ::GetWindowRect(child, &c.rect);
  ::MapWindowPoints(HWND_DESKTOP, scan.form, reinterpret_cast<POINT*>(&c.rect), 2);
  // The list of a combo box hangs below it while closed: only the field counts.
  if (Same("ComboBox", c.kind)) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (::GetComboBoxInfo(child, &info)) c.rect.bottom = c.rect.top + (info.rcItem.bottom + info.rcItem.top);
  }
  scan.shown.push_back(c);
  return TRUE;
}

BOOL CALLBACK OnTop(HWND window, LPARAM param) {
  Report& report = *reinterpret_cast<Report*>(param);
  if (!::IsWindowVisible(window) || !Same("TovrekForm", ClassOf(window))) return TRUE;
  char title[1024] = {};
  ::GetWindowTextA(window, title, sizeof title);
  if (wanted && std::string(title) != wanted) return TRUE;
  FormScan scan{window, {}};
  ::EnumChildWindows(window, OnChild, reinterpret_cast<LPARAM>(&scan));
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  HFONT made = nullptr;
  if (::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
    made = ::CreateFontIndirectA(&metrics.lfMessageFont);
  const HFONT fallback = made ? made : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  for (const Shown& c : scan.shown) MeasureText(title, c, fallback, report);
  RECT client{};
  ::GetClientRect(window, &client);
  CheckPlaces(title, scan.shown, client);
  if (made) ::DeleteObject(made);
  report.forms.push_back(title);
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  ReadInScreenPixels();
  if (HDC screen = ::GetDC(nullptr)) {
    screenDpi = std::max(96, ::GetDeviceCaps(screen, LOGPIXELSX));
    ::ReleaseDC(nullptr, screen);
  }
  if (argc > 1) wanted = argv[1];
  const char* name = std::getenv("TOVREK_DESKTOP");
  if (!name || !*name) name = "Tovrek";
  HDESK desktop = ::OpenDesktopA(name, 0, FALSE, GENERIC_ALL);
  if (!desktop) {
    std::fprintf(stderr, "measure_texts: no desktop %s\n", name);
    return 1;
  }
  ::SetThreadDesktop(desktop);
  Report report;
  ::EnumWindows(OnTop, reinterpret_cast<LPARAM>(&report));
  std::printf("measured\t%d", report.measured);
  for (const std::string& f : report.forms) std::printf("\t%s", Escaped(f).c_str());
  std::printf("\n");
  std::fflush(stdout);
  std::fprintf(stderr, "measure_texts: %d of %d texts in the control's own font\n", report.ownFont, report.measured);
  return 0;
}

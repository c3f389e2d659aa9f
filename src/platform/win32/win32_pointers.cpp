#include "platform/win32/win32_pointers.h"

#include <cstring>

namespace tovrek {

namespace {

// 'X' black, 'o' white, anything else shows what lies beneath. Rows beyond
// a drawing's last are clear.
struct Drawing {
  int hotX, hotY;
  const char* rows[20];
};

// The program's arrow with its T beside the tip of the tail.
constexpr Drawing kProgram{0, 0, {
    "X",
    "XX",
    "XoX",
    "XooX",
    "XoooX",
    "XooooX",
    "XoooooX",
    "XooooooX",
    "XoooooooX",
    "XooooooooX",
    "XoooooXXXXX XXXXXXXX",
    "XooXooX     XooooooX",
    "XoX XooX    XXXooXXX",
    "XX  XooX      XooX",
    "X    XooX     XooX",
    "     XooX     XooX",
    "      XX      XXXX",
}};

// A pencil, its point at the bottom left.
constexpr Drawing kPen{0, 15, {
    "              XX",
    "             XooX",
    "            XoooX",
    "           XoooX",
    "          XoooX",
    "         XoooX",
    "        XoooX",
    "       XoooX",
    "      XoooX",
    "     XoooX",
    "    XoooX",
    "   XoooX",
    "  XXooX",
    "  XXXX",
    " XXX",
    "XX",
}};

constexpr Drawing kCheck{0, 0, {
    "X",
    "XX",
    "XoX",
    "XooX",
    "XoooX",
    "XooooX",
    "XoooooX",
    "XooooooX",
    "XoooooooX",
    "XooooooooX         XX",
    "XoooooXXXXX       XoX",
    "XooXooX          XooX",
    "XoX XooX    X   XooX",
    "XX  XooX    XX XooX",
    "X    XooX   XoXooX",
    "     XooX    XooX",
    "      XX      XX",
}};

constexpr Drawing kOption{0, 0, {
    "X",
    "XX",
    "XoX",
    "XooX",
    "XoooX",
    "XooooX",
    "XoooooX",
    "XooooooX",
    "XoooooooX",
    "XooooooooX",
    "XoooooXXXXX   XXXX",
    "XooXooX      XooooX",
    "XoX XooX    XooXXooX",
    "XX  XooX    XoXXXXoX",
    "X    XooX   XoXXXXoX",
    "     XooX   XooXXooX",
    "      XX     XooooX",
    "              XXXX",
}};

// CreateCursor's planes: AND 1 keeps the screen, AND 0 with XOR 0 is
// black, with XOR 1 white; rows of 32 pixels, the first pixel in the high bit.
HCURSOR Make(HINSTANCE instance, const Drawing& d) {
  constexpr int kSize = 32;
  constexpr int kRowBytes = kSize / 8;
  BYTE andPlane[kSize * kRowBytes];
  BYTE xorPlane[kSize * kRowBytes];
  std::memset(andPlane, 0xFF, sizeof andPlane);
  std::memset(xorPlane, 0, sizeof xorPlane);
  for (int y = 0; y < 20 && d.rows[y]; ++y) {
    const char* row = d.rows[y];
    for (int x = 0; x < kSize && row[x]; ++x) {
      if (row[x] != 'X' && row[x] != 'o') continue;
      const int byte = y * kRowBytes + x / 8;
      const BYTE bit = static_cast<BYTE>(0x80 >> (x % 8));
      andPlane[byte] = static_cast<BYTE>(andPlane[byte] & ~bit);
      if (row[x] == 'o') xorPlane[byte] = static_cast<BYTE>(xorPlane[byte] | bit);
    }
  }
  return ::CreateCursor(instance, d.hotX, d.hotY, kSize, kSize, andPlane, xorPlane);
}

}  // namespace

HCURSOR Win32Pointers::Cursor(Pointer pointer) const {
  const Drawing* drawing = nullptr;
  int n = 0;
  switch (pointer) {
    case Pointer::Program: drawing = &kProgram; n = 0; break;
    case Pointer::Pen: drawing = &kPen; n = 1; break;
    case Pointer::Check: drawing = &kCheck; n = 2; break;
    case Pointer::Option: drawing = &kOption; n = 3; break;
    default: return nullptr;
  }
  if (!tried_[n]) {
    tried_[n] = true;
    cursors_[n].Reset(Make(instance_, *drawing));
  }
  return cursors_[n].Get();
}

}  // namespace tovrek

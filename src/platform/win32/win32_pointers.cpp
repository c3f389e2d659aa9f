#include "platform/win32/win32_pointers.h"

#include <cstring>

namespace tovrek {

namespace {

// 'X' black, 'o' white, anything else shows what lies beneath. Rows beyond
// a drawing's last are clear.
using Rows = const char* const[20];

constexpr Rows kArrow = {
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
    "XoooooXXXXX",
    "XooXooX",
    "XoX XooX",
    "XX  XooX",
    "X    XooX",
    "     XooX",
    "      XX",
};

// A pencil, its point at the bottom left.
constexpr Rows kPencil = {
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
};

// The marks beside the arrow's tail: the program's T, a check mark and an
// option button.
constexpr Rows kT = {"XXXXXXXX", "XooooooX", "XXXooXXX", "  XooX", "  XooX", "  XooX", "  XXXX"};
constexpr Rows kTick = {"       XX", "      XoX", "     XooX", "    XooX", "X   XooX", "XX XooX", "XoXooX", " XooX", "  XX"};
constexpr Rows kDot = {"  XXXX", " XooooX", "XooXXooX", "XoXXXXoX", "XoXXXXoX", "XooXXooX", " XooooX", "  XXXX"};

struct Drawing {
  int hotX, hotY;
  const Rows* picture;
  const Rows* mark;  // null for none
  int markX, markY;
};

constexpr Drawing kProgram{0, 0, &kArrow, &kT, 12, 10};
constexpr Drawing kPen{0, 15, &kPencil, nullptr, 0, 0};
constexpr Drawing kCheck{0, 0, &kArrow, &kTick, 12, 9};
constexpr Drawing kOption{0, 0, &kArrow, &kDot, 12, 10};

constexpr int kSize = 32;
constexpr int kRowBytes = kSize / 8;

// CreateCursor's planes: AND 1 keeps the screen, AND 0 with XOR 0 is
// black, with XOR 1 white; rows of 32 pixels, the first pixel in the high bit.
void Paint(const Rows& rows, int left, int top, BYTE* andPlane, BYTE* xorPlane) {
  for (int y = 0; y < 20 && rows[y] && top + y < kSize; ++y) {
    for (int x = 0; rows[y][x] && left + x < kSize; ++x) {
      const char c = rows[y][x];
      if (c != 'X' && c != 'o') continue;
      const int byte = (top + y) * kRowBytes + (left + x) / 8;
      const BYTE bit = static_cast<BYTE>(0x80 >> ((left + x) % 8));
      andPlane[byte] = static_cast<BYTE>(andPlane[byte] & ~bit);
      if (c == 'o') xorPlane[byte] = static_cast<BYTE>(xorPlane[byte] | bit);
    }
  }
}

HCURSOR Make(HINSTANCE instance, const Drawing& d) {
  BYTE andPlane[kSize * kRowBytes];
  BYTE xorPlane[kSize * kRowBytes];
  std::memset(andPlane, 0xFF, sizeof andPlane);
  std::memset(xorPlane, 0, sizeof xorPlane);
  Paint(*d.picture, 0, 0, andPlane, xorPlane);
  if (d.mark) Paint(*d.mark, d.markX, d.markY, andPlane, xorPlane);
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

// A program with a 1024 x 768 screen at 15 twips per pixel, the poll timer
// running and a few items on the bars, for the tests of the bar's layout,
// painting and highlight.
#pragma once

#include <string>
#include <vector>

#include "bar/bar_geometry.h"
#include "bar/bar_show.h"
#include "fixture.h"

namespace tovrek {

class BarFixture : public TovrekFixture {
 public:
  BarFixture() {
    fake.PutFile("C:\\Tovrek\\Language\\TovrekBar.mnu", "142 Spacer\r\n144 Bar\r\n");
    t->language.SetFile("C:\\Tovrek\\Language\\TovrekBar.mnu");
    t->core.TwipsPerPixel = 15;
    t->items.Init(10);
    for (int b = 1; b <= 8; ++b) t->options.BarName[static_cast<size_t>(b)] = "Bar " + std::to_string(b);
    fake.clock.Start(TimerId::Poll, 50);
  }

  // An item whose program exists (unless told otherwise), at a slot.
  Item& Put(int slot, const std::string& program, bool exists = true) {
    Item& item = t->items[slot];
    item.Programma = program;
    item.Tooltip = program.substr(program.find_last_of('\\') + 1);
    if (exists) fake.PutFile(program, "");
    t->items.RecountBars();
    return item;
  }
  Item& PutSpacer(int slot, const std::string& iconFile, int16_t index) {
    Item& item = Put(slot, "C:\\Spacer", false);
    item.Spatie = 1;
    item.Icoon = iconFile;
    item.IcoonIndex = index;
    t->items.RecountBars();
    return item;
  }

  // Lays out and paints a bar as the poll loop does.
  void ShowBar(int bar) {
    ControleerAantalItems(*t, bar);
    WaardenForceFocus(*t, bar);
    Zichtbaar(*t);
  }

  FakeCanvas& BarCanvas() { return fake.barWindows.CanvasAt(BarWindow::FrmTovrek); }
  FakeCanvas& BoxCanvas() { return fake.barWindows.CanvasAt(BarWindow::PicIcoon); }
  PixelBox Box(BarWindow w) { return fake.barWindows.Placement(w); }
  bool Visible(BarWindow w) { return fake.barWindows.IsVisible(w); }
};

}  // namespace tovrek

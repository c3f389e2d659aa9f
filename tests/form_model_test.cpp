// The forms model's own rules: containers, option groups, stacking order.
#include <gtest/gtest.h>

#include "widgets/form_model.h"
#include "widgets/form_order.h"

namespace tovrek {
namespace {

// Gives each control by name, with the index in brackets if it is one of an array; a control on
// its own has a negative index and gets none.
std::vector<std::string> Names(const std::vector<Control*>& order) {
  std::vector<std::string> names;
  for (const Control* c : order) names.push_back(c->name + (c->index >= 0 ? "(" + std::to_string(c->index) + ")" : ""));
  return names;
}

// An options-dialog shape: a tab strip, two pages in an array, a frame on
// page 1 holding two option buttons, a text box on page 2.
struct TabbedForm : Form {
  // The order of adding matters, as the stacking test expects an order that follows from it. A
  // container is given by name, with an index where it is one of an array.
  TabbedForm() : Form("FrmTest", "Test", 6000, 4000) {
    Add(ControlKind::CommandButton, "CmdOK", {});
    Add(ControlKind::TabStrip, "TabCtl", {});
    Add(ControlKind::PictureBox, "TabPicOpties", {}, 1);
    Add(ControlKind::PictureBox, "TabPicOpties", {}, 2);
    Control& frame = Add(ControlKind::Frame, "FrmAnimatie", {});
    frame.container = "TabPicOpties";
    frame.containerIndex = 1;
    for (int i = 1; i <= 2; ++i) {
      Control& o = Add(ControlKind::OptionButton, "OptAnimatie", {}, i);
      o.container = "FrmAnimatie";
    }
    Control& text = Add(ControlKind::TextBox, "TxtMax", {});
    text.container = "TabPicOpties";
    text.containerIndex = 2;
  }
};

TEST(FormModel, ContainersHideAndDisableWhatSitsInThem) {
  TabbedForm f;
  Control& option = f("OptAnimatie", 1);
  EXPECT_TRUE(f.ShownToUser(option));
  f("TabPicOpties", 1).visible = false;
  EXPECT_FALSE(f.ShownToUser(option));
  EXPECT_TRUE(f.ShownToUser(f("TxtMax")));  // on the other page
  // Page 1 is still hidden here: hiding a container bears on ShownToUser and not on UsableByUser.
  EXPECT_TRUE(f.UsableByUser(option));
  f("FrmAnimatie").enabled = false;
  EXPECT_FALSE(f.UsableByUser(option));
  // Disabling reaches inwards only: the page that holds the frame stays usable.
  EXPECT_TRUE(f.UsableByUser(f("TabPicOpties", 1)));

  // Containers that name each other end the walk instead of looping.
  f("FrmAnimatie").container = "OptAnimatie";
  f("FrmAnimatie").containerIndex = 1;
  // The frame is enabled again, or its own state would decide the result and not the end of the
  // walk.
  f("FrmAnimatie").enabled = true;
  EXPECT_TRUE(f.UsableByUser(option));
  EXPECT_EQ(f.ContainerOf(f("CmdOK")), nullptr);
}

TEST(FormModel, SelectingAnOptionClearsOnlyItsOwnContainer) {
  TabbedForm f;
  // This button has no container, so it lies on the form itself and keeps its value.
  Control& other = f.Add(ControlKind::OptionButton, "OptBit", {}, 0);
  other.value = 1;
  f("OptAnimatie", 1).value = 1;
  f.SelectOption(f("OptAnimatie", 2));
  EXPECT_EQ(f("OptAnimatie", 1).value, 0);
  EXPECT_EQ(f("OptAnimatie", 2).value, 1);
  EXPECT_EQ(other.value, 1);
}

TEST(FormModel, FocusRequestIsTakenOnce) {
  TabbedForm f;
  EXPECT_EQ(f.TakeFocusRequest(), nullptr);
  f.SetFocus(f("TxtMax"));
  EXPECT_EQ(f.TakeFocusRequest(), &f("TxtMax"));
  EXPECT_EQ(f.TakeFocusRequest(), nullptr);
}

TEST(FormOrder, ContainersLieBehindInnermostFirst) {
  TabbedForm f;
  // The buttons and the text box come first in the order they were added. The frame, the pages and
  // the tab strip follow in reverse, so TxtMax stands before the frame though added after it.
  EXPECT_EQ(Names(StackingOrder(f)),
            (std::vector<std::string>{"CmdOK", "OptAnimatie(1)", "OptAnimatie(2)", "TxtMax", "FrmAnimatie",
                                      "TabPicOpties(2)", "TabPicOpties(1)", "TabCtl"}));
}

TEST(FormOrder, OptionButtonsInARowOfOneContainerShareAGroup) {
  Form f("FrmTest", "Test", 1000, 1000);
  f.Add(ControlKind::OptionButton, "OptA", {}, 0);
  f.Add(ControlKind::OptionButton, "OptA", {}, 1);
  f.Add(ControlKind::CheckBox, "ChkB", {});
  f.Add(ControlKind::OptionButton, "OptA", {}, 2);  // after a check box: a new group
  f.Add(ControlKind::OptionButton, "OptC", {}, 0).container = "Fra";
  f.Add(ControlKind::OptionButton, "OptC", {}, 1).container = "Fra";
  std::vector<Control*> order;
  for (auto& c : f.Controls()) order.push_back(c.get());
  // The first two OptA buttons share a group, the check box ends it, OptA(2) starts the next, and
  // OptC(0) starts another since its container differs.
  EXPECT_EQ(GroupStarts(order), (std::vector<bool>{true, false, true, true, true, false}));
}

}  // namespace
}  // namespace tovrek

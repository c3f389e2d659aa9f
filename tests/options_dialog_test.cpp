#include <gtest/gtest.h>

#include <functional>

#include "core/screen_size.h"
#include "core/text_helpers.h"
#include "dialogs/file_browser.h"
#include "dialogs/number_boxes.h"
#include "dialogs/options_dialog.h"
#include "fake/fake_drawing.h"
#include "fixture.h"
#include "store/item_line.h"
#include "store/options_file.h"
#include "store/options_repack.h"
#include "store/start_data.h"
#include "tovrek_version.h"

namespace tovrek {
namespace {

constexpr const char* kUserFolder = "C:\\Tovrek\\Anna (Tovrek)";
constexpr const char* kOptionsFile = "C:\\Tovrek\\Anna (Tovrek)\\Tovrek.cfg";
constexpr const char* kShortcut = "C:\\Start Menu\\Startup\\Tovrek 5.1.lnk";

// The boxes treat a minus sign in two ways. TxtMax and TxtHoek drop it, so "-12" becomes "12",
// while TxtPictoRuimte and TxtScheidingRuimte keep it and stop at their lowest value, so "-9"
// becomes "-7". Text without a number counts as 0 and is then raised to the box's minimum, which
// is why "abc" gives "1" in TxtMax.
TEST(NumberBoxes, TypedValuesFollowTheirBoxRules) {
  struct Case {
    const char* box;
    const char* typed;
    const char* shown;
    // False in the two rows where a typed 0 stays 0. It is true even where the text needs no
    // correction, as with "-3" and "40", so it does not simply mean that the text changed.
    bool movesScroll;
  } cases[] = {
      {"TxtMax", "0", "1", true},           {"TxtMax", "abc", "1", true},         {"TxtMax", "-12", "12", true},
      {"TxtHoek", "-5", "5", true},         {"TxtHoek", "0", "0", false},         {"TxtPictoRuimte", "30", "25", true},
      {"TxtPictoRuimte", "-9", "-7", true}, {"TxtPictoRuimte", "-3", "-3", true}, {"TxtScheidingRuimte", "3", "0", true},
      {"TxtScheidingRuimte", "-150", "-99", true}, {"TxtTrayIcoon", "7", "4", true}, {"TxtAnimatie", "0", "1", true},
      {"TxtFocus", "12", "9", true},         {"TxtWerkAfstand", "0", "0", false}, {"TxtKolomBreedte", "40", "40", true},
  };
  for (const Case& c : cases) {
    const int i = NumberBoxIndex(c.box);
    // Stops the test on an unknown box name, since a negative index would read outside
    // kNumberBoxes on the next line.
    ASSERT_GE(i, 0) << c.box;
    const NumberBoxValue v = CorrectNumberBox(kNumberBoxes[i], c.typed);
    EXPECT_EQ(v.text, c.shown) << c.box << " " << c.typed;
    EXPECT_EQ(v.movesScroll, c.movesScroll) << c.box << " " << c.typed;
  }
}

// User Anna, group Games, loaded as at start-up, with the shipped texts.
class OptionsDialog : public ::testing::Test, public TovrekFixture {
 public:
  // The files, folders and names must all be in place before LeesStartGegevens runs at the end,
  // because that call reads them. Tests that change t->options afterwards therefore change the
  // loaded values, and the dialog shows those changes when it opens.
  OptionsDialog() {
    fake.PutFile(kTestModule, ShippedModule());
    t->language.SetFile(kTestModule);
    t->core.AppFolder = kAppFolder;
    t->core.StartupFolder = "C:\\Start Menu\\Startup\\";
    t->core.UserSuffix = " (Tovrek)";
    t->core.ScreenWidth = 1024;
    t->core.ScreenHeight = 768;
    t->paths.UserName = "Anna";
    t->paths.GroupName = "Games";
    t->paths.UserFolder = kUserFolder;
    t->paths.ItemsFile = std::string(kUserFolder) + "\\Games.ini";
    t->paths.ItemsBackupFile = std::string(kUserFolder) + "\\Games.bak";
    t->paths.SavedItemsFile = "C:\\Tovrek\\Saved items.tvk";
    Item item = ClearedItem();
    item.Tooltip = "App";
    item.Programma = "C:\\Apps\\app.exe";
    fake.PutFile(t->paths.ItemsFile, ItemLine(item) + "\r\n");
    fake.PutFile(std::string(kUserFolder) + "\\Games.cfg", "10\r\n");
    // A file in the start-up folder that is not the program's shortcut, so the dialog must still
    // report that there is no shortcut.
    fake.PutFile("C:\\Start Menu\\Startup\\desktop.ini", "");
    LeesStartGegevens(*t);
  }

  // Opens the dialog through the command; `act` runs in each opening, with
  // its number (0 the first).
  void Open(std::function<void(FrmConfiguratie&, int)> act) {
    int opening = 0;
    // The script holds the local counter by reference. That works because ShowOptionsDialog runs
    // each opening, reopenings included, before it returns. For another round call Open again,
    // which registers a new script with its own counter.
    fake.forms.scripts["FrmConfiguratie"] = [act, &opening](Form& form) {
      act(static_cast<FrmConfiguratie&>(form), opening++);
    };
    ShowOptionsDialog(*t);
  }

  // Imitates typing: the text is stored first, then the change handler is called by hand, so the
  // handler finds the new text and can correct it in place.
  static void Type(FrmConfiguratie& d, const std::string& box, const std::string& text) {
    d(box).text = text;
    d(box).onChange();
  }
  // The new value is set before the click handler runs; the click itself does not toggle the box,
  // so the caller states the wanted value.
  static void Tick(FrmConfiguratie& d, const std::string& name, int index, int value) {
    d(name, index).value = value;
    d(name, index).onClick();
  }
  // Index -1 means a control that is not part of an array. The handler is called directly without
  // looking at enabled, so a test that cares whether a button can be used must check that itself.
  static void Press(FrmConfiguratie& d, const std::string& name, int index = -1) { d(name, index).onClick(); }
  std::vector<std::string> OptionLinesOnDisk() { return SplitLines(fake.FileContent(kOptionsFile)); }
};

TEST_F(OptionsDialog, OpensWithSaveDisabledAndTheSettingsShown) {
  // Focus1 works in reverse here: 0 makes ChkFocus(1) ticked. Menus0 32 ticks ChkMenus(0), and the
  // two settings at 1 are what disable CmdMuiswijzer and CmdPopup below.
  t->options.Focus1 = 0;
  t->options.Menus0 = 32;
  t->options.WindowsStandaardCursor = 1;
  t->options.Menus1 = 1;
  t->options.Hoek = 77;
  t->core.LastOptionsTab = 2;
  Open([&](FrmConfiguratie& d, int) {
    EXPECT_EQ(d.caption, t->Text(601));
    EXPECT_FALSE(d("CmdOpslaan").enabled);
    EXPECT_EQ(d("LblGebruiker").caption, " *" + t->PaddedText(129) + "Anna (Games) * ");
    EXPECT_TRUE(d("TabPicOpties", 2).visible);
    EXPECT_FALSE(d("TabPicOpties", 1).visible);
    // Tab pictures count from 1 and the tab list from 0, so last tab 2 selects entry 1.
    EXPECT_EQ(d("TabCtl").listIndex, 1);
    EXPECT_EQ(d("ChkFocus", 1).value, 1);
    EXPECT_EQ(d("ChkMenus", 0).value, 1);
    EXPECT_FALSE(d("CmdMuiswijzer").enabled);
    EXPECT_FALSE(d("CmdPopup").enabled);
    EXPECT_EQ(d("TxtHoek").text, "77");
    EXPECT_EQ(d("HScroll", 4).value, 77);
    EXPECT_EQ(d("ChkOpstarten").value, 1);  // no start-up shortcut
    EXPECT_FALSE(d("TxtParam").enabled);
    EXPECT_FALSE(d("CmdScherm", 1).enabled);  // no screen saver
    EXPECT_FALSE(d("CmdScherm", 2).enabled);  // Frequenties 0
    Press(d, "CmdAnnuleer");
  });
  EXPECT_EQ(fake.forms.shownForms, std::vector<std::string>{"FrmConfiguratie"});
  // The flag must be cleared once the dialog has gone, because ShowOptionsDialog does nothing
  // while it is set. The poll timer must be running again too.
  EXPECT_FALSE(t->core.OptionsOpen);
  EXPECT_TRUE(fake.clock.IsOn(TimerId::Poll));
}

// A module whose captions are longer than the buttons' places widens the
// buttons, and the form with its tab pages widens to hold the row.
TEST_F(OptionsDialog, LongCaptionsWidenTheButtonsAndTheForm) {
  const FrmConfiguratie usual(*t);
  fake.forms.captionTwipsPerCharacter = 150;
  const FrmConfiguratie wide(*t);
  int right = 0;
  for (const char* name : {"CmdOpslaan", "CmdAnnuleer", "CmdEinde", "CmdGebruiker", "CmdWijzigen", "CmdTaal",
                           "CmdInfo", "CmdHomePage", "CmdHelp"}) {
    const Control& b = *wide.Find(name);
    EXPECT_GE(b.bounds.width, static_cast<int>(b.caption.size()) * 150) << name;
    EXPECT_GE(b.bounds.width, usual.Find(name)->bounds.width) << name;
    EXPECT_GT(b.bounds.left, right) << name;  // no button over the one before
    right = b.bounds.left + b.bounds.width;
  }
  EXPECT_GT(wide.width, usual.width);
  EXPECT_LE(right + 120, wide.width);
  EXPECT_EQ(wide.Find("TabPicOpties", 3)->bounds.width - usual.Find("TabPicOpties", 3)->bounds.width,
            wide.width - usual.width);
  EXPECT_EQ(wide.Find("TabCtl")->bounds.width + 240, wide.width);
}

// Check boxes and option buttons whose captions need more than their place
// grow, what lies beside them moves along, and no two controls of a page
// overlap; the pages still hold all their controls.
TEST_F(OptionsDialog, LongCheckCaptionsWidenTheirColumnsWithoutOverlaps) {
  fake.forms.captionTwipsPerCharacter = 150;
  const FrmConfiguratie d(*t);
  const auto overlap = [](const Bounds& a, const Bounds& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
  };
  for (int tab = 1; tab <= 5; ++tab) {
    const Control& page = *d.Find("TabPicOpties", tab);
    std::vector<const Control*> on;
    for (const auto& c : d.Controls()) {
      const Control* outer = d.ContainerOf(*c);
      if (outer == &page || (outer && d.ContainerOf(*outer) == &page)) on.push_back(c.get());
    }
    for (const Control* c : on) {
      SCOPED_TRACE(c->name + "(" + std::to_string(c->index) + ") on tab " + std::to_string(tab));
      if ((c->kind == ControlKind::CheckBox || c->kind == ControlKind::OptionButton) && d.ContainerOf(*c) == &page) {
        EXPECT_GE(c->bounds.width, static_cast<int>(c->caption.size()) * 150 + 300);
      }
      EXPECT_LE(c->bounds.left + c->bounds.width, page.bounds.left + page.bounds.width);
      for (const Control* o : on)
        if (o != c && d.ContainerOf(*o) != c && d.ContainerOf(*c) != o && c->visible && o->visible) {
          EXPECT_FALSE(overlap(c->bounds, o->bounds)) << o->name << "(" << o->index << ")";
        }
    }
  }
}

// The room beside a caption grows with the screen's DPI as the caption
// does: the same twips whether a pixel is 15 twips (96 DPI) or 10 (144 DPI),
// so that a check box's larger box and a button's edges still leave the
// caption its room.
TEST_F(OptionsDialog, RoomBesideLongCaptionsKeepsItsTwipsAtEveryDpi) {
  fake.forms.captionTwipsPerCharacter = 150;
  for (const int tpp : {15, 10, 7}) {
    SCOPED_TRACE("twips per pixel " + std::to_string(tpp));
    t->core.TwipsPerPixel = tpp;
    const FrmConfiguratie d(*t);
    const Control& check = *d.Find("ChkAutoActiveer");
    EXPECT_GE(check.bounds.width, static_cast<int>(check.caption.size()) * 150 + 300);
    const Control& button = *d.Find("CmdGebruiker");
    EXPECT_GE(button.bounds.width, static_cast<int>(button.caption.size()) * 150 + 180);
  }
}

TEST_F(OptionsDialog, ScreenButtonsFollowTheScreenSaverAndTheRefreshRate) {
  fake.displaySettings.screenSaverActive = true;
  t->options.Frequenties = 75;
  Open([&](FrmConfiguratie& d, int) {
    EXPECT_TRUE(d("CmdScherm", 1).enabled);
    EXPECT_TRUE(d("CmdScherm", 2).enabled);
    // Button 1 starts the screen saver directly; button 0 opens the display settings through
    // rundll32, which is the single shell call checked below.
    Press(d, "CmdScherm", 1);
    Press(d, "CmdScherm", 0);
    Press(d, "CmdAnnuleer");
  });
  EXPECT_EQ(fake.displaySettings.screenSaverStarts, 1);
  ASSERT_EQ(fake.shell.executed.size(), 1u);
  EXPECT_EQ(fake.shell.executed[0].file, "rundll32.exe");
  EXPECT_EQ(fake.shell.executed[0].parameters.value_or(""), "shell32.dll,Control_RunDLL desk.cpl");
}

TEST_F(OptionsDialog, DependentButtonsFollowTheirBoxesBothWays) {
  Open([&](FrmConfiguratie& d, int) {
    // The popup background button follows ChkMenus(1) alone.
    Tick(d, "ChkPopupMenus", 2, 1);
    EXPECT_TRUE(d("CmdPopup").enabled);
    Tick(d, "ChkMenus", 1, 1);
    EXPECT_FALSE(d("CmdPopup").enabled);
    Tick(d, "ChkMenus", 1, 0);
    EXPECT_TRUE(d("CmdPopup").enabled);
    Tick(d, "ChkWindowsStandaardCursor", -1, 1);
    EXPECT_FALSE(d("CmdMuiswijzer").enabled);
    Tick(d, "ChkWindowsStandaardCursor", -1, 0);
    EXPECT_TRUE(d("CmdMuiswijzer").enabled);
    Tick(d, "ChkAnimatie", 0, 0);
    EXPECT_FALSE(d("TxtAnimatie").enabled);
    EXPECT_FALSE(d("OptAnimatie", 3).enabled);
    Tick(d, "ChkReload", -1, 1);
    EXPECT_FALSE(d("HScroll", 10).enabled);
    // ChkOpstarten is ticked when there is no start-up shortcut, so clearing it is what makes the
    // shortcut's arguments editable.
    Tick(d, "ChkOpstarten", -1, 0);
    EXPECT_TRUE(d("TxtParam").enabled);
    EXPECT_TRUE(d("CmdOpslaan").enabled);
    // The ticks above count as unsaved changes, so Cancel will ask a question. The answer has to
    // be queued before the press; No leaves without saving.
    fake.boxes.answers.push_back(BoxAnswer::No);
    Press(d, "CmdAnnuleer");
  });
}

TEST_F(OptionsDialog, SavesCorrectedValuesAtTheirLines) {
  Open([&](FrmConfiguratie& d, int) {
    Type(d, "TxtHoek", "-5");
    EXPECT_EQ(d("TxtHoek").text, "5");
    EXPECT_TRUE(d("CmdOpslaan").enabled);
    Type(d, "TxtPictoRuimte", "30");
    Type(d, "TxtScheidingRuimte", "3");
    Type(d, "TxtTrayIcoon", "7");
    EXPECT_EQ(d.TrayPicture(), 4);
    Type(d, "TxtWerkAfstand", "0");
    d("HScroll", 7).value = -2;  // the scroll bar writes into its box
    d("HScroll", 7).onChange();
    EXPECT_EQ(d("TxtPictoRuimte").text, "-2");
    Press(d, "CmdOpslaan");
    // Saving clears the pending change, so the Cancel that follows needs no queued answer.
    EXPECT_FALSE(d("CmdOpslaan").enabled);
    Press(d, "CmdAnnuleer");
  });
  const std::vector<std::string> lines = OptionLinesOnDisk();
  ASSERT_GE(lines.size(), 50u);
  EXPECT_EQ(LeadingNumber(lines[4]), 5);    // Hoek
  EXPECT_EQ(LeadingNumber(lines[7]), 0);    // WerkAfstand
  EXPECT_EQ(LeadingNumber(lines[31]), -2);  // PictoRuimte
  EXPECT_EQ(LeadingNumber(lines[32]), 0);   // ScheidingRuimte
  EXPECT_EQ(LeadingNumber(lines[49]), 4);   // TrayIcoon
  // Saving updates the settings in memory as well as the file.
  EXPECT_EQ(t->options.Hoek, 5);
}

// A change, then the language button: Cancel keeps the dialog with the
// change; No drops it, opens the language chooser and then the dialog again.
TEST_F(OptionsDialog, LeavingWithChangesAsksFirst) {
  Open([&](FrmConfiguratie& d, int opening) {
    if (opening == 0) {
      Tick(d, "ChkAutoSchik", -1, 1);
      fake.boxes.answers.push_back(BoxAnswer::Cancel);
      Press(d, "CmdTaal");
      EXPECT_EQ(fake.boxes.shown.back().text, t->Text(251));
      EXPECT_EQ(fake.boxes.shown.back().buttons, BoxButtons::YesNoCancel);
      EXPECT_FALSE(d.IsUnloaded());
      EXPECT_EQ(d("ChkAutoSchik").value, 1);
      EXPECT_TRUE(d("CmdOpslaan").enabled);
      // The second press asks again, and needs its own answer.
      fake.boxes.answers.push_back(BoxAnswer::No);
      Press(d, "CmdTaal");
      EXPECT_TRUE(d.IsUnloaded());
      // The first dialog is unloaded at this point; the checks below belong to the second opening.
      return;
    }
    EXPECT_EQ(d("ChkAutoSchik").value, 0);
    EXPECT_FALSE(d("CmdOpslaan").enabled);
    Press(d, "CmdAnnuleer");
  });
  EXPECT_EQ(fake.forms.shownForms, (std::vector<std::string>{"FrmConfiguratie", "FrmBladeren", "FrmConfiguratie"}));
  EXPECT_EQ(t->options.AutoSchik, 0);
  EXPECT_FALSE(t->core.OptionsOpen);
}

// The steps build on each other: closing the browser keeps tool.exe, choosing a file replaces it
// with backup.bat, and the last button empties the setting. Their order therefore matters.
TEST_F(OptionsDialog, ChoosingTheProgramRunBeforeShutDown) {
  fake.PutFile("C:\\Apps\\backup.bat", "x");
  fake.PutFile("C:\\Apps\\tool.exe", "x");
  t->options.ProgHerstart[1] = "C:\\Apps\\tool.exe";
  struct Step {
    std::function<void(FrmBladeren&)> act;
    const char* program;
  } steps[] = {
      {[](FrmBladeren& b) { b.QueryClose(); }, "C:\\Apps\\tool.exe"},
      {[](FrmBladeren& b) {
         auto& list = b.FileList();
         list.listIndex = 0;  // backup.bat
         list.onClick();
         b("CmdOK").onClick();
       },
       "C:\\Apps\\backup.bat"},
      {[](FrmBladeren& b) { b("CmdGeenProgrammma").onClick(); }, ""},
  };
  Open([&](FrmConfiguratie& d, int) {
    for (const Step& s : steps) {
      fake.forms.scripts["FrmBladeren"] = [&](Form& form) {
        auto& b = static_cast<FrmBladeren&>(form);
        EXPECT_EQ(b.caption, t->Text(242));
        // The bar's window is disabled while the browser is open and must be enabled again
        // afterwards, or the bar would stay unusable.
        EXPECT_EQ(fake.windows.disabled, std::set<WindowRef>{fake.barWindows.Ref(BarWindow::FrmTovrek)});
        s.act(b);
      };
      Press(d, "CmdProgHerstart", 1);
      EXPECT_TRUE(fake.windows.disabled.empty());
      EXPECT_EQ(t->options.ProgHerstart[1], s.program);
      // A chosen program is shown with a space on either side; without one the tooltip falls back
      // to text 694.
      EXPECT_EQ(d("CmdProgHerstart", 1).toolTip, *s.program ? " " + std::string(s.program) + " " : t->PaddedText(694));
    }
    EXPECT_TRUE(d("CmdOpslaan").enabled);
    fake.boxes.answers.push_back(BoxAnswer::Yes);
    Press(d, "CmdAnnuleer");
  });
  EXPECT_EQ(t->options.ProgHerstart[1], "");
}

TEST_F(OptionsDialog, PictureButtonsComeBackToTheDialog) {
  Open([&](FrmConfiguratie& d, int opening) {
    // Only the first opening presses the picture button. Pressing it again in the second would
    // start another round instead of ending the test.
    if (opening == 0) Press(d, "CmdBalkBitmap");
    else Press(d, "CmdAnnuleer");
  });
  EXPECT_EQ(fake.forms.shownForms, (std::vector<std::string>{"FrmConfiguratie", "FrmBladeren", "FrmConfiguratie"}));
}

// The start-up shortcut's arguments show in the box; a shortcut that is
// there but cannot be read still counts as starting with Windows, with no
// arguments.
TEST_F(OptionsDialog, AStartupShortcutShowsItsArguments) {
  for (const bool readable : {true, false}) {
    SCOPED_TRACE(readable);
    if (readable) {
      ShellLink link;
      link.target = "C:\\Tovrek\\Tovrek.exe";
      link.arguments = "/STARTUP";
      ASSERT_TRUE(fake.shellLinks.Create(kShortcut, link));
    } else {
      fake.PutFile(kShortcut, "no shortcut");
    }
    std::string shown = "not read";
    Open([&](FrmConfiguratie& d, int) {
      EXPECT_EQ(d("ChkOpstarten").value, 0);
      EXPECT_TRUE(d("TxtParam").enabled);
      shown = d("TxtParam").text;
      Press(d, "CmdAnnuleer");
    });
    EXPECT_EQ(shown, readable ? "/STARTUP" : "");
  }
}

TEST_F(OptionsDialog, TheDisplayTabOffersTheListedModes) {
  // The current mode is 800 by 600 at 16 bits, so ModeOptie(1) and OptBit(1) must be marked at
  // opening. OptBit(0) is offered because of the 8-bit mode in the list.
  fake.system.screen = {15, 800, 600, 16};
  t->display.ModeList = {{640, 480, 16, 60, 0}, {800, 600, 16, 60, 0}, {1024, 768, 32, 60, 0}, {720, 400, 8, 60, 0}};
  t->display.ModesListed = true;
  Open([&](FrmConfiguratie& d, int) {
    EXPECT_TRUE(d("ModeOptie", 0).enabled);
    EXPECT_TRUE(d("ModeOptie", 1).enabled);
    EXPECT_EQ(d("ModeOptie", 1).value, 1);
    EXPECT_FALSE(d("ModeOptie", 2).enabled);  // only at 32 bits
    EXPECT_EQ(d("OptBit", 1).value, 1);
    EXPECT_TRUE(d("OptBit", 0).enabled);
    EXPECT_FALSE(d("OptBit", 2).enabled);
    EXPECT_FALSE(d("ChkWijzigStart").enabled);
    // SelectOption moves the mark within the option group; the click handler is fired separately
    // and refreshes the modes offered at 32 bits.
    d.SelectOption(d("OptBit", 3));
    Press(d, "OptBit", 3);
    EXPECT_TRUE(d("ModeOptie", 2).enabled);
    EXPECT_FALSE(d("ModeOptie", 1).enabled);
    EXPECT_TRUE(d("ChkWijzigStart").enabled);
    // 800 by 600 is not listed at 32 bits, so the mark moves to the first mode. Trying a depth is
    // not a change to save, hence the disabled save button.
    EXPECT_EQ(d("ModeOptie", 0).value, 1);
    EXPECT_FALSE(d("CmdOpslaan").enabled);
    Press(d, "CmdAnnuleer");
  });
}

// The primary first, then the other monitors by their place from the
// left; the choice is saved as the options file's last line and moves the
// bars at once.
TEST_F(OptionsDialog, TheDisplayTabChoosesTheBarsMonitor) {
  fake.system.monitors = {{{0, 0, 1024, 768}, true}, {{-1280, 0, 0, 1024}, false}, {{1024, 0, 2048, 768}, false}};
  Open([&](FrmConfiguratie& d, int) {
    Control& box = d("CmbMonitor");
    EXPECT_EQ(box.list, (std::vector<std::string>{t->Text(177), t->Text(178) + " 1", t->Text(178) + " 3"}));
    EXPECT_EQ(box.listIndex, 0);
    EXPECT_EQ(box.container, "TabPicOpties");
    EXPECT_EQ(box.containerIndex, 4);
    box.listIndex = 2;
    box.onClick();
    EXPECT_TRUE(d("CmdOpslaan").enabled);
    Press(d, "CmdOpslaan");
    Press(d, "CmdAnnuleer");
  });
  const std::vector<std::string> lines = OptionLinesOnDisk();
  ASSERT_EQ(lines.size(), 67u);
  EXPECT_EQ(lines[66], "3");
  EXPECT_EQ(t->options.Monitor, 3);
  EXPECT_EQ(ScreenArea(*t), (PixelRect{1024, 0, 2048, 768}));
}

// A monitor that is not attached while the dialog is open stays chosen, and
// says so; saving another change keeps it.
TEST_F(OptionsDialog, AChosenMonitorThatIsAwayStaysChosen) {
  t->options.Monitor = 2;
  Open([&](FrmConfiguratie& d, int) {
    Control& box = d("CmbMonitor");
    EXPECT_EQ(box.list, (std::vector<std::string>{t->Text(177), t->Text(178) + " 2 " + t->Text(182)}));
    EXPECT_EQ(box.listIndex, 1);
    Type(d, "TxtHoek", "12");
    Press(d, "CmdOpslaan");
    Press(d, "CmdAnnuleer");
  });
  EXPECT_EQ(OptionLinesOnDisk()[66], "2");
  EXPECT_EQ(ScreenArea(*t), (PixelRect{0, 0, 1024, 768}));  // on the primary meanwhile
}

TEST_F(OptionsDialog, NothingWhileOpenOrWhileTheBarIsInactive) {
  t->launch.BarInactive = 1;
  ShowOptionsDialog(*t);
  // Reset so that the second call can be stopped by OptionsOpen alone; each condition must be
  // enough by itself.
  t->launch.BarInactive = 0;
  t->core.OptionsOpen = true;
  ShowOptionsDialog(*t);
  EXPECT_TRUE(fake.forms.shownForms.empty());
}

TEST_F(OptionsDialog, ShutDownButtonsLeaveThroughLeaveWindows) {
  Open([&](FrmConfiguratie& d, int) {
    Press(d, "CmdPCuit");
    // The dialog records what should follow and with which mode; the effects are checked after it
    // has closed.
    EXPECT_EQ(d.Next(), OptionsNext::LeaveWindows);
    EXPECT_EQ(d.NextEndMode(), 1);
  });
  // Windows is asked to shut down (never for real: the fake session), and
  // the program ends.
  EXPECT_TRUE(fake.log.Contains("ExitWindowsEx 13"));
  EXPECT_TRUE(fake.system.ended);
}

// The dialog comes forward when it opens: topmost with Focus1 0.
TEST_F(OptionsDialog, ComesToTheFrontWhenItOpens) {
  fake.forms.shownWindow = 300;
  fake.windows.shown.insert(300);
  t->options.Focus1 = 0;
  // Drops the calls logged while the fixture started up, so that the matches below come from this
  // opening.
  fake.log.calls.clear();
  Open([&](FrmConfiguratie& d, int) { Press(d, "CmdAnnuleer"); });
  EXPECT_TRUE(fake.log.Contains("SetZOrder 300 topmost"));
  EXPECT_TRUE(fake.log.Contains("SetForegroundWindow 300"));
  EXPECT_EQ(t->bar.LastFrontWindow, 300u);
}

// The information tab: texts 14 to 16 and the built-in picture, or
// Logo.ini's text and Logo.sys at its own size, centred 30 twips low in
// the built-in picture's place; a Logo.sys that is no picture keeps the
// built-in one. The tray picture follows the tray box.
TEST_F(OptionsDialog, InformationTabAndTrayPicture) {
  const std::string logoText = std::string(kUserFolder) + "\\Logo.ini";
  const std::string logoPicture = std::string(kUserFolder) + "\\Logo.sys";
  Open([&](FrmConfiguratie& d, int) {
    EXPECT_EQ(d("TxtInfo").text, t->Text(14) + "\r\n" + t->Text(15) + "\r\n\r\n" + t->Text(16) +
                                     "\r\n\r\nVersion " TOVREK_VERSION);
    EXPECT_FALSE(d.ShowsOwnLogo());
    EXPECT_EQ(d.PictureIcon(d("ImgFotoLogo")), fake.graphics.ProgramIcon());
    EXPECT_EQ(static_cast<const FakeIcon*>(d.PictureIcon(d("ImgTray")))->name, "tray 0");
    Type(d, "TxtTrayIcoon", "1");  // the first set's disabled picture
    EXPECT_EQ(static_cast<const FakeIcon*>(d.PictureIcon(d("ImgTray")))->name, "tray 4");
    Type(d, "TxtTrayIcoon", "9");  // shown as 4: the mouse icon
    EXPECT_EQ(static_cast<const FakeIcon*>(d.PictureIcon(d("ImgTray")))->name, "tray 3");
    Press(d, "CmdAnnuleer");
  });

  fake.PutFile(logoText, "Our own launcher\r\nfor the office");
  fake.PutFile(logoPicture, "not a picture");
  Open([&](FrmConfiguratie& d, int) {
    EXPECT_EQ(d("TxtInfo").text, "Our own launcher\r\nfor the office");
    EXPECT_FALSE(d.ShowsOwnLogo());
    EXPECT_EQ(d.PictureIcon(d("ImgFotoLogo")), fake.graphics.ProgramIcon());
    d.Unload();
  });

  // A huge Logo.ini is read only as far as the box takes it, in whole
  // lines; one the system holds open keeps the built-in text.
  std::string line = std::string(98, 'x') + "\r\n";
  std::string huge;
  while (huge.size() < 20u << 20) huge += line;
  fake.PutFile(logoText, huge);
  Open([&](FrmConfiguratie& d, int) {
    const std::string& shown = d("TxtInfo").text;
    EXPECT_EQ(shown.size(), 32700u);
    EXPECT_EQ(shown, huge.substr(0, 32700));
    d.Unload();
  });
  fake.files.held.push_back(logoText);
  Open([&](FrmConfiguratie& d, int) {
    EXPECT_EQ(d("TxtInfo").text, t->Text(14) + "\r\n" + t->Text(15) + "\r\n\r\n" + t->Text(16) +
                                     "\r\n\r\nVersion " TOVREK_VERSION);
    d.Unload();
  });
  fake.files.held.clear();

  fake.graphics.pictures[logoPicture] = {100, 60};
  Bounds place;
  Open([&](FrmConfiguratie& d, int) {
    ASSERT_TRUE(d.ShowsOwnLogo());
    EXPECT_EQ(d.PictureIcon(d("ImgFotoLogo")), nullptr);
    ASSERT_NE(d.PicturePicture(d("ImgFotoLogo")), nullptr);
    place = d("ImgFotoLogo").bounds;
    d.Unload();
  });
  const Bounds builtIn = FrmConfiguratie(*t)("ImgFotoLogo").bounds;
  EXPECT_EQ(place.width, 1500);
  EXPECT_EQ(place.height, 900);
  EXPECT_EQ(place.left + place.width / 2, builtIn.left + builtIn.width / 2);
  EXPECT_EQ(place.top + place.height / 2, builtIn.top + builtIn.height / 2 + 30);
}

// The program has no web site: its home page is the shipped help's start
// page, opened like any help page; with an empty table the item editor
// follows, as after Cancel.
TEST_F(OptionsDialog, HomePageOpensTheHelpStartPage) {
  const std::string start = "C:\\Tovrek\\Help\\index.htm";
  fake.PutFile(start, "<html>");
  fake.shell.associations[start] = "C:\\Browser\\view.exe";
  Open([&](FrmConfiguratie& d, int) { Press(d, "CmdHomePage"); });
  ASSERT_EQ(fake.shell.executed.size(), 1u);
  EXPECT_EQ(fake.shell.executed[0].file, "\"C:\\Browser\\view.exe\"");
  EXPECT_EQ(fake.shell.executed[0].parameters, "\"" + start + "\"");
  EXPECT_TRUE(fake.boxes.shown.empty());
}

// The pointers the controls take at the first activation: the program's
// on buttons and scroll bars (the cursor chosen in the options when there
// is one), pen, check and option marks on text boxes, check boxes and
// option buttons; the Windows pointer everywhere when it is asked for.
TEST_F(OptionsDialog, ControlsTakeTheProgramsPointers) {
  struct Case {
    const char* name;
    int windowsCursor;
    // 0 stands for no chosen cursor. The last row keeps 77 to show that the Windows pointer wins
    // over a chosen one.
    CursorRef custom;
    Pointer button, text, check, option;
  } cases[] = {
      {"own pointers", 0, 0, Pointer::Program, Pointer::Pen, Pointer::Check, Pointer::Option},
      {"a chosen cursor", 0, 77, Pointer::FormClass, Pointer::Pen, Pointer::Check, Pointer::Option},
      {"the Windows pointer", 1, 77, Pointer::Own, Pointer::Own, Pointer::Own, Pointer::Own},
  };
  for (const Case& c : cases) {
    t->options.WindowsStandaardCursor = static_cast<uint8_t>(c.windowsCursor);
    t->bar.CustomCursor = c.custom;
    Open([&](FrmConfiguratie& d, int) {
      EXPECT_EQ(d("CmdAnnuleer").pointer, c.button) << c.name;
      EXPECT_EQ(d("HScroll", 4).pointer, c.button) << c.name;
      EXPECT_EQ(d("TxtHoek").pointer, c.text) << c.name;
      EXPECT_EQ(d("ChkReload").pointer, c.check) << c.name;
      EXPECT_EQ(d("OptAnimatie", 2).pointer, c.option) << c.name;
      // The tab control keeps its own pointer in each of the cases.
      EXPECT_EQ(d("TabCtl").pointer, Pointer::Own) << c.name;
      Press(d, "CmdAnnuleer");
    });
  }
}

}  // namespace
}  // namespace tovrek

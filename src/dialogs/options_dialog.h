// The options dialog (FrmConfiguratie): five tabs of settings, a save
// button that stays disabled until something changes, and the buttons that
// hand off to the other dialogs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "widgets/form_model.h"

namespace tovrek {

class Tovrek;

// What ShowOptionsDialog does once the dialog has closed: the buttons that
// leave the dialog name the next step, which runs after it is gone.
enum class OptionsNext {
  Nothing,
  EndProgram,
  ItemEditor,
  Users,
  Language,
  Picture,
  LeaveWindows,
  HomePage,
};

class FrmConfiguratie : public Form {
 public:
  explicit FrmConfiguratie(Tovrek& t);

  void Load() override;
  void Activate() override;

  // Settings to controls, with the change handlers quiet.
  void FillOptionsControls();
  // Text 251: Yes saves, No drops the changes, Cancel abandons. False on
  // Cancel.
  bool AskSaveChanges();
  void UpdateDisplayTab(int depth);

  // ---- Events ----
  void TabCtl_Click();
  void NumberBox_Change(int index);
  void HScroll_Change(int index);
  void Check_Click(const std::string& name, int index);
  void Option_Click();
  void OptBit_Click(int index);
  void TxtParam_Change();
  void CmdOpslaan_Click();
  void CmdAnnuleer_Click();
  void CmdEinde_Click();
  void CmdWijzigen_Click();
  void CmdGebruiker_Click();
  void CmdTaal_Click();
  void CmdHomePage_Click();
  void CmdHelp_Click();
  void CmdInfo_Click();
  void CmdPicture_Click(int kind);
  void CmdLeave_Click(int endMode);
  void CmdProgHerstart_Click(int k);
  void CmdWijzigScherm_Click();
  void CmdScherm_Click(int index);
  void CmbMonitor_Click();

  // The Monitor setting the monitor box shows.
  int ChosenMonitor() const;

  OptionsNext Next() const { return next_; }
  int NextPictureKind() const { return nextPicture_; }
  int NextEndMode() const { return nextEndMode_; }
  int TrayPicture() const { return trayPicture_; }  // the icon ImgTray shows, 0..4
  bool ShowsOwnLogo() const { return logo_ != nullptr; }  // Logo.sys in place of the built-in picture

  const Icon* PictureIcon(const Control& box) const override;
  const Picture* PicturePicture(const Control& box) const override;

 private:
  void BuildTab1();
  void BuildTab2();
  void BuildTab3();
  void BuildTab4();
  void BuildTab5();
  void BuildButtons();
  void Widen(int newWidth);
  void FitPage(int tab);
  bool OnPage(const Control& c, int tab, const Control** frame) const;
  void ShowTab(int tab);
  void Changed();
  void UpdateDependents();
  void RenewProgramTips();
  // Runs AskSaveChanges when there is something to save; false when the
  // user cancelled.
  bool ReadyToLeave();
  void Leave(OptionsNext next);
  void FillStartupControls();
  void FillMonitorBox();
  void ShowTrayPicture(int value);
  void LoadLogoPicture();
  bool Loading() const { return loading_ > 0; }

  Tovrek& t_;
  int loading_ = 0;
  int slotCountAtOpen_;
  int activations_ = 0;
  int trayPicture_ = 0;
  std::unique_ptr<Picture> logo_;
  std::vector<int> monitorChoices_;  // the Monitor setting of each entry of CmbMonitor
  OptionsNext next_ = OptionsNext::Nothing;
  int nextPicture_ = 0;
  int nextEndMode_ = 0;
};

// Shows the options dialog modally, with the poll timer off, and opens it
// again while the dialog asks to return to it. Nothing while a launched
// program keeps the bar inactive or while the dialog is open already.
void ShowOptionsDialog(Tovrek& t);

}  // namespace tovrek

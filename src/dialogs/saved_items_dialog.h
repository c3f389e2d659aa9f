// The saved-items dialog (FrmBackupItems): items kept before they left a
// bar, to be put back; in check mode the result of the item check.
#pragma once

#include <string>
#include <vector>

#include "widgets/form_model.h"

namespace tovrek {

class Tovrek;

enum class SavedItemsMode { Normal, Check };

class FrmBackupItems : public Form {
 public:
  FrmBackupItems(Tovrek& t, SavedItemsMode mode);

  void Load() override;

  void CmbTitels_Click();
  void CmdOK_Click();
  void CmdAnnuleer_Click();
  void CmdLinks_Click();
  void CmdRechts_Click();
  void CmdBalk_Click(int step);
  void CmdWis_Click();
  void CmdWisAlles_Click();
  void CmdBewaar_Click();
  void CmdGaNaar_Click();
  void CmdHelp_Click();

  bool Saved() const { return saved_; }
  // Changes made since the last Save (or since loading): Cancel dropped them.
  bool Unsaved() const;
  bool WentToItem() const { return goTo_; }
  // The in-memory lines, 1-based as in the file; deleted ones are blank.
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  void Build();
  void SetCaptions();
  void LoadLines();
  void FillList();
  void UpdateCaption();
  // The line number of the selected entry, 0 for none.
  int SelectedLine() const;
  void RemoveEntry(int line);
  void ShowBarOf(int slot);
  // Says that the saved-items file could not be written.
  void ReportUnwritten();
  // Check mode, after a Save that may have compacted the bars: each entry
  // left takes the slot that now holds its item.
  void FollowMovedItems();

  Tovrek& t_;
  SavedItemsMode mode_;
  std::vector<std::string> lines_;
  std::vector<std::string> deleted_;  // check mode: lines of the slots cleared
  bool saved_ = false;
  bool goTo_ = false;
};

// The dialog in normal mode, modal, with the poll timer off.
void ShowSavedItems(Tovrek& t);

}  // namespace tovrek

// The item editor's form: one slot of the item table at a time.
#pragma once

#include <array>
#include <string>

#include "platform/message_boxes.h"
#include "platform/window_ref.h"
#include "widgets/form_model.h"

namespace tovrek {

class Tovrek;
struct BrowseAnswer;

// Results of ValidateItem; 10 is a check the user cancelled.
namespace validation {
inline constexpr int Fine = 0, NoProgram = 1, NoFolder = 2, NoIcon = 3, NoSound = 4, NoTooltip = 5;
inline constexpr int Cancelled = 10;
}  // namespace validation

// The marks the buttons leave for ExitEditor.
struct ExitMarks {
  bool cancel = false, previous = false, next = false, del = false, save = false, update = false,
       options = false;
};

class FrmItemsWijzigen : public Form {
 public:
  explicit FrmItemsWijzigen(Tovrek& t);

  void Load() override;
  void Activate() override;
  // The item menu, carried out by the dialog itself.
  void ContextMenu() override;
  // The explanation button shows the tray icon's active picture.
  const Icon* PictureIcon(const Control& box) const override;

  void LoadItemIntoEditor();
  void StoreEditorIntoItem();
  void ExitEditor();
  void ApplyItemKind();
  // Sets ValidationCode; false when the action is to stop.
  bool ValidateItem();
  bool ReportValidation();
  // The tool-tip box holds more than blanks.
  bool HasCaption();
  void ShowDisplayChoices(int depth);

  void CmdBewaar_Click();
  void CmdConfiguratie_Click();
  void CmdAnnuleer_Click();
  void CmdPijlLinks_Click();
  void CmdPijlRechts_Click();
  void CmdScrol_Click(int index);
  void CmdVerwijderen_Click();
  void CmdUpdate_Click();
  void CmdProgramma_Click();
  void CmdIcoon_Click();
  void CmdWerkmap_Click();
  void CmdGeluid_Click();
  void CmdGebruiker_Click();
  void CmdExplorer_Click();
  void CmdHelp_Click();
  void CmdTip_Click();
  void ChkSpatie_Click();
  void ChkGebruiker_Click();
  void ChkScherm_Click();
  void OptBit_Click(int index);
  void TxtHotkey_Change();
  void TxtIndex_Change();
  void TxtIcoon_Change();
  void TxtBalkNaam_Change();
  void HScrollIndex_Change();
  // Any change of a field, check box or option.
  void FieldChanged();

  // The item context menu's choice (its entry number) in the dialog.
  void ItemMenuChoice(int entry);
  // A drop on the dialog or on the bar while the dialog is open.
  void TakeDrop(const struct DropData& data);

  int ValidationCode = 0;
  bool Loading = false;
  ExitMarks marks;
  bool ScrollMark = false;
  bool OptionsChosen() const { return optionsChosen_; }
  // The dialog's own copy of the bar names, written back by Save.
  std::array<std::string, 9> BarNames;

 private:
  void MarkShownDeleted();
  void Build();
  void BuildFields();
  void BuildChoices();
  void BuildButtons();
  void SetCaptions();
  void LoadHotKey();
  void LoadIconIndex();
  void UpdatePreview();
  void SetKindEnabled(bool spacer, bool menuItem);
  // Clears the slot on show (the Delete mark's work).
  void DeleteShownItem();
  // The bar name box into the dialog's copy of the current bar's name.
  void TakeBarName();
  BoxAnswer Ask(const std::string& text, BoxButtons buttons, BoxIcon icon);
  // The question about unsaved changes; false when the user cancelled (or
  // saving stopped).
  bool SettleUnsaved();
  void Browse(const std::string& field, const std::string& mode);
  void SetField(const std::string& field, const std::string& text);
  void TakeBrowsedProgram(const BrowseAnswer& answer);
  void TakeBrowsedSound(const std::string& sound);
  void GapAt(int sourceSlot);
  bool FinishGap();
  void FinalPaste();
  void SaveBarToSavedItems(bool thenDelete);

  Tovrek& t_;
  // The dialog's own window, known once it has been active.
  WindowRef window_ = 0;
  bool optionsChosen_ = false;
  int depth_ = 0;
  int rememberedSlot_ = 0;
};

}  // namespace tovrek

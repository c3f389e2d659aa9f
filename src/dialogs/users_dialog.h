// The users dialog (FrmGebruiker): choose, delete or make the default a
// user and a group.
#pragma once

#include <string>

#include "platform/message_boxes.h"
#include "widgets/form_model.h"

namespace tovrek {

class Tovrek;

// What the caller does once the dialog has closed.
enum class UsersOutcome {
  Nothing,         // cancelled, or nothing to follow up
  Picked,          // picker for the item editor: PickedMenu() holds user "/" group
  EditEmptyGroup,  // the new group has no items: open the item editor on slot 1
  CheckItems,      // the new group is loaded and the items are to be checked
};

class FrmGebruiker : public Form {
 public:
  explicit FrmGebruiker(Tovrek& t);

  void Load() override;
  void Activate() override;

  void CmbGebruiker_Click();
  void CmdOK_Click();
  void CmdAnnuleer_Click();
  void CmdStandaard_Click();
  void CmdWisGebruiker_Click();
  void CmdWisGroep_Click();
  void CmdHelp_Click();

  UsersOutcome Outcome() const { return outcome_; }
  const std::string& PickedMenu() const { return picked_; }
  bool Activated() const { return activations_ > 0; }

 private:
  void FillGroups(const std::string& user);
  // The trimmed user and group texts, blanks replaced by the default user
  // and group; false (after a message) when one is no usable name.
  bool TakeNames(std::string& user, std::string& group);
  // Shows the refusal of a name that holds a forbidden character; true
  // when one of the names is refused.
  bool RefuseUnusable(const std::string& user, const std::string& group);
  void SwitchMenu(const std::string& user, const std::string& group);
  BoxAnswer Ask(const std::string& text, BoxButtons buttons);
  // Takes a deleted name out of a list box and selects the first entry.
  void RemoveFromList(Control& box, const std::string& name);

  Tovrek& t_;
  int activations_ = 0;
  UsersOutcome outcome_ = UsersOutcome::Nothing;
  std::string picked_;
};

}  // namespace tovrek

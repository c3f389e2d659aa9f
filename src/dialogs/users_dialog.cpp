/*
 * Runs the dialog in which a user and a group are picked, typed, deleted or made the default menu.
 * Load sets the texts, and Activate fills the user list and, from the user shown, the group list.
 * The buttons work on the text of the two combo boxes, not on the selected index, so whatever
 * changes a selection must change the text with it. OK either hands the names back or loads the
 * new menu at once, and leaves in outcome_ what the caller has to do next. Both deletions test the
 * name, refuse the menu in use and ask before they touch the disk.
 */
#include "dialogs/users_dialog.h"

#include "actions/help_pages.h"
#include "core/command_line.h"
#include "core/menu_names.h"
#include "core/paths.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "store/start_data.h"
#include "store/users.h"

namespace tovrek {

namespace {

// Layout in twips: three frames on the left, the buttons on the right.
constexpr int kMargin = 120;
constexpr int kFrameWidth = 3240;
constexpr int kFrameHeight = 840;
constexpr int kFrameGap = 120;
constexpr int kBoxInset = 150;
constexpr int kBoxTop = 300;
constexpr int kBoxHeight = 315;
constexpr int kButtonWidth = 1560;
constexpr int kButtonHeight = 375;
constexpr int kButtonGap = 90;
constexpr int kHelpWidth = 450;
// The buttons start at 120 + 3240 + 120 = 3480, which makes the form 3480 + 1560 + 120 = 5160
// wide; its height is 120 + 3 * 840 + 2 * 120 + 120 = 3000.
constexpr int kButtonsLeft = kMargin + kFrameWidth + kMargin;
constexpr int kFormWidth = kButtonsLeft + kButtonWidth + kMargin;
constexpr int kFormHeight = kMargin + 3 * kFrameHeight + 2 * kFrameGap + kMargin;

constexpr const char* kDefaultMenuFile = "User.tvk";

int FrameTop(int k) { return kMargin + k * (kFrameHeight + kFrameGap); }
int ButtonTop(int k) { return kMargin + k * (kButtonHeight + kButtonGap); }

// Selects a box's first entry, or nothing when it has none.
void SelectFirst(Control& box) {
  // Index and text are set together, because the handlers read the text; an empty list gives -1
  // and a blank text.
  box.listIndex = box.list.empty() ? -1 : 0;
  box.text = box.list.empty() ? std::string() : box.list.front();
}

}  // namespace

FrmGebruiker::FrmGebruiker(Tovrek& t) : Form("FrmGebruiker", "", kFormWidth, kFormHeight), t_(t) {
  const char* frames[] = {"FraGebruikers", "FraGroepen", "FraBasismenu"};
  const char* boxes[] = {"CmbGebruiker", "CmbGroepen", "CmbBasismenu"};
  for (int k = 0; k < 3; ++k) {
    Add(ControlKind::Frame, frames[k], {kMargin, FrameTop(k), kFrameWidth, kFrameHeight});
    Control& box = Add(ControlKind::ComboBox, boxes[k],
                       {kMargin + kBoxInset, FrameTop(k) + kBoxTop, kFrameWidth - 2 * kBoxInset, kBoxHeight});
    box.container = frames[k];
    box.editable = k < 2;
    box.locked = k == 2;  // the default is changed only by its button
  }
  (*this)("CmbGebruiker").onClick = [this] { CmbGebruiker_Click(); };

  struct ButtonSpec {
    const char* name;
    void (FrmGebruiker::*handler)();
  };
  const ButtonSpec buttons[] = {{"CmdOK", &FrmGebruiker::CmdOK_Click},
                                {"CmdAnnuleer", &FrmGebruiker::CmdAnnuleer_Click},
                                {"CmdWisGebruiker", &FrmGebruiker::CmdWisGebruiker_Click},
                                {"CmdWisGroep", &FrmGebruiker::CmdWisGroep_Click},
                                {"CmdStandaard", &FrmGebruiker::CmdStandaard_Click}};
  for (int k = 0; k < 5; ++k) {
    // From the third button on, one extra gap sets the delete and default buttons apart from OK
    // and Cancel: the tops are 120, 585, 1140, 1605 and 2070.
    const int top = k < 2 ? ButtonTop(k) : ButtonTop(k) + kButtonGap;
    Control& b = Add(ControlKind::CommandButton, buttons[k].name, {kButtonsLeft, top, kButtonWidth, kButtonHeight});
    // Copied into the lambda by value, since the buttons array is gone once the constructor
    // returns.
    const auto handler = buttons[k].handler;
    b.onClick = [this, handler] { (this->*handler)(); };
  }
  (*this)("CmdOK").isDefault = true;
  (*this)("CmdAnnuleer").isCancel = true;
  Control& help = Add(ControlKind::CommandButton, "CmdHelp",
                      {kButtonsLeft + kButtonWidth - kHelpWidth, kFormHeight - kMargin - kButtonHeight, kHelpWidth,
                       kButtonHeight});
  help.caption = "?";
  help.onClick = [this] { CmdHelp_Click(); };
}

void FrmGebruiker::Load() {
  caption = t_.Text(801);
  const struct {
    const char* name;
    int16_t captionText;
    int16_t tipText;
  } buttons[] = {{"CmdOK", 802, 803},           {"CmdAnnuleer", 804, 220}, {"CmdWisGebruiker", 805, 806},
                 {"CmdStandaard", 819, 820},    {"CmdWisGroep", 807, 808}};
  for (const auto& b : buttons) {
    (*this)(b.name).caption = t_.Text(b.captionText);
    (*this)(b.name).toolTip = t_.PaddedText(b.tipText);
  }
  (*this)("CmdHelp").toolTip = t_.PaddedText(228);
  (*this)("FraGebruikers").caption = t_.PaddedText(809);
  (*this)("FraGroepen").caption = t_.PaddedText(810);
  (*this)("FraBasismenu").caption = t_.PaddedText(821);
  (*this)("CmbBasismenu").text = t_.paths.BasisMenu;
  t_.bar.DialogUsed = dialog_used::Dialog;
}

// Each activation reads the user list anew. The first one shows the user and group in use; later
// ones fall back to the first entry of each list.
void FrmGebruiker::Activate() {
  const bool first = activations_++ == 0;
  Control& users = (*this)("CmbGebruiker");
  users.list = ListUsers(t_);
  SelectFirst(users);
  if (first) {
    users.text = t_.paths.UserName;
    // The current user may be absent from the list; the text then still shows the name, with no
    // entry selected.
    users.listIndex = -1;
    for (size_t i = 0; i < users.list.size(); ++i)
      if (EqualsNoCase(users.list[i], users.text)) users.listIndex = static_cast<int>(i);
  }
  FillGroups(Trim(users.text));
  // Has to follow FillGroups, which puts the first group's name in this text.
  if (first) (*this)("CmbGroepen").text = t_.paths.GroupName;
}

void FrmGebruiker::FillGroups(const std::string& user) {
  Control& groups = (*this)("CmbGroepen");
  groups.list = ListGroups(t_, user);
  SelectFirst(groups);
}

// Also called by CmdWisGebruiker_Click after a deletion. The index is tested first, as it is -1
// when nothing is selected.
void FrmGebruiker::CmbGebruiker_Click() {
  Control& users = (*this)("CmbGebruiker");
  if (users.listIndex < 0 || users.listIndex >= static_cast<int>(users.list.size())) return;
  users.text = users.list[static_cast<size_t>(users.listIndex)];
  FillGroups(users.text);
}

BoxAnswer FrmGebruiker::Ask(const std::string& text, BoxButtons buttons) {
  // The second button is the default, so in a Yes/No question a plain Enter answers No.
  return t_.os.boxes.Show(text, t_.Text(999), BoxIcon::Warning, buttons, BoxDefault::Second);
}

bool FrmGebruiker::RefuseUnusable(const std::string& user, const std::string& group) {
  if (IsUsableMenu(t_, user, group)) return false;
  Ask(RefusedMenuMessage(t_, user, group), BoxButtons::Ok);
  return true;
}

// A typed name that is in neither list is accepted as well. Both arguments are filled in even when
// the result is false.
bool FrmGebruiker::TakeNames(std::string& user, std::string& group) {
  user = Trim((*this)("CmbGebruiker").text);
  group = Trim((*this)("CmbGroepen").text);
  if (user.empty()) user = t_.Text(10);
  if (group.empty()) group = t_.Text(11);
  return !RefuseUnusable(user, group);
}

void FrmGebruiker::CmdOK_Click() {
  std::string user, group;
  if (!TakeNames(user, group)) return;
  if (t_.bar.SlotMode) {
    // A picker for the item editor: the menu on show stays as it is.
    picked_ = user + "/" + group;
    outcome_ = UsersOutcome::Picked;
    t_.core.TrayRefresh = false;
    t_.core.OptionsOpen = false;
    Unload();
    return;
  }
  SwitchMenu(user, group);
}

void FrmGebruiker::SwitchMenu(const std::string& user, const std::string& group) {
  // The form unloads before the menu is switched, but outcome_ is set after that, so the object
  // must outlive its unloading.
  Unload();
  // Blanks around the "/" keep a group named "Lock..." or "Startup..." from
  // reading as a switch; the names themselves are trimmed again.
  std::string line = user + " / " + group;
  LeesCommandoRegel(t_, line);
  // When the command line has set the program ending, no start data are read and the outcome stays
  // Nothing.
  if (t_.core.Ending) return;
  // Must be taken before LeesStartGegevens, to hold the value from before the new group's start
  // data are read.
  t_.core.BalkIcoonBefore = t_.options.BalkIcoon;
  LeesStartGegevens(t_);
  // An empty group goes before the automatic check. With ReturnToOptions set, the empty table is
  // passed over and AutoCheck0 alone decides.
  if (t_.items.TableEmpty == 1 && !t_.core.ReturnToOptions)
    outcome_ = UsersOutcome::EditEmptyGroup;
  else if (t_.options.AutoCheck0 == 1)
    outcome_ = UsersOutcome::CheckItems;
}

void FrmGebruiker::CmdAnnuleer_Click() {
  outcome_ = UsersOutcome::Nothing;
  Unload();
}

void FrmGebruiker::CmdStandaard_Click() {
  // The default becomes the folder of the next start: it is checked as OK
  // checks the names.
  std::string user, group;
  if (!TakeNames(user, group)) return;
  // Blanks around the "/", as OK writes it: "Anna/Lock" would read as the
  // lock switch at the next start.
  t_.paths.BasisMenu = user + " / " + group;
  t_.text.Write(JoinPath(t_.core.AppFolder, kDefaultMenuFile), t_.paths.BasisMenu + "\r\n");
  (*this)("CmbBasismenu").text = t_.paths.BasisMenu;
}

void FrmGebruiker::RemoveFromList(Control& box, const std::string& name) {
  // The index moves on only when nothing was erased: taking "Bert" out of Anna, Bert, Carl at
  // index 1 brings Carl to index 1, which is tested next.
  for (size_t i = 0; i < box.list.size();) {
    if (EqualsNoCase(box.list[i], name))
      box.list.erase(box.list.begin() + static_cast<long>(i));
    else
      ++i;
  }
  SelectFirst(box);
}

void FrmGebruiker::CmdWisGebruiker_Click() {
  const std::string name = Trim((*this)("CmbGebruiker").text);
  if (name.empty()) return;
  if (!IsUsableMenuName(name)) {
    // The message takes a user and a group; with only a user at hand, the name serves for both.
    Ask(RefusedMenuMessage(t_, name, name), BoxButtons::Ok);
    return;
  }
  if (IsCurrentUser(t_, name)) {
    Ask(t_.Text(811) + name + t_.Text(812), BoxButtons::Ok);
    return;
  }
  if (Ask(t_.Text(813) + name + t_.Text(814), BoxButtons::YesNo) != BoxAnswer::Yes) return;
  DeleteUserFolder(t_, name);
  RemoveFromList((*this)("CmbGebruiker"), name);
  // RemoveFromList has selected the first remaining user, whose groups are now listed in place of
  // the deleted user's.
  CmbGebruiker_Click();
}

void FrmGebruiker::CmdWisGroep_Click() {
  const std::string name = Trim((*this)("CmbGroepen").text);
  if (name.empty()) return;
  const std::string user = Trim((*this)("CmbGebruiker").text);
  // The user's name is tested too, because DeleteGroupFiles is given both names.
  if (!IsUsableMenuName(name) || !IsUsableMenuName(user)) {
    Ask(RefusedMenuMessage(t_, user, name), BoxButtons::Ok);
    return;
  }
  if (IsCurrentGroup(t_, user, name)) {
    Ask(t_.Text(815) + name + t_.Text(812), BoxButtons::Ok);
    return;
  }
  if (Ask(t_.Text(817) + name + t_.Text(818), BoxButtons::YesNo) != BoxAnswer::Yes) return;
  DeleteGroupFiles(t_, user, name);
  RemoveFromList((*this)("CmbGroepen"), name);
}

void FrmGebruiker::CmdHelp_Click() { ShowHelp(t_, help_topic::UsersAndGroups); }

}  // namespace tovrek

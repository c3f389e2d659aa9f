#include "dialogs/parameters_prompt.h"

#include "actions/help_pages.h"
#include "core/poll_timer.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "core/unload_forms.h"
#include "dialogs/dialog_buttons.h"

namespace tovrek {

namespace {

// Layout in twips.
constexpr int kMargin = 120;
constexpr int kFrameWidth = 4800;
constexpr int kFrameHeight = 780;
constexpr int kTextHeight = 315;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;
constexpr int kHelpWidth = 450;
constexpr int kGap = 120;
constexpr int kFormWidth = kMargin + kFrameWidth + kMargin;
constexpr int kButtonsTop = kMargin + kFrameHeight + kGap;
constexpr int kFormHeight = kButtonsTop + kButtonHeight + kMargin;

}  // namespace

FrmParameters::FrmParameters(Tovrek& t, PromptPurpose purpose, const std::string& windowCaption,
                             const std::string& text)
    : Form("FrmParameters", windowCaption, kFormWidth, kFormHeight), t_(t) {
  Control& frame = Add(ControlKind::Frame, "FrmParams", {kMargin, kMargin, kFrameWidth, kFrameHeight});
  frame.caption = t.PaddedText(purpose == PromptPurpose::WebShortcutName ? 705 : 702);

  Control& box = Add(ControlKind::TextBox, "TxtParameters",
                     {2 * kMargin, kMargin + 330, kFrameWidth - 2 * kMargin, kTextHeight});
  box.container = "FrmParams";
  box.text = text;
  SetFocus(box);

  AddOkCancelHelp(*this, t,
                  {kMargin, kButtonsTop, kButtonWidth, kButtonHeight, kGap, kFormWidth - kMargin, kHelpWidth},
                  {[this] { CmdOK_Click(); }, [this] { CmdAnnuleer_Click(); }, [this] { CmdHelp_Click(); }});
}

// A text holding the field separator of the items file could never be
// stored as it was typed, so it is refused and the prompt stays open.
void FrmParameters::CmdOK_Click() {
  Control& box = (*this)("TxtParameters");
  if (box.text.find(kListSeparator) != std::string::npos) {
    t_.os.boxes.Show(t_.Text(708), t_.Text(999), BoxIcon::Warning, BoxButtons::Ok);
    SetFocus(box);
    return;
  }
  Unload();
}

void FrmParameters::CmdAnnuleer_Click() {
  (*this)("TxtParameters").text.clear();
  Unload();
}

void FrmParameters::CmdHelp_Click() { ShowHelp(t_, help_topic::Parameters); }

std::string AskInPrompt(Tovrek& t, PromptPurpose purpose, const std::string& windowCaption, const std::string& text) {
  FrmParameters prompt(t, purpose, windowCaption, text);
  StopPollTimer(t);
  // Drops go off while it is open and back as they were: a locked bar
  // keeps refusing them.
  const int dropModeBefore = t.bar.OLEDropMode;
  t.bar.OLEDropMode = 0;
  RegisterDialog(t, DialogKind::ParametersPrompt, &prompt);
  t.os.forms.ShowModal(prompt);
  t.bar.OLEDropMode = dropModeBefore;
  std::string answer = prompt.Answer();
  UnloadForms(t, UnloadWhich::ParametersPrompt);
  ForgetDialog(t, DialogKind::ParametersPrompt);
  return answer;
}

}  // namespace tovrek

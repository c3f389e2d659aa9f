#include "bar/web_address_drop.h"

#include "bar/dropped_files.h"
#include "bar/splash.h"
#include "core/paths.h"
#include "core/text_helpers.h"
#include "core/tovrek.h"
#include "dialogs/parameters_prompt.h"

namespace tovrek {

namespace {

constexpr int16_t kNameCaption = 704;
constexpr int16_t kNameExists = 134;
constexpr int16_t kReplaceIt = 135;
constexpr int16_t kNotAdded = 121;
constexpr int16_t kUnusableName = 287;

// The name is tried as a file in the program folder before it is used.
// An existing file of that name proves it and is left alone; otherwise a
// new empty file is made and removed again, and only that one.
bool NameTestPasses(Tovrek& t, const std::string& name) {
  Files& files = t.os.files;
  const std::string probe = JoinPath(t.core.AppFolder, name);
  if (files.Exists(probe)) return true;
  if (!files.WriteAll(probe, "")) return false;
  files.Delete(probe);
  return true;
}

// The name for the shortcut, asked until it can be used; empty when the
// user gave none.
std::string AskShortcutName(Tovrek& t) {
  for (;;) {
    const std::string name = Trim(AskInPrompt(t, PromptPurpose::WebShortcutName, t.Text(kNameCaption), ""));
    if (name.empty()) return name;
    // The one name check every file name passes: a device name or a
    // control character would reach the name test's file call below.
    if (!IsUsableName(name)) {
      t.os.boxes.Show(t.Text(kUnusableName), t.Text(999), BoxIcon::Warning, BoxButtons::Ok);
      continue;
    }
    const std::string path = JoinPath(t.paths.UserFolder, name + ".url");
    if (t.os.files.Exists(path) &&
        t.os.boxes.Show(t.Text(kNameExists) + "\r" + t.Text(kReplaceIt), t.Text(999), BoxIcon::Warning,
                        BoxButtons::YesNo, BoxDefault::Second) != BoxAnswer::Yes)
      continue;
    if (NameTestPasses(t, name)) return name;
  }
}

}  // namespace

bool IsWebAddressDrop(const DropData& data) {
  if (!data.offersText) return false;
  if (!data.textRead) return true;
  const std::string& s = data.text;
  return s.find("//") != std::string::npos || s.find('@') != std::string::npos || s.find("www.") != std::string::npos;
}

// Only the first line is the address: what follows it would otherwise
// become further keys of the shortcut file.
std::string WebAddressOf(const std::string& text) {
  const std::string clean = CutAtNul(text);
  const size_t end = clean.find_first_of("\r\n");
  return Trim(end == std::string::npos ? clean : clean.substr(0, end));
}

// In the ANSI code page where the address fits, as Windows reads these.
bool WriteUrlFile(Tovrek& t, const std::string& name, const std::string& address) {
  return t.text.Write(JoinPath(t.paths.UserFolder, name + ".url"), "[InternetShortcut]\r\nURL=" + address + "\r\n");
}

void DropWebAddress(Tovrek& t, const DropData& data) {
  const std::string address = data.textRead ? WebAddressOf(data.text) : std::string();
  if (address.empty()) return;
  const std::string name = AskShortcutName(t);
  if (name.empty()) return;
  if (!WriteUrlFile(t, name, address)) {
    CloseSplash(t);
    t.os.boxes.Show(t.Text(kNotAdded), t.Text(999), BoxIcon::Information, BoxButtons::Ok);
    t.drop.DropFailed = true;
    return;
  }
  t.launch.ResolveShortcut = resolve_shortcut::No;
  int target = 0;
  PlaceDroppedPath(t, JoinPath(t.paths.UserFolder, name + ".url"), false, target, true);
}

}  // namespace tovrek

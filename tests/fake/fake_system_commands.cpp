/*
 * Implements calls of the session, dial-up and shell fakes that write a line to their log before
 * they answer, so a test can check that a call came even when it is refused.
 */
#include "fake/fake_platform.h"

namespace tovrek {

void FakeSession::EnableShutdownPrivilege() { log_.Add("EnableShutdownPrivilege"); }

bool FakeSession::EndSession(uint32_t flags) {
  log_.Add("ExitWindowsEx " + std::to_string(flags));
  return complies;
}

uint32_t FakeRemoteAccess::Dial(WindowRef owner, const std::string& entry, uint32_t flags) {
  log_.Add("InternetDial " + std::to_string(owner) + " [" + entry + "] " + std::to_string(flags));
  // Zero is the success code of InternetDial; `connected` stays as the test set it.
  return 0;
}

void FakeRemoteAccess::HangUp(uintptr_t connection) { log_.Add("RasHangUp " + std::to_string(connection)); }

bool FakeShell::TrayNotify(TrayMessage message, TrayImage image, const std::string& tip) {
  log_.Add("NotifyPicture " + std::to_string(static_cast<int>(image)));
  trayImage = image;
  switch (message) {
    case TrayMessage::Add: return TrayAdd(tip);
    case TrayMessage::Modify: return TrayModify(tip);
    case TrayMessage::Delete: return TrayDelete();
  }
  return false;
}

int FakeShell::AssociatedProgram(const std::string& file, const std::string& folder, std::string& program) {
  // The folder is logged but plays no part in the lookup.
  log_.Add("FindExecutable " + file + " [" + folder + "]");
  auto it = associations.find(file);
  if (it == associations.end()) {
    program.clear();
    return 31;  // SE_ERR_NOASSOC
  }
  program = it->second;
  // FindExecutable reports success with a value above 32.
  return 42;
}

}  // namespace tovrek

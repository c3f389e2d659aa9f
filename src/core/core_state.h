// Values set at start-up and read everywhere.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tovrek {

struct CoreState {
  uint8_t OsKind = 0;  // 1 Windows 9x, 2 NT 4, 3 Windows 2000 and later
  std::string AppFolder;
  std::string StartupFolder;  // with trailing "\"; empty until asked (WindowsStartupFolder)
  std::string WindowsFolder;
  bool MixerAsked = false;    // the mixer was opened, or tried (core/mixer.h)
  bool MixerPresent = false;  // and there is one
  std::vector<std::string> CdDriveList;  // "E:\", in letter order
  std::string CdDrive;
  int TwipsPerPixel = 15;
  int ScreenWidth = 0;
  int ScreenHeight = 0;
  int ScreenBits = 0;
  // The bars' monitor in screen pixels, as the poll tick and the bar read
  // it, kept until the display or the Monitor setting changes (see
  // core/screen_size.h); and its edges that border another monitor.
  int KnownScreenLeft = 0;
  int KnownScreenTop = 0;
  int KnownScreenWidth = 0;
  int KnownScreenHeight = 0;
  uint8_t KnownInnerEdges = 0;
  bool ScreenSizeKnown = false;
  std::string UserSuffix;
  bool AtStart = false;
  bool StartupLaunch = false;
  bool FirstShow = false;
  double RestartStamp = 0;  // 0 none pending, -1 ending for a restart

  bool RestartedBySelf = false;  // the command line began with "<rerun>"
  bool HandOffRead = false;      // a line came from the hand-off file
  std::string HandOffLine;
  bool Ending = false;           // the process has been asked to end

  // Marks that dialogs and menu switches leave for the next reload.
  bool TrayRefresh = false;      // modify or re-add the tray icon instead of adding it
  uint8_t BalkIcoonBefore = 0;   // BalkIcoon as it was before that change
  bool OptionsOpen = false;      // the options or users dialog is open
  bool ReturnToOptions = false;  // the users dialog was opened from the options dialog
  int LastOptionsTab = 0;        // the tab the options dialog opens on, 1..5; 0 the first
};

// The menu on show: user, group and the files built from them.
struct MenuPaths {
  std::string BasisMenu;
  std::string UserName;
  std::string GroupName;
  std::string UserFolder;
  std::string ItemsFile;
  std::string ItemsBackupFile;
  std::string SavedItemsFile;
  bool UserGiven = false;
};

}  // namespace tovrek

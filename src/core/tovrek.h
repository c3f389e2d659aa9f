// The program: one object that owns the process-wide records and the ports
// it was given. Procedures of each subsystem take it by reference.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "actions/dial_up_state.h"
#include "actions/launch_state.h"
#include "actions/popup_menu_state.h"
#include "bar/bar_geometry_state.h"
#include "bar/bar_state.h"
#include "bar/tray_state.h"
#include "bar/icon_cache.h"
#include "bar/kept_painting.h"
#include "bar/drop_state.h"
#include "core/core_state.h"
#include "core/dialog_kind.h"
#include "core/poll_state.h"
#include "core/language.h"
#include "core/text_file.h"
#include "desktop/picture_state.h"
#include "media/media_state.h"
#include "desktop/display_state.h"
#include "platform/platform.h"
#include "store/item_check_state.h"
#include "store/item_table.h"
#include "store/options.h"

namespace tovrek {

// A declaration is enough here, as openDialogs holds only pointers.
class Form;

class Tovrek : public TimerSink, public BarEventSink, public DropSink, public PointerWatchSink {
 public:
  explicit Tovrek(Platform& platform);
  ~Tovrek() override;
  Tovrek(const Tovrek&) = delete;
  Tovrek& operator=(const Tovrek&) = delete;

  Platform& os;
  TextFiles text;  // the stored files, read and written in their encoding
  LanguageModule language;
  CoreState core;
  MenuPaths paths;
  Options options;
  ItemTable items;
  BarState bar;
  DropState drop;
  ItemCheckState check;
  BarGeometry geometry;
  LaunchState launch;
  PollState poll;
  DisplayState display;
  DialUpState dialUp;
  TrayState tray;
  PictureState pictures;
  IconCache icons;
  KeptPainting keptPainting;
  MediaState music;
  PopupState popup;
  // Index into `items`; ChangeDisplayMode takes the mode from this item when it is given a width
  // of 0.
  int CurrentItem = 0;
  int CurrentBar = 0;

  // Dialogs on show, so that UnloadForms can close them.
  std::array<Form*, static_cast<size_t>(DialogKind::Count)> openDialogs{};

  std::string Text(int16_t n) { return language.Text(n); }
  std::string PaddedText(int16_t n) { return language.PaddedText(n); }

  void OnTimer(TimerId id) override;
  void OnBarMouse(BarWindow window, const MouseEvent& event) override;
  void OnBarKey(BarWindow window, KeyAction action, int keyCode, int shift) override;
  DropEffect OnDragOver(DropZone zone, Point screen, int shift) override;
  void OnDragLeave(DropZone zone) override;
  void OnDrop(DropZone zone, const DropData& data, Point screen, int shift) override;
  void OnPointerWatch(Point seen) override;
};

}  // namespace tovrek

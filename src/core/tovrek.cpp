#include "core/tovrek.h"

namespace tovrek {

Tovrek::Tovrek(Platform& platform) : os(platform), language(platform.files) { os.timers.SetSink(this); }

Tovrek::~Tovrek() { os.timers.SetSink(nullptr); }

void Tovrek::OnTimer(TimerId id) {
  switch (id) {
    case TimerId::Poll: break;        // the poll tick arrives with the bar
    case TimerId::HotKeys: break;     // the hot-key tick arrives with the hot keys
    case TimerId::WindowPicker: break;
    case TimerId::Playlist: break;
    case TimerId::NowPlaying: break;
    case TimerId::DisplayRecovery: break;
  }
}

}  // namespace tovrek

/*
 * Records the drawing calls of one show and plays them into the real canvas only when the result
 * could differ. Start sets the canvas and empties the list, the painter draws through Target, and
 * Finish compares, plays if needed and ends the recording. The recorder reaches the real canvas
 * through real_, so it may be used only between Start and Finish.
 */
#include "bar/kept_painting.h"

namespace tovrek {

void KeptPainting::Start(Canvas& real) {
  real_ = &real;
  ops_.clear();
}

Canvas& KeptPainting::Target(Canvas& real) { return real_ ? static_cast<Canvas&>(recorder_) : real; }

bool KeptPainting::Finish(uint64_t iconsMade) {
  Canvas* real = real_;
  real_ = nullptr;
  if (!real) return false;
  // Operations compare their objects by address, so a new icon at a destroyed one's address looks
  // equal; a count gone from 7 to 8 still forces the play.
  if (kept_ && ops_ == keptOps_ && real->Changes() == keptChanges_ && iconsMade == keptIconsMade_) return true;
  PlayInto(*real);
  keptOps_.swap(ops_);
  // Read after the play, so that the count covers the drawing just done.
  keptChanges_ = real->Changes();
  keptIconsMade_ = iconsMade;
  kept_ = true;
  return false;
}

void KeptPainting::PlayInto(Canvas& real) const {
  // The recorded pointers are followed here, so pictures and icons must live until Finish; those
  // left in keptOps_ are only compared.
  for (const Op& op : ops_) {
    switch (op.kind) {
      case Op::Kind::Clear: real.Clear(); break;
      case Op::Kind::Picture: real.DrawPicture(*static_cast<const Picture*>(op.object), op.a, op.b); break;
      case Op::Kind::PictureStretched:
        real.DrawPictureStretched(*static_cast<const Picture*>(op.object), op.a, op.b, op.c, op.d);
        break;
      case Op::Kind::Icon: real.DrawIcon(*static_cast<const Icon*>(op.object), op.a, op.b, op.c, op.d); break;
      case Op::Kind::Edge: real.DrawEdge({op.a, op.b, op.c, op.d}, op.e, op.f); break;
      case Op::Kind::Refresh: real.Refresh(); break;
    }
  }
}

// A new background changes the buffer at once, and so every later show
// paints afresh.
void KeptPainting::Recorder::SetBackground(std::unique_ptr<Picture> picture) {
  owner_.real_->SetBackground(std::move(picture));
}

bool KeptPainting::Recorder::HasBackground() const { return owner_.real_->HasBackground(); }

void KeptPainting::Recorder::DrawPicture(const Picture& picture, int x, int y) {
  Note({Op::Kind::Picture, &picture, x, y});
}

void KeptPainting::Recorder::DrawPictureStretched(const Picture& picture, int x, int y, int width, int height) {
  Note({Op::Kind::PictureStretched, &picture, x, y, width, height});
}

void KeptPainting::Recorder::DrawIcon(const Icon& icon, int x, int y, int width, int height) {
  Note({Op::Kind::Icon, &icon, x, y, width, height});
}

void KeptPainting::Recorder::DrawEdge(const PixelRect& rect, int edgeCode, int flags) {
  Note({Op::Kind::Edge, nullptr, rect.left, rect.top, rect.right, rect.bottom, edgeCode, flags});
}

uint64_t KeptPainting::Recorder::Changes() const { return owner_.real_->Changes(); }

}  // namespace tovrek

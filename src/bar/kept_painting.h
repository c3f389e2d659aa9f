// The bar window's persistent image kept from one show to the next. A show
// paints into a recording first; when the recording is the same as the
// painting the buffer already holds (the same bar, place, buttons, icons,
// missing marks and frames, no icon made since and nothing else drawn into
// the buffer since), the buffer is left as it is and only shown; otherwise
// the recording is played into the buffer, the whole bar at once.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/drawing.h"

namespace tovrek {

class KeptPainting {
 public:
  // Starts recording a painting of `real`: until Finish, drawing goes
  // through Target().
  void Start(Canvas& real);
  // The canvas to paint into: the recording while one runs, else `real`.
  Canvas& Target(Canvas& real);
  // Ends the recording and brings `real` up to it; `iconsMade` counts the
  // icons made so far (IconCache::Made), since a new icon may sit where the
  // old one was. True when the buffer already held it and nothing was drawn.
  bool Finish(uint64_t iconsMade);
  // The image may differ from what the last painting left (the system's
  // colours or the display changed): the next show paints afresh.
  void Forget() { kept_ = false; }

 private:
  struct Op {
    enum class Kind { Clear, Picture, PictureStretched, Icon, Edge, Refresh } kind;
    const void* object = nullptr;  // the Picture or Icon
    int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    bool operator==(const Op& o) const {
      return kind == o.kind && object == o.object && a == o.a && b == o.b && c == o.c && d == o.d && e == o.e &&
             f == o.f;
    }
  };

  // The recording: a canvas that notes each drawing.
  class Recorder : public Canvas {
   public:
    explicit Recorder(KeptPainting& owner) : owner_(owner) {}
    void Clear() override { Note({Op::Kind::Clear}); }
    void SetBackground(std::unique_ptr<Picture> picture) override;
    bool HasBackground() const override;
    void DrawPicture(const Picture& picture, int x, int y) override;
    void DrawPictureStretched(const Picture& picture, int x, int y, int width, int height) override;
    void DrawIcon(const Icon& icon, int x, int y, int width, int height) override;
    void DrawEdge(const PixelRect& rect, int edgeCode, int flags) override;
    void Refresh() override { Note({Op::Kind::Refresh}); }
    uint64_t Changes() const override;

   private:
    void Note(const Op& op) { owner_.ops_.push_back(op); }
    KeptPainting& owner_;
  };

  void PlayInto(Canvas& real) const;

  Recorder recorder_{*this};
  Canvas* real_ = nullptr;  // while recording
  std::vector<Op> ops_;     // the recording
  bool kept_ = false;       // the buffer holds `keptOps_`
  std::vector<Op> keptOps_;
  uint64_t keptChanges_ = 0;
  uint64_t keptIconsMade_ = 0;
};

}  // namespace tovrek

// A recording fake of the drawing port. Icons and pictures carry a name
// that says where they came from; every canvas keeps a log of what was
// drawn where, as lines of text a test can compare.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "platform/files.h"

namespace tovrek {

class FakeIcon : public Icon {
 public:
  explicit FakeIcon(std::string iconName) : name(std::move(iconName)) {}
  std::string name;  // "large C:\App\app.exe#0", "file small C:\x.txt", "playlist"
};

class FakePicture : public Picture {
 public:
  FakePicture(std::string file, int width, int height) : path(std::move(file)), width_(width), height_(height) {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  std::string path;

 private:
  int width_;
  int height_;
};

// Log lines:
//   "Clear"
//   "Picture <path> x,y"             "PictureStretched <path> x,y wxh"
//   "Icon <icon name> x,y wxh"       "Edge l,t,r,b <edge> <flags>"
//   "Refresh"                        "Background <path>" / "Background none"
class FakeCanvas : public Canvas {
 public:
  void Clear() override {
    calls.push_back("Clear");
    ++changes_;
  }
  void SetBackground(std::unique_ptr<Picture> picture) override;
  bool HasBackground() const override { return background_ != nullptr; }
  void DrawPicture(const Picture& picture, int x, int y) override;
  void DrawPictureStretched(const Picture& picture, int x, int y, int width, int height) override;
  void DrawIcon(const Icon& icon, int x, int y, int width, int height) override;
  void DrawEdge(const PixelRect& rect, int edgeCode, int flags) override;
  void Refresh() override { calls.push_back("Refresh"); }
  // Every logged call but a refresh changes the buffer.
  uint64_t Changes() const override { return changes_; }

  // The log lines that begin with `prefix`, in order.
  std::vector<std::string> Only(const std::string& prefix) const;
  std::vector<std::string> calls;

 private:
  std::unique_ptr<Picture> background_;
  uint64_t changes_ = 0;
};

class FakeGraphics : public Graphics {
 public:
  FakeGraphics() : playlist_("playlist"), program_("program") {}
  std::unique_ptr<Icon> ExtractIconFrom(const std::string& file, int index, IconSize size) override;
  std::unique_ptr<Icon> ExtractIconSized(const std::string& file, int index, int pixels) override;
  std::unique_ptr<Icon> FileIcon(const std::string& path, IconSize size) override;
  std::unique_ptr<Icon> FileKindIcon(const std::string& name, IconSize size) override;
  const Icon* PlaylistIcon() override { return &playlist_; }
  const Icon* ProgramIcon() override { return &program_; }
  // "tray 0" for the program's picture, "tray 1" to "tray 10" for sets A and B.
  const Icon* TrayPicture(TrayImage image) override {
    std::unique_ptr<FakeIcon>& icon = trayPictures_[static_cast<size_t>(image) % 11];
    if (!icon) icon = std::make_unique<FakeIcon>("tray " + std::to_string(static_cast<int>(image)));
    return icon.get();
  }
  std::unique_ptr<Picture> LoadPicture(const std::string& path) override;
  int IconCount(const std::string& file) override;
  // Writes "BM" + the picture's source path through `files`.
  bool SaveAsBmp(const Picture& picture, const std::string& path) override;

  // Where SaveAsBmp writes; set by the platform fake.
  Files* files = nullptr;
  // Icon counts by file; a file not listed holds one icon, or none when it
  // is in noIcon.
  std::map<std::string, int> iconCounts;
  // Files that give no icon (both ExtractIcon and FileIcon fail for them).
  std::set<std::string> noIcon;
  // Files that hold no icon of their own: ExtractIcon fails, FileIcon works.
  std::set<std::string> noOwnIcon;
  // Pictures that load, by path, with their size in pixels.
  struct Size {
    int width, height;
  };
  std::map<std::string, Size> pictures;
  // What was asked, as "ExtractIconFrom <file>#<index> large" and so on.
  std::vector<std::string> requests;
  // Icons handed out and not yet destroyed; the shared ones never count.
  int LiveIcons() const { return *live_; }

 private:
  class CountedIcon;
  std::shared_ptr<int> live_ = std::make_shared<int>(0);
  FakeIcon playlist_;
  FakeIcon program_;
  std::unique_ptr<FakeIcon> trayPictures_[11];
};

}  // namespace tovrek

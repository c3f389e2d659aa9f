/*
 * Turns drawing into text. FakeGraphics names each icon or picture it makes after its source, and
 * FakeCanvas writes that name with the position into its log, so one line shows both what was
 * drawn and where it came from. Requests are logged before the test's lists of failing files are
 * looked at, so refused ones show up too.
 */
#include "fake/fake_drawing.h"

namespace tovrek {

namespace {

std::string NameOf(const Icon& icon) {
  // A cast of the pointer gives null for an icon of another class, which is then logged as "?"
  // instead of throwing.
  const auto* fake = dynamic_cast<const FakeIcon*>(&icon);
  return fake ? fake->name : "?";
}

std::string PathOf(const Picture& picture) {
  const auto* fake = dynamic_cast<const FakePicture*>(&picture);
  return fake ? fake->path : "?";
}

std::string At(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
std::string Size(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }
const char* SizeWord(IconSize size) { return size == IconSize::Large ? "large" : "small"; }

}  // namespace

// An icon that counts itself, so that a test can see every handle destroyed.
class FakeGraphics::CountedIcon : public FakeIcon {
 public:
  CountedIcon(std::string iconName, std::shared_ptr<int> live) : FakeIcon(std::move(iconName)), live_(std::move(live)) {
    ++*live_;
  }
  ~CountedIcon() override { --*live_; }

 private:
  // Shared with FakeGraphics, so an icon that outlives it still has a counter to decrease.
  std::shared_ptr<int> live_;
};

void FakeCanvas::SetBackground(std::unique_ptr<Picture> picture) {
  ++changes_;
  // The path has to be read before the move below empties the pointer.
  calls.push_back("Background " + (picture ? PathOf(*picture) : std::string("none")));
  background_ = std::move(picture);
}

void FakeCanvas::DrawPicture(const Picture& picture, int x, int y) {
  ++changes_;
  calls.push_back("Picture " + PathOf(picture) + " " + At(x, y));
}

void FakeCanvas::DrawPictureStretched(const Picture& picture, int x, int y, int width, int height) {
  ++changes_;
  calls.push_back("PictureStretched " + PathOf(picture) + " " + At(x, y) + " " + Size(width, height));
}

void FakeCanvas::DrawIcon(const Icon& icon, int x, int y, int width, int height) {
  ++changes_;
  calls.push_back("Icon " + NameOf(icon) + " " + At(x, y) + " " + Size(width, height));
}

// Logs the two corners, not a position and a size as the stretched picture and the icon do.
void FakeCanvas::DrawEdge(const PixelRect& r, int edgeCode, int flags) {
  ++changes_;
  calls.push_back("Edge " + At(r.left, r.top) + "," + At(r.right, r.bottom) + " " + std::to_string(edgeCode) + " " +
                  std::to_string(flags));
}

// The prefix "Picture" also finds the "PictureStretched" lines; "Picture " with its space leaves
// them out.
std::vector<std::string> FakeCanvas::Only(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const auto& c : calls)
    if (c.compare(0, prefix.size(), prefix) == 0) out.push_back(c);
  return out;
}

std::unique_ptr<Icon> FakeGraphics::ExtractIconFrom(const std::string& file, int index, IconSize size) {
  requests.push_back("ExtractIconFrom " + file + "#" + std::to_string(index) + " " + SizeWord(size));
  if (noIcon.count(file) || noOwnIcon.count(file)) return nullptr;
  return std::make_unique<CountedIcon>(std::string(SizeWord(size)) + " " + file + "#" + std::to_string(index), live_);
}

// "ExtractIconSized <file>#<index> 48"; the icon is named "48 <file>#<index>".
std::unique_ptr<Icon> FakeGraphics::ExtractIconSized(const std::string& file, int index, int pixels) {
  const std::string size = std::to_string(pixels);
  requests.push_back("ExtractIconSized " + file + "#" + std::to_string(index) + " " + size);
  if (noIcon.count(file) || noOwnIcon.count(file)) return nullptr;
  return std::make_unique<CountedIcon>(size + " " + file + "#" + std::to_string(index), live_);
}

std::unique_ptr<Icon> FakeGraphics::FileIcon(const std::string& path, IconSize size) {
  requests.push_back("FileIcon " + path + " " + SizeWord(size));
  if (noIcon.count(path)) return nullptr;
  return std::make_unique<CountedIcon>(std::string("file ") + SizeWord(size) + " " + path, live_);
}

std::unique_ptr<Icon> FakeGraphics::FileKindIcon(const std::string& name, IconSize size) {
  requests.push_back("FileKindIcon " + name + " " + SizeWord(size));
  return std::make_unique<CountedIcon>(std::string("kind ") + SizeWord(size) + " " + name, live_);
}

std::unique_ptr<Picture> FakeGraphics::LoadPicture(const std::string& path) {
  requests.push_back("LoadPicture " + path);
  auto it = pictures.find(path);
  if (it == pictures.end()) return nullptr;
  return std::make_unique<FakePicture>(path, it->second.width, it->second.height);
}

int FakeGraphics::IconCount(const std::string& file) {
  requests.push_back("IconCount " + file);
  auto it = iconCounts.find(file);
  // A listed count wins even when the file is in noIcon as well.
  if (it != iconCounts.end()) return it->second;
  return noIcon.count(file) ? 0 : 1;
}

bool FakeGraphics::SaveAsBmp(const Picture& picture, const std::string& path) {
  // Unlike PathOf this cast is unchecked: the picture must be a FakePicture, such as LoadPicture
  // returns.
  const auto& fake = static_cast<const FakePicture&>(picture);
  requests.push_back("SaveAsBmp " + fake.path + " " + path);
  // Without a Files to write through the save fails, though the request stays logged.
  return files && files->WriteAll(path, "BM" + fake.path);
}

}  // namespace tovrek

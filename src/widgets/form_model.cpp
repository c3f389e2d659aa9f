/*
 * Controls live in one list in the order they were added, and a container is held as a name and
 * index, not as a pointer. Container lookups and the visible and enabled tests search that list
 * afresh, so a change to a container counts at the next question. Closing runs a cancel handler or
 * marks the form unloaded.
 */
#include "widgets/form_model.h"

namespace tovrek {

Form::Form(std::string name, std::string caption_, int width_, int height_)
    : caption(std::move(caption_)), width(width_), height(height_), name_(std::move(name)) {}

Control& Form::Add(ControlKind kind, const std::string& name, Bounds bounds, int index) {
  auto c = std::make_unique<Control>();
  c->kind = kind;
  c->name = name;
  c->index = index;
  c->bounds = bounds;
  controls_.push_back(std::move(c));
  return *controls_.back();
}

const Control* Form::Find(const std::string& name, int index) const {
  for (const auto& c : controls_)
    if (c->name == name && c->index == index) return c.get();
  return nullptr;
}

Control& Form::operator()(const std::string& name, int index) {
  const Control* c = Find(name, index);
  if (c) return const_cast<Control&>(*c);
  // Reset at each miss, so values written through an earlier miss do not show up here.
  dummy_ = Control{};
  return dummy_;
}

const Control* Form::ContainerOf(const Control& c) const {
  if (c.container.empty()) return nullptr;
  const Control* holder = Find(c.container, c.containerIndex);
  // A control that names itself as its container counts as sitting on the form.
  return holder == &c ? nullptr : holder;
}

namespace {

// Containers nest only a few deep; the bound stops a loop of containers
// that name each other.
constexpr int kMaxNesting = 16;

}  // namespace

bool Form::ShownToUser(const Control& c) const {
  const Control* at = &c;
  for (int depth = 0; at && depth < kMaxNesting; ++depth, at = ContainerOf(*at))
    if (!at->visible) return false;
  // Also reached when the bound runs out, so a loop of visible containers counts as shown.
  return true;
}

bool Form::UsableByUser(const Control& c) const {
  const Control* at = &c;
  for (int depth = 0; at && depth < kMaxNesting; ++depth, at = ContainerOf(*at))
    if (!at->enabled) return false;
  return true;
}

void Form::SelectOption(Control& option) {
  for (auto& c : controls_) {
    if (c->kind != ControlKind::OptionButton || c.get() == &option) continue;
    if (c->container == option.container && c->containerIndex == option.containerIndex) c->value = 0;
  }
  option.value = 1;
}

void Form::QueryClose() {
  for (auto& c : controls_) {
    if (c->isCancel && c->onClick) {
      // The return skips Unload, so the handler itself decides whether the form closes.
      c->onClick();
      return;
    }
  }
  Unload();
}

}  // namespace tovrek

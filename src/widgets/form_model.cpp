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
  dummy_ = Control{};
  return dummy_;
}

void Form::QueryClose() {
  for (auto& c : controls_) {
    if (c->isCancel && c->onClick) {
      c->onClick();
      return;
    }
  }
  Unload();
}

}  // namespace tovrek

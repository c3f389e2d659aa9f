/*
 * Splits a form's controls into those that hold others and those that hold none, and layers the
 * two lists top first. Option buttons are then grouped by looking at neighbours in that finished
 * order, so StackingOrder comes before GroupStarts.
 */
#include "widgets/form_order.h"

#include <algorithm>

namespace tovrek {

namespace {

constexpr int kMaxNesting = 16;

int Depth(const Form& form, const Control& c) {
  int depth = 0;
  // The bound ends the walk when containers name each other in a loop.
  for (const Control* at = form.ContainerOf(c); at && depth < kMaxNesting; at = form.ContainerOf(*at)) ++depth;
  return depth;
}

bool SameContainer(const Control& a, const Control& b) {
  return a.container == b.container && a.containerIndex == b.containerIndex;
}

}  // namespace

bool HoldsControls(const Form& form, const Control& c) {
  // These two kinds count as containers even when empty.
  if (c.kind == ControlKind::Frame || c.kind == ControlKind::TabStrip) return true;
  for (const auto& other : form.Controls())
    if (other.get() != &c && form.ContainerOf(*other) == &c) return true;
  return false;
}

std::vector<Control*> StackingOrder(Form& form) {
  std::vector<Control*> leaves;
  std::vector<std::pair<int, Control*>> containers;  // depth, control
  for (auto& c : form.Controls()) {
    if (HoldsControls(form, *c))
      containers.emplace_back(Depth(form, *c), c.get());
    else
      leaves.push_back(c.get());
  }
  // Deeper first; at one depth the later added first (it lies on top).
  std::reverse(containers.begin(), containers.end());
  // The sort must be stable to keep the reversed order within a depth. Frames A, C (inside A) and
  // B, added in that order, reverse to B, C, A and sort to C, B, A.
  std::stable_sort(containers.begin(), containers.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& entry : containers) leaves.push_back(entry.second);
  return leaves;
}

std::vector<bool> GroupStarts(const std::vector<Control*>& order) {
  std::vector<bool> starts(order.size(), true);
  for (size_t i = 1; i < order.size(); ++i) {
    const Control& c = *order[i];
    const Control& before = *order[i - 1];
    // Only direct neighbours are compared: option, label, option in one container makes three
    // groups.
    if (c.kind == ControlKind::OptionButton && before.kind == ControlKind::OptionButton && SameContainer(c, before))
      starts[i] = false;
  }
  return starts;
}

}  // namespace tovrek

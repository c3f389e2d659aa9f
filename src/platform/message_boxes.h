// Message boxes, always brought to the foreground.
#pragma once

#include <string>

namespace tovrek {

enum class BoxIcon { None, Error, Warning, Question, Information };
enum class BoxButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class BoxAnswer { Ok, Cancel, Yes, No };
// The button that Enter presses: questions that delete something make it
// the second one, so that a hasty Enter answers No.
enum class BoxDefault { First, Second };

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual BoxAnswer Show(const std::string& text, const std::string& caption, BoxIcon icon, BoxButtons buttons,
                         BoxDefault defaultButton = BoxDefault::First) = 0;
};

}  // namespace tovrek

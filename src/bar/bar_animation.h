// Letting a bar slide or grow into view: the five animation styles.
#pragma once

#include <functional>

#include "bar/bar_geometry_state.h"

namespace tovrek {

class Tovrek;

// The coordinate an animation moves along.
enum class AnimationAxis { Left, Top };

// Where an animation starts, in twips: the moving coordinate runs from
// `from` to `to` by `step`; the other one is the bar's own.
struct AnimationStart {
  double left = 0;
  double top = 0;
  AnimationAxis axis = AnimationAxis::Top;
  double from = 0;
  double to = 0;
  double step = 0;
};

// Styles 1 to 5 of the options; any other style has no animation.
bool IsAnimationStyle(int style);

// The start of an animation of `bar` to its place `final`, with the button
// pitch `pitch` (the bar's thickness) and the speed AnimatieSnelheid:
// style 1 slides the bar in across its thickness from beyond its edge,
// style 2 along its edge from beyond its corner, styles 3 to 5 start from
// the style-1 place and then grow in place.
AnimationStart ChooseAnimation(int style, int bar, const BarRectangle& final, int32_t pitch, int speed);

// Where the window goes at each step of an animation, in twips.
using AnimationMove = std::function<void(double left, double top, double width, double height)>;

// The steps of an animation after its first placement, without the final
// move to the bar's place. (x, y) is the place the window took at the
// start. Styles 1 and 2 run the moving coordinate from `from` to `to`;
// styles 3 to 5 widen the bar from its middle (4 and 5 also thicken it,
// 4 from the screen edge inward, 5 from the bar's inner line outward); a
// step that leaves the bar thinner than 100 twips does not move it.
void AnimationSteps(int style, int bar, const BarRectangle& final, int speed, double x, double y,
                    const AnimationStart& start, const AnimationMove& move);

// Moves the bar window to (left, top, width, height), shows it and runs the
// animation of the Animatie style to the bar's place; Animating is set
// meanwhile, so that mouse moves over the bar are ignored.
void AnimateBar(Tovrek& t, double left, double top, double width, double height, AnimationAxis axis, double from,
                double to, double step);

// The animation of the current bar from its start place, as the options
// ask for it.
void AnimateCurrentBar(Tovrek& t);

}  // namespace tovrek

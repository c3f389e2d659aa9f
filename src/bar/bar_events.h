// The event handlers of the bar window and its highlight box. The windows
// port raises the events; Tovrek hands each to its handler here.
#pragma once

#include "platform/bar_windows.h"

namespace tovrek {

class Tovrek;

void FrmTovrek_MouseMove(Tovrek& t, const MouseEvent& e);
void FrmTovrek_MouseDown(Tovrek& t, const MouseEvent& e);
void FrmTovrek_MouseUp(Tovrek& t, const MouseEvent& e);
void FrmTovrek_DblClick(Tovrek& t, const MouseEvent& e);
void FrmTovrek_KeyDown(Tovrek& t, int keyCode, int shift);
void FrmTovrek_KeyUp(Tovrek& t, int keyCode, int shift);

void PicIcoon_MouseMove(Tovrek& t, const MouseEvent& e);
void PicIcoon_MouseDown(Tovrek& t, const MouseEvent& e);
void PicIcoon_MouseUp(Tovrek& t, const MouseEvent& e);
void PicIcoon_DblClick(Tovrek& t, const MouseEvent& e);
void PicIcoon_KeyDown(Tovrek& t, int keyCode, int shift);
void PicIcoon_KeyUp(Tovrek& t, int keyCode, int shift);

// Hands one event of the windows port to its handler.
void DispatchBarMouse(Tovrek& t, BarWindow window, const MouseEvent& e);
void DispatchBarKey(Tovrek& t, BarWindow window, KeyAction action, int keyCode, int shift);

}  // namespace tovrek

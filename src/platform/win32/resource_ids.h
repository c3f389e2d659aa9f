// Numbers of the resources in tovrek.rc, shared with the code.
#pragma once

#define IDI_TOVREK 1
#define IDI_PLAYLIST 2
// The tray icon's pictures: set A (active) and set B (inactive), five each.
#define IDI_TRAY_A1 11
#define IDI_TRAY_B1 21

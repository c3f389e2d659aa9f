// Numbers of the resources in tovrek.rc, shared with the code.
#pragma once

#define IDI_TOVREK 1
#define IDI_PLAYLIST 2

// The desktop store edition's game service: as the unsupported one, so the desktop game reports
// nothing anywhere.
#pragma once

#include "services/PlatformGameService_Unsuported.h"

class PlatformGameService_Steam : public PlatformGameService_Unsuported {};

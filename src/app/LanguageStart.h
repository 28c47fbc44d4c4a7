// The language at start: the device's language and this run's --lang handed to the language
// manager, the translation tables read, the choice made; its reports go to analytics.
#pragma once

#include "app/CommandLine.h"

namespace app {

// Needs the data folder (the stored choice) and, for the reports, the scene's analytics.
void StartLanguage(const CommandLine& options);

} // namespace app

// One text of a screen and the identifier of what it shows.
#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"

struct TranslationPair {
    std::string stringID;
    engine::Handle<engine::Text> textScript;
};

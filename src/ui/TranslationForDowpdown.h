// One option of a drop-down list: a text identifier to look up, or the option's literal text.
#pragma once

#include <string>

struct TranslationForDowpdown {
    std::string stringID;
    bool isLocalised = true;
};

// The popup about the maker's other game, Quillhaven: its "get it" button opens the game's page for
// the store of the edition being run (its web site where there is no store).
#pragma once

#include <string>

#include "framework/SupportedPlatforms.h"
#include "ui/UI_PopupAnimator.h"

struct QuillhavenLinks {
    std::string MacStore;
    std::string IOS;
    std::string GooglePlay;
    std::string Amazon;
    std::string Web;
};

class UI_OtherApps : public UI_PopupAnimator {
  public:
    // Scene settings.
    QuillhavenLinks Links;
    zoGlobal::SupportedPlatforms Platform = zoGlobal::Platform_Standalone_Steam;

    // The page for the platform.
    std::string GetQuillhavenURL() const;
    void OnGetQuillhaven();

    static UI_OtherApps* Create(engine::GameObject* parent);
};

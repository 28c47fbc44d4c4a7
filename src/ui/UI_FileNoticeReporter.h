// Tells the player, once each, of a file the game could not read (and kept aside) or cannot write:
// whenever no popup is open, the next notice shows in the message popup with the kept copy named
// under it. Play goes on behind it.
#pragma once

#include <deque>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "framework/zoFileNotices.h"
#include "ui/UI_MessageBox.h"

class UI_FileNoticeReporter : public engine::Component {
  public:
    static constexpr float CheckInterval = 0.5f;

    // Assigned in the scene.
    engine::Handle<UI_MessageBox> MessageBox;

    // The message's text identifier for a notice.
    static const char* MessageFor(const zoFileNotice& notice);
    // The detail line ("Copy kept as: <path>"), empty when nothing was kept.
    static std::string DetailFor(const zoFileNotice& notice);

    void Update() override;

  private:
    std::deque<zoFileNotice> _waiting;
    float _sinceCheck = CheckInterval;
};

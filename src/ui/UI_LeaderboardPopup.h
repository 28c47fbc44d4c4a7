// The local game service's leaderboard screen: rank, player and points per row, the signed-in
// player's row marked; a line of its own when nobody has a score yet.
#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "services/GameServiceEntries.h"
#include "ui/UI_PopupAnimator.h"

class UI_LeaderboardPopup : public UI_PopupAnimator {
  public:
    static constexpr int MaxRows = 50;

    void SetEntries(std::vector<GameServiceLeaderboardEntry> entries) { _entries = std::move(entries); }
    const std::vector<GameServiceLeaderboardEntry>& Entries() const { return _entries; }

    static UI_LeaderboardPopup* Create(engine::GameObject* parent);

  protected:
    void OnShowCalled() override;

  private:
    engine::Handle<engine::GameObject> _list;
    engine::Handle<engine::GameObject> _empty;
    std::vector<GameServiceLeaderboardEntry> _entries;
};

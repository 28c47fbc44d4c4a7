// What the gameplay controller and the board tell or ask the screens, as small listener interfaces:
// the menus implement them (zoMenuMessenger, UI_TutorialManager) and the scene assembly registers
// them, so this layer and the board never include the menus.
#pragma once

#include <string>

#include "framework/RegisteredListener.h"
#include "game/ExplainedHint.h"

// Whether a puzzle is being played: the gameplay menu is current and no popup covers it.
class IMenuState : public RegisteredListener<IMenuState> {
  public:
    virtual bool IsOnGameplayMenu() const = 0;
    virtual bool HasActivePopups() const = 0;
    // A popup, or a menu sliding in or out, stands over the board: no board input goes through.
    virtual bool CoversBoard() const { return HasActivePopups(); }
};

// The screen requests of the game flow.
class IPuzzleScreens : public RegisteredListener<IPuzzleScreens> {
  public:
    // The puzzle-complete popup.
    virtual void OnPuzzleComplete() = 0;
    // The gameplay menu with that world level (the video sequence asks for its levels so).
    virtual void OnLevelSelected(const std::string& worldName, int levelIndex) = 0;
};

// The explained hint's sentence and highlight on the gameplay screen.
class IHintExplanationListener : public RegisteredListener<IHintExplanationListener> {
  public:
    virtual void OnHintExplained(const HintExplanation& hint) = 0;
};

// The tutorial overlay: a level starts, or ends or is left.
class ITutorialListener : public RegisteredListener<ITutorialListener> {
  public:
    virtual void StartingLevel(const std::string& worldID, int levelIndex) = 0;
    virtual void OnEndingOrLeavingLevel() = 0;
};

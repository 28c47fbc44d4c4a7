// The hook through which line commands tell the gameplay controller (a higher layer) that the board
// changed. The controller registers itself while it exists; tests register a recorder.
#pragma once

class IGameStateListener {
  public:
    virtual ~IGameStateListener();
    virtual void GameStateWasAltered() = 0;

    static void Register(IGameStateListener* listener);
    // Clears the registration only if listener is the one registered.
    static void Unregister(IGameStateListener* listener);
    // The registered listener, or nullptr (the editor has none).
    static IGameStateListener* Current();
};

// The player's "Reduce motion" choice for this run: the background's drift and breathing, the
// menus' palette drift and the bobbing of buttons stop, so that a screen at rest draws nothing.
#pragma once

class ReducedMotion {
  public:
    static bool On() { return _on; }
    static void Set(bool on) { _on = on; }

  private:
    static inline bool _on = false;
};

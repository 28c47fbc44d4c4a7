// What a command or a reset changed on the board, reported to whoever shows the board: its views
// play the sound and start the corners' animation. The model itself plays and animates nothing.
#pragma once

#include <vector>

class Side;

struct BoardChange {
    enum class Kind {
        Side,       // a side's line or cross came or went
        Permanence, // the editor made a side fixed or free
        Reset,      // the board was cleared
    };
    Kind What = Kind::Side;
    const Side* Line = nullptr; // Side and Permanence: the side changed
    // Side: a line or cross came (else one went). Reset: anything changed.
    bool Placed = false;
    // Side: the drawn line itself came or went (not only a cross), so its corners animate.
    bool LineChanged = false;
    // Reset: the undo of a reset, which put the lines and crosses back.
    bool Restored = false;
    // Reset: the sides whose line came or went (their corners animate); nullptr for none.
    const std::vector<const Side*>* Lines = nullptr;

    bool operator==(const BoardChange&) const = default;
};

class IBoardChangeListener {
  public:
    virtual ~IBoardChangeListener();
    virtual void OnBoardChanged(const BoardChange& change) = 0;

    static void Register(IBoardChangeListener* listener);
    // Clears the registration only if listener is the one registered.
    static void Unregister(IBoardChangeListener* listener);
    // Tells the registered listener, if any (the rules' own tests have none).
    static void Report(const BoardChange& change);
};

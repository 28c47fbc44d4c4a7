// Streaming level JSON reader: a strict tokenizer feeding SAX-style events into the record, with a
// one-pass path for cells in the layout level writers produce.
#include "puzzle/rules/LevelJsonReader.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <string_view>
#include <vector>

namespace {

using Json = nlohmann::json;

// One scalar as it came from the text, checked only once its key is known to matter.
struct RawValue {
    // The kind tells which member counts: i for Integer, u for Unsigned, d for Float, while Other
    // covers strings, booleans, null and containers and has just the text.
    enum Kind { Missing, Integer, Unsigned, Float, Other };
    Kind kind = Missing;
    std::int64_t i = 0;
    std::uint64_t u = 0;
    double d = 0;
    std::string text; // the value as written, for messages (floats and non-numbers)
};

std::string Quoted(const char* key) {
    return std::string("\"") + key + "\"";
}

// Throws LevelFormatError with the key's name for a missing value, a wrong type or a number
// outside the int range.
int ToInt(const RawValue& v, const char* key) {
    // Both int limits are exact as doubles, so the comparisons below are right at the edges for
    // 64-bit integers and for floats.
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    switch (v.kind) {
    case RawValue::Missing:
        throw LevelFormatError("missing key " + Quoted(key));
    case RawValue::Integer:
        if (v.i >= lo && v.i <= hi) {
            return static_cast<int>(v.i);
        }
        break;
    case RawValue::Unsigned:
        if (v.u <= static_cast<std::uint64_t>(hi)) {
            return static_cast<int>(v.u);
        }
        break;
    case RawValue::Float:
        // A float is taken when it is a whole number in range: 3.0 and 1e2 pass, 2.5 and 1e10 do
        // not. The range is tested before the cast, which would be undefined for larger values.
        if (std::isfinite(v.d) && v.d == std::floor(v.d) && v.d >= lo && v.d <= hi) {
            return static_cast<int>(v.d);
        }
        break;
    case RawValue::Other:
        break;
    }
    // Integers are printed from their value; floats and non-numbers show the text as written, so
    // the message matches what is in the file.
    const std::string found = v.kind == RawValue::Integer    ? std::to_string(v.i)
                              : v.kind == RawValue::Unsigned ? std::to_string(v.u)
                                                             : v.text;
    throw LevelFormatError(Quoted(key) + " must be an integer, found " + found);
}

// Takes integers as well as floats, and throws under the same conditions as ToInt for missing keys
// and non-numbers.
float ToFloat(const RawValue& v, const char* key) {
    if (v.kind == RawValue::Missing) {
        throw LevelFormatError("missing key " + Quoted(key));
    }
    double d = 0;
    bool number = true;
    switch (v.kind) {
    case RawValue::Integer:
        d = static_cast<double>(v.i);
        break;
    case RawValue::Unsigned:
        d = static_cast<double>(v.u);
        break;
    case RawValue::Float:
        d = v.d;
        break;
    default:
        number = false;
        break;
    }
    // The magnitude is checked before narrowing: 1e39 is finite as a double but too large for a
    // float, so it is refused rather than turned into infinity.
    if (number && std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()) {
        return static_cast<float>(d);
    }
    const std::string found = v.kind == RawValue::Integer    ? std::to_string(v.i)
                              : v.kind == RawValue::Unsigned ? std::to_string(v.u)
                                                             : v.text;
    throw LevelFormatError(Quoted(key) + " must be a number, found " + found);
}

int ToSize(const RawValue& v, const char* key) {
    const int n = ToInt(v, key);
    // Zero is a valid side, 64 is the largest accepted and 65 is refused.
    if (n < 0 || n > MaxGridSide) {
        throw LevelFormatError(Quoted(key) + " must be from 0 to " + std::to_string(MaxGridSide) +
                               ", found " + std::to_string(n));
    }
    return n;
}

// An assignment of a value that is not a number, kept as written for messages.
auto Other(std::string text) {
    return [text = std::move(text)](RawValue& v) { v.kind = RawValue::Other, v.text = text; };
}

// Turns the event stream into a level record by tracking nesting depth: 1 is inside the top
// object, 2 inside the cell list, 3 inside a cell. Format problems are stored while events arrive,
// and Finish throws the one that ranks first, so the events themselves just return true.
class LevelSax {
  public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;

    static constexpr size_t MaxCells = static_cast<size_t>(MaxGridSide) * MaxGridSide;

    bool null() { return Scalar(Other("null")); }
    bool boolean(bool b) { return Scalar(Other(b ? "true" : "false")); }
    bool number_integer(number_integer_t n) {
        return Scalar([n](RawValue& v) { v.kind = RawValue::Integer, v.i = n; });
    }
    bool number_unsigned(number_unsigned_t n) {
        return Scalar([n](RawValue& v) { v.kind = RawValue::Unsigned, v.u = n; });
    }
    bool number_float(number_float_t d, const string_t& s) {
        // The string is captured by reference, which is enough because Scalar runs the assignment
        // before it returns, and the text is copied only if the key matters.
        return Scalar([d, &s](RawValue& v) { v.kind = RawValue::Float, v.d = d, v.text = s; });
    }
    // Quoted only when the value matters, for the message; the tokenizer has checked the UTF-8, and
    // an odd byte would be replaced rather than thrown on.
    bool string(string_t& s) {
        return Scalar([&s](RawValue& v) {
            v.kind = RawValue::Other;
            v.text = Json(s).dump(-1, ' ', false, Json::error_handler_t::replace);
        });
    }

    // The size hint is ignored: the tokenizer passes 0 because it does not know the count in
    // advance.
    bool start_object(size_t) { return Start(true); }
    bool start_array(size_t) { return Start(false); }
    bool end_object() { return End(true); }
    bool end_array() { return End(false); }

    // Selects where the next value goes. An unknown key sets the target to null, so its value is
    // read and dropped.
    bool key(std::string_view k) {
        if (_skipDepth >= 0) {
            return true;
        }
        if (_depth == 1) {
            _target = TopField(k);
            // Recomputed for each top-level key, so that a value under another key is not taken
            // for the cell list.
            _keyIsCells = k == "C";
        } else if (_depth == 3) {
            _target = CellField(k);
        }
        return true;
    }

    // True while the events of the current container are of no interest.
    bool Skipping() const { return _skipDepth >= 0; }

    // True where the next value is one element of the cell list.
    bool ExpectsCell() const { return _skipDepth < 0 && _depth == 2 && _inCells; }
    // A whole cell object whose five values are integers in int range, in the order T, N, S, P, D:
    // what its start, keys, numbers and end would do.
    void PlainCell(const int (&values)[5]) {
        // Counts the cell even when it is not stored, which keeps later cell numbers right and
        // lets Finish report the full count.
        const size_t index = _numCells++;
        // After a first cell error, or beyond 4096 cells, the record will be refused anyway, so
        // storing stops and memory stays bounded.
        if (!_cellError.empty() || index >= MaxCells) {
            return;
        }
        CompactGameGridDataCell& cell = _cells.emplace_back();
        cell.T = values[0];
        cell.N = values[1];
        cell.S = values[2];
        cell.P = values[3];
        cell.D = values[4];
    }

    void SyntaxError(size_t offset, const std::string& what) {
        _syntaxError = "not valid JSON (" + what + " at byte " + std::to_string(offset) + ")";
    }

    // Checks in the fixed key order, so the reason does not depend on the order of keys in the text.
    CompactGameGridData Finish() {
        // A syntax error outranks the rest, because the fields collected before it are incomplete
        // and would give a misleading reason.
        if (!_syntaxError.empty()) {
            throw LevelFormatError(_syntaxError);
        }
        if (!_topIsObject) {
            throw LevelFormatError("expected a JSON object");
        }
        CompactGameGridData data;
        data.HH = ToInt(_hh, "HH");
        data.T = ToFloat(_t, "T");
        data.W = ToSize(_w, "W");
        data.H = ToSize(_h, "H");
        data.N = ToInt(_n, "N");
        if (!_sawCells) {
            throw LevelFormatError("missing key \"C\"");
        }
        if (!_cellsAreArray) {
            throw LevelFormatError("\"C\" must be an array of cells");
        }
        // Comes before the cell error, so a list that is too long is reported as such even if one
        // of its cells is bad as well.
        if (_numCells > MaxCells) {
            throw LevelFormatError("\"C\" holds " + std::to_string(_numCells) + " cells, more than " +
                                   std::to_string(MaxCells));
        }
        if (!_cellError.empty()) {
            throw LevelFormatError(_cellError);
        }
        // Moves the cells out, so Finish is meant to be called once, at the end.
        data.C = std::move(_cells);
        return data;
    }

  private:
    // Handles a value that is not a container, according to where it stands; assign writes it into
    // the field chosen by the last key.
    template <class F> bool Scalar(F&& assign) {
        if (_skipDepth >= 0) {
            return true;
        }
        if (_depth == 0) {
            return true; // a top-level scalar: not an object
        }
        // A bare value such as 5 in the cell list takes the place of a cell: it is counted and
        // recorded as an error.
        if (_depth == 2 && _inCells) {
            CellIsNotAnObject();
            return true;
        }
        if (_depth == 1 && _keyIsCells) {
            // A scalar under "C" counts as present but wrong, so the reason is that it must be an
            // array and not that the key is missing.
            _sawCells = true;
            _cellsAreArray = false;
        }
        if (_target) {
            assign(*_target);
        }
        // A target serves one value; the next key has to set it again.
        _target = nullptr;
        return true;
    }

    // Judges a container by the depth it opens in; _depth goes up afterwards, so the cases below
    // see the depth outside it.
    bool Start(bool isObject) {
        // Inside a skipped container just the depth is followed, which is what End needs to find
        // its closing bracket.
        if (_skipDepth >= 0) {
            ++_depth;
            return true;
        }
        if (_depth == 0) {
            _topIsObject = isObject;
            if (!isObject) {
                // A top-level array is skipped whole, and Finish then asks for an object.
                _skipDepth = 0;
            }
        } else if (_depth == 1) {
            if (_keyIsCells) {
                _sawCells = true;
                _cellsAreArray = !isObject;
                if (_cellsAreArray) {
                    _inCells = true;
                    // A repeated "C" starts over, so the last list in the text is the one that
                    // counts, as with the other keys.
                    _cells.clear();
                    ReserveCells();
                    _numCells = 0;
                    _cellError.clear();
                } else {
                    _skipDepth = 1;
                }
            } else {
                if (_target) {
                    // A container where a number belongs is noted in short form: "W": [1] leads to
                    // the message that "W" must be an integer, found [...].
                    Other(isObject ? "{...}" : "[...]")(*_target);
                }
                // Skipping lasts until the depth is back at 1. For [[1]] under an unknown key the
                // depth goes 2, 3, 2, 1, and the last step ends it.
                _skipDepth = 1;
            }
            _target = nullptr;
        } else if (_depth == 2 && _inCells) {
            if (isObject) {
                // Clears what the previous cell left behind; otherwise a cell without "S" would
                // silently take the "S" of the one before it.
                for (RawValue* v : {&_cell.t, &_cell.n, &_cell.s, &_cell.p, &_cell.d}) {
                    v->kind = RawValue::Missing;
                }
            } else {
                CellIsNotAnObject();
                // An array among the cells has already been recorded as a bad cell, so its content
                // is passed over.
                _skipDepth = 2;
            }
        } else if (_depth == 3) {
            if (_target) {
                Other(isObject ? "{...}" : "[...]")(*_target);
            }
            _target = nullptr;
            // A container as a cell's field is skipped down to depth 3, and the remaining keys of
            // the same cell are then read normally.
            _skipDepth = 3;
        }
        ++_depth;
        return true;
    }

    bool End(bool isObject) {
        // Lowered first, so that the tests below compare the depth outside the container that has
        // just closed, as Start does.
        --_depth;
        if (_skipDepth >= 0) {
            if (_depth == _skipDepth) {
                _skipDepth = -1;
            }
            return true;
        }
        // Back at depth 2 from an object means that a cell is complete; back at depth 1 from an
        // array means that the cell list is.
        if (_depth == 2 && isObject && _inCells) {
            FinishCell();
        } else if (_depth == 1 && !isObject) {
            _inCells = false;
        }
        return true;
    }

    // Keys are case-sensitive. The board's T and N have slots of their own, apart from the cell
    // keys of the same letters.
    RawValue* TopField(std::string_view k) {
        if (k.size() == 1) {
            switch (k[0]) {
            case 'T':
                return &_t;
            case 'W':
                return &_w;
            case 'H':
                return &_h;
            case 'N':
                return &_n;
            default:
                return nullptr;
            }
        }
        return k == "HH" ? &_hh : nullptr;
    }

    // Returns null for a key the cell does not use, which makes its value ignored.
    RawValue* CellField(std::string_view k) {
        if (k.size() != 1) {
            return nullptr;
        }
        switch (k[0]) {
        case 'T':
            return &_cell.t;
        case 'N':
            return &_cell.n;
        case 'S':
            return &_cell.s;
        case 'P':
            return &_cell.p;
        case 'D':
            return &_cell.d;
        default:
            return nullptr;
        }
    }

    // Room for a cell per tile when the size came before the cells, so that reading them does not
    // regrow the list; the size is checked again in Finish.
    void ReserveCells() {
        auto side = [](const RawValue& v) {
            // A size that is absent, out of range or not a plain integer counts as 0 and reserves
            // nothing, so a bad size cannot ask for much memory. W 5 and H 7 reserve 35 cells, and
            // the most is 64 * 64 = 4096.
            return v.kind == RawValue::Integer && v.i >= 0 && v.i <= MaxGridSide ? static_cast<size_t>(v.i)
                                                                                 : 0;
        };
        _cells.reserve(side(_w) * side(_h));
    }

    void CellIsNotAnObject() {
        // The first bad cell gives the reason; later ones are just counted.
        if (_cellError.empty()) {
            _cellError = "cell " + std::to_string(_numCells) + ": expected a JSON object";
        }
        ++_numCells;
    }

    // Checks the five fields once the cell is closed, so their order in the text does not matter
    // for the result.
    void FinishCell() {
        const size_t index = _numCells++;
        if (!_cellError.empty() || index >= MaxCells) {
            return;
        }
        // The exception is caught here to add the cell's zero-based number, as in: cell 3: missing
        // key "S". Reading then goes on, because a syntax error further along must still be able
        // to outrank it.
        try {
            CompactGameGridDataCell cell;
            cell.T = ToInt(_cell.t, "T");
            cell.N = ToInt(_cell.n, "N");
            cell.S = ToInt(_cell.s, "S");
            cell.P = ToInt(_cell.p, "P");
            cell.D = ToInt(_cell.d, "D");
            _cells.push_back(cell);
        } catch (const LevelFormatError& e) {
            _cellError = "cell " + std::to_string(index) + ": " + e.what();
        }
    }

    struct CellValues {
        RawValue t, n, s, p, d;
    };

    // Number of containers open at this moment, skipped ones included.
    int _depth = 0;
    int _skipDepth = -1; // while >= 0, events are ignored until the depth falls back to it
    bool _topIsObject = false;
    bool _keyIsCells = false;
    bool _sawCells = false;
    bool _cellsAreArray = false;
    bool _inCells = false;
    // The field that receives the next value, or null when that value is to be ignored.
    RawValue* _target = nullptr;
    RawValue _hh, _t, _w, _h, _n;
    CellValues _cell;
    std::vector<CompactGameGridDataCell> _cells;
    // Elements met in the cell list, which can exceed the number stored in _cells.
    size_t _numCells = 0;
    std::string _cellError;
    std::string _syntaxError;
};

// A strict JSON tokenizer feeding LevelSax: the whole grammar (nesting, escapes, number syntax,
// nothing after the value), iterative so that deep nesting cannot exhaust the stack.
class Tokenizer {
  public:
    // Keeps pointers into the text and a reference to the receiver, so both must outlive the
    // tokenizer.
    Tokenizer(std::string_view text, LevelSax& sax)
        : _p(text.data()), _begin(text.data()), _end(text.data() + text.size()), _sax(sax) {}

    // Alternates between reading a value and reading what may follow it: a comma, the closing
    // bracket, or the end of the text once no container is open. A false result means that the
    // error is already stored in the receiver.
    bool Run() {
        bool expectValue = true;
        SkipSpace();
        while (true) {
            if (expectValue) {
                if (!ReadValue()) {
                    return false;
                }
                expectValue = false;
            } else if (_numOpen == 0) {
                SkipSpace();
                if (_p != _end) {
                    return Fail("unexpected text after the value");
                }
                return true;
            } else {
                SkipSpace();
                if (_p == _end) {
                    return Fail("unexpected end of input");
                }
                const char c = *_p++;
                // The innermost open container decides which bracket may close it and whether a
                // comma must be followed by a key.
                const bool inObject = _open[_numOpen - 1];
                if (c == ',') {
                    if (inObject && !ReadKey()) {
                        return false;
                    }
                    // A comma demands another value, so the trailing comma in [1,] fails: the
                    // closing bracket is not the start of a value.
                    expectValue = true;
                } else if (c == (inObject ? '}' : ']')) {
                    inObject ? _sax.end_object() : _sax.end_array();
                    --_numOpen;
                } else {
                    return Fail(std::string("unexpected '") + c + "'");
                }
            }
        }
    }

  private:
    // Reads one value. For a container with content it opens the container and reads on to its
    // first complete value, leaving the rest to Run.
    bool ReadValue() {
        SkipSpace();
        if (_p == _end) {
            return Fail("unexpected end of input");
        }
        const char c = *_p;
        if ((c >= '0' && c <= '9') || c == '-') {
            return ReadNumber();
        }
        // The quick path is tried just where a cell may stand. When it declines, it has neither
        // moved _p nor sent an event, so the general path below starts clean.
        if (c == '{' && _sax.ExpectsCell() && ReadPlainCell()) {
            return true;
        }
        if (c == '{' || c == '[') {
            ++_p;
            const bool isObject = c == '{';
            isObject ? _sax.start_object(0) : _sax.start_array(0);
            SkipSpace();
            // An empty container sends both events at once and is not put on the stack, so Run has
            // no bracket left to match for it.
            if (_p != _end && *_p == (isObject ? '}' : ']')) {
                ++_p;
                isObject ? _sax.end_object() : _sax.end_array();
                return true; // an empty container is a complete value
            }
            // Guards the fixed-size stack. It also bounds the call below, which nests once for
            // each container that opens as the first value of another.
            if (_numOpen == MaxDepth) {
                return Fail("nesting too deep");
            }
            _open[_numOpen++] = isObject;
            if (isObject && !ReadKey()) {
                return false;
            }
            return ReadValue(); // one level only: the loop in Run handles the rest
        }
        if (c == '"') {
            std::string s;
            if (!ReadString(s)) {
                return false;
            }
            _sax.string(s);
            return true;
        }
        if (Literal("true")) {
            _sax.boolean(true);
            return true;
        }
        if (Literal("false")) {
            _sax.boolean(false);
            return true;
        }
        if (Literal("null")) {
            _sax.null();
            return true;
        }
        // Anything else ends here too: a stray letter has no digits to offer and is reported as an
        // invalid literal.
        return ReadNumber();
    }

    // A cell as level writers lay it out, {"T":3,"N":1,"S":14,"P":0,"D":0}: no spaces, those keys in
    // that order, integers of up to nine digits. Anything else is left to the general path, which
    // starts again from the same brace.
    bool ReadPlainCell() {
        static constexpr char keys[5] = {'T', 'N', 'S', 'P', 'D'};
        // Works on a copy of the position, so returning false at any point leaves _p at the brace.
        const char* p = _p + 1;
        int values[5];
        for (int k = 0; k < 5; ++k) {
            // Six bytes are the least a field can need: four for the quoted key and its colon, one
            // digit and one separator. This also makes it valid to read the character after the
            // colon, and the one after a minus sign.
            if (_end - p < 6 || p[0] != '"' || p[1] != keys[k] || p[2] != '"' || p[3] != ':') {
                return false;
            }
            p += 4;
            const bool negative = *p == '-';
            if (negative) {
                ++p;
            }
            const char* const digits = p;
            int value = 0;
            // Nine digits reach 999999999 at most, which fits an int, so the sum cannot overflow;
            // a tenth digit fails the separator test below.
            while (p != _end && *p >= '0' && *p <= '9' && p - digits < 9) {
                value = value * 10 + (*p - '0');
                ++p;
            }
            // Also refuses a leading zero, a longer number, a fraction or an exponent.
            if (p == digits || (*digits == '0' && p - digits > 1) || p == _end || *p != (k < 4 ? ',' : '}')) {
                return false;
            }
            ++p;
            values[k] = negative ? -value : value;
        }
        // The position and the receiver change only after all five fields have matched. The
        // example above arrives as 3, 1, 14, 0, 0.
        _p = p;
        _sax.PlainCell(values);
        return true;
    }

    bool ReadKey() {
        SkipSpace();
        if (_p == _end || *_p != '"') {
            return Fail("expected a key");
        }
        // Keys are short and plain: take them in place, and decode only one with an escape.
        const char* const quote = _p;
        const char* q = quote + 1;
        // Stops at an escape, a control character or a byte outside ASCII; such a key needs
        // decoding or a proper check.
        while (q != _end && *q != '"' && *q != '\\' && static_cast<unsigned char>(*q) >= 0x20 &&
               static_cast<unsigned char>(*q) < 0x80) {
            ++q;
        }
        std::string_view key;
        if (q != _end && *q == '"') {
            // Points straight into the text, so a plain key costs no copy.
            key = std::string_view(quote + 1, static_cast<size_t>(q - quote - 1));
            _p = q + 1;
        } else {
            // _p is still at the opening quote, so ReadString goes through the whole key again and
            // reports what is wrong with it, if anything.
            _key.clear();
            if (!ReadString(_key)) {
                return false;
            }
            key = _key;
        }
        SkipSpace();
        if (_p == _end || *_p != ':') {
            return Fail("expected ':'");
        }
        ++_p;
        // The view is valid just for this call, since _key is reused; the receiver compares the
        // key and does not keep it.
        _sax.key(key);
        return true;
    }

    // Expects _p at the opening quote and leaves it after the closing one, adding the decoded text
    // to out.
    bool ReadString(std::string& out) {
        ++_p; // opening quote
        while (true) {
            if (_p == _end) {
                return Fail("unterminated string");
            }
            const unsigned char c = static_cast<unsigned char>(*_p++);
            if (c == '"') {
                return true;
            }
            // JSON requires control characters to be escaped, so a raw line break or tab inside
            // quotes is an error.
            if (c < 0x20) {
                return Fail("control character in string");
            }
            if (c >= 0x80) {
                // Steps back because the sequence check starts at the lead byte.
                --_p;
                if (!CopyUtf8Sequence(out)) {
                    return Fail("invalid UTF-8");
                }
                continue;
            }
            if (c != '\\') {
                out.push_back(static_cast<char>(c));
                continue;
            }
            if (_p == _end) {
                return Fail("unterminated string");
            }
            const char e = *_p++;
            switch (e) {
            case '"':
            case '\\':
            case '/':
                out.push_back(e);
                break;
            case 'b':
                out.push_back('\b');
                break;
            case 'f':
                out.push_back('\f');
                break;
            case 'n':
                out.push_back('\n');
                break;
            case 'r':
                out.push_back('\r');
                break;
            case 't':
                out.push_back('\t');
                break;
            case 'u': {
                unsigned code = 0;
                if (!Hex4(code)) {
                    return Fail("bad \\u escape");
                }
                // Characters above U+FFFF are written as two escapes, a high half followed by a
                // low one; either half alone is refused.
                if (code >= 0xD800 && code <= 0xDBFF) {
                    unsigned low = 0;
                    if (_end - _p < 2 || _p[0] != '\\' || _p[1] != 'u' || (_p += 2, !Hex4(low)) ||
                        low < 0xDC00 || low > 0xDFFF) {
                        return Fail("bad surrogate pair");
                    }
                    // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
                    // 0x1F600.
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                } else if (code >= 0xDC00 && code <= 0xDFFF) {
                    return Fail("bad surrogate pair");
                }
                AppendUtf8(out, code);
                break;
            }
            default:
                return Fail("bad escape");
            }
        }
    }

    // One multi-byte UTF-8 sequence at _p, checked as strictly as JSON parsers do (no overlong forms,
    // no surrogates, nothing above U+10FFFF) and copied to `out`.
    bool CopyUtf8Sequence(std::string& out) {
        const auto byte = [this](ptrdiff_t i) { return static_cast<unsigned char>(_p[i]); };
        const unsigned char lead = byte(0);
        int length = 0;
        unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
        // C0 and C1 are left out because they could only start overlong forms.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // After E0 a second byte below A0 would be overlong; after ED one above 9F would
            // encode a surrogate.
            lo = lead == 0xE0 ? 0xA0 : 0x80;
            hi = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // After F0 a second byte below 90 would be overlong; after F4 one above 8F would pass
            // U+10FFFF.
            lo = lead == 0xF0 ? 0x90 : 0x80;
            hi = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // The length is tested first, so that a sequence cut off by the end of the text is not
        // read past it.
        if (_end - _p < length || byte(1) < lo || byte(1) > hi) {
            return false;
        }
        for (int i = 2; i < length; ++i) {
            if (byte(i) < 0x80 || byte(i) > 0xBF) {
                return false;
            }
        }
        out.append(_p, static_cast<size_t>(length));
        _p += length;
        return true;
    }

    // Shifts four digits into code, which the caller must have set to 0, and moves _p past the
    // digits read.
    bool Hex4(unsigned& code) {
        if (_end - _p < 4) {
            return false;
        }
        for (int i = 0; i < 4; ++i) {
            const char h = *_p++;
            code <<= 4;
            if (h >= '0' && h <= '9')
                code |= unsigned(h - '0');
            else if (h >= 'a' && h <= 'f')
                code |= unsigned(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F')
                code |= unsigned(h - 'A' + 10);
            else
                return false;
        }
        return true;
    }

    // Writes a code point in one to four bytes, six bits in each byte after the first. U+00E9
    // becomes C3 A9: 0xC0 | 3, then 0x80 | 0x29.
    static void AppendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }

    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    bool ReadNumber() {
        // The start is kept because the slower conversions below, and the text for messages, need
        // the number as written.
        const char* start = _p;
        auto digits = [&] {
            const char* from = _p;
            while (_p != _end && *_p >= '0' && *_p <= '9') {
                ++_p;
            }
            return _p - from;
        };
        const bool negative = _p != _end && *_p == '-';
        if (negative) {
            ++_p;
        }
        // The integer part's value as it is scanned: exact while it has at most 18 digits.
        std::uint64_t value = 0;
        const char* const integerPart = _p;
        // A leading zero stands alone: in 012 the number ends after the 0, and the 1 is then
        // refused as unexpected text.
        if (_p != _end && *_p == '0') {
            ++_p;
        } else {
            while (_p != _end && *_p >= '0' && *_p <= '9') {
                // May wrap around for very long numbers, which does no harm: the value is used
                // only when exact holds.
                value = value * 10 + static_cast<std::uint64_t>(*_p - '0');
                ++_p;
            }
            if (_p == integerPart) {
                return Fail("invalid literal");
            }
        }
        // Eighteen digits stay below 10^18, which fits a signed 64-bit integer with either sign.
        const bool exact = _p - integerPart <= 18;
        bool isFloat = false;
        if (_p != _end && *_p == '.') {
            ++_p;
            isFloat = true;
            if (digits() == 0) {
                return Fail("invalid number");
            }
        }
        if (_p != _end && (*_p == 'e' || *_p == 'E')) {
            ++_p;
            isFloat = true;
            if (_p != _end && (*_p == '+' || *_p == '-')) {
                ++_p;
            }
            if (digits() == 0) {
                return Fail("invalid number");
            }
        }
        // The usual case ends here, without parsing the digits a second time.
        if (!isFloat && exact) {
            const auto n = static_cast<std::int64_t>(value);
            _sax.number_integer(negative ? -n : n);
            return true;
        }
        if (!isFloat) {
            std::int64_t i = 0;
            // Integers of 19 digits or more are tried as signed, then as unsigned if there is no
            // minus sign. What fits neither falls through and is kept as a double.
            if (std::from_chars(start, _p, i).ec == std::errc()) {
                _sax.number_integer(i);
                return true;
            }
            std::uint64_t u = 0;
            if (*start != '-' && std::from_chars(start, _p, u).ec == std::errc()) {
                _sax.number_unsigned(u);
                return true;
            }
        }
        double d = 0;
        const auto result = std::from_chars(start, _p, d);
        if (result.ec == std::errc::result_out_of_range) {
            // A number too large for a double, such as 1e400, is passed on as infinity. ToInt and
            // ToFloat refuse it by its written form, while under an ignored key it does not
            // matter.
            d = *start == '-' ? -HUGE_VAL : HUGE_VAL;
        } else if (result.ec != std::errc()) {
            return Fail("invalid number");
        }
        std::string written(start, _p);
        _sax.number_float(d, written);
        return true;
    }

    bool Literal(std::string_view word) {
        // What follows the word is not looked at: in trueX the X is refused by Run as unexpected.
        if (static_cast<size_t>(_end - _p) >= word.size() && std::string_view(_p, word.size()) == word) {
            _p += word.size();
            return true;
        }
        return false;
    }

    void SkipSpace() {
        // These four characters are the whitespace JSON allows.
        while (_p != _end && (*_p == ' ' || *_p == '\n' || *_p == '\r' || *_p == '\t')) {
            ++_p;
        }
    }

    // Stores the message with the current byte offset and returns false, so that callers can
    // return its result directly.
    bool Fail(const std::string& what) {
        _sax.SyntaxError(static_cast<size_t>(_p - _begin), what);
        return false;
    }

    const char* _p;
    const char* _begin;
    const char* _end;
    // Deeper nesting is refused, so that a hostile text cannot make us keep unbounded state.
    static constexpr int MaxDepth = 512;

    LevelSax& _sax;
    std::string _key;                   // a key that had to be decoded
    // Used as a stack: entries below _numOpen are live, and the last of them is the innermost
    // container.
    std::array<bool, MaxDepth> _open{}; // each open container: true for an object
    int _numOpen = 0;
};

// Replays a parsed document as the tokenizer's events, so that documents and texts are judged by
// the same rules. Containers the reader skips are not entered, so the recursion stays shallow.
template <class Json> void Replay(const Json& j, LevelSax& sax) {
    switch (j.type()) {
    case Json::value_t::object:
        sax.start_object(j.size());
        // Skipping is tested before each element, so a container the receiver has no use for gets
        // its start and end events and nothing between.
        for (auto it = j.begin(); it != j.end() && !sax.Skipping(); ++it) {
            sax.key(it.key());
            Replay(it.value(), sax);
        }
        sax.end_object();
        break;
    case Json::value_t::array:
        sax.start_array(j.size());
        for (auto it = j.begin(); it != j.end() && !sax.Skipping(); ++it) {
            Replay(*it, sax);
        }
        sax.end_array();
        break;
    case Json::value_t::number_integer:
        sax.number_integer(j.template get<std::int64_t>());
        break;
    case Json::value_t::number_unsigned:
        sax.number_unsigned(j.template get<std::uint64_t>());
        break;
    case Json::value_t::number_float:
        // A parsed document does not keep the original spelling, so the text for messages is
        // written anew from the value.
        sax.number_float(j.template get<double>(), j.dump());
        break;
    case Json::value_t::string: {
        std::string text = j.template get<std::string>();
        sax.string(text);
        break;
    }
    case Json::value_t::boolean:
        sax.boolean(j.template get<bool>());
        break;
    // Null ends here, and so do the library's binary and discarded kinds, which have no form in
    // JSON text.
    default:
        sax.null();
        break;
    }
}

// Shared by the two document overloads below; an exception becomes a reason and an empty result.
template <class Json> std::optional<CompactGameGridData> ReadDocument(const Json& j, std::string& reason) {
    try {
        LevelSax sax;
        Replay(j, sax);
        return sax.Finish();
    } catch (const std::exception& e) {
        reason = e.what();
    }
    return std::nullopt;
}

} // namespace

std::optional<CompactGameGridData> ReadLevelRecord(const nlohmann::json& j, std::string& reason) {
    return ReadDocument(j, reason);
}

// json and ordered_json are separate types, so each has its own overload over the same template.
std::optional<CompactGameGridData> ReadLevelRecord(const nlohmann::ordered_json& j, std::string& reason) {
    return ReadDocument(j, reason);
}

std::optional<CompactGameGridData> ReadLevelRecord(std::string_view text, std::string& reason) {
    // Nothing may escape a read: a level file can hold anything.
    try {
        LevelSax sax;
        // The result of Run can be ignored: a syntax error is stored in sax, and Finish throws it
        // before looking at any field.
        Tokenizer(text, sax).Run();
        return sax.Finish();
    } catch (const std::exception& e) {
        reason = e.what();
    }
    return std::nullopt;
}

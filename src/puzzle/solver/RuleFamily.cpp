// The families' keys.
#include "puzzle/solver/RuleFamily.h"

namespace {

// Indexed by the enum's value, so the order must follow RuleFamily. An entry too few would compile
// and leave a null key at the end.
constexpr const char* Keys[NumRuleFamilies] = {
    "counting",     "no_early_loop", "number_corners", "no_cut_off",     "corner_lines",
    "corner_pairs", "number_pairs",  "even_crossings", "inside_outside", "linked_sides",
    "reach",        "trial",         "search",
};

} // namespace

const char* RuleFamilyKey(RuleFamily family) {
    const int index = static_cast<int>(family);
    // Values outside the enum's range read as "search", so the result is never null.
    return index >= 0 && index < NumRuleFamilies ? Keys[index] : "search";
}

std::optional<RuleFamily> RuleFamilyFromKey(std::string_view key) {
    for (int i = 0; i < NumRuleFamilies; ++i) {
        if (key == Keys[i])
            return static_cast<RuleFamily>(i);
    }
    return std::nullopt;
}

// Cloud record rules.
#include "services/CloudSaveRecord.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "game/GameDataManager.h"

namespace CloudSaveRecord {

// Moves the player's totals between the device and a stored cloud record. Init fills a record from
// the local progress, ToBytes and Parse turn it into text and back, and
// OverwriteLocalValuesWithThese puts a record in place of the local totals. IsBetterThan compares
// two records by score alone, so stars and hints never decide. Parse is strict about what it
// accepts, and nothing local changes until the overwrite is called.
bool Init(zoCloudSave& record) {
    GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) {
        return false;
    }
    const UserGameData& user = data->GetUserGameData();
    record.HighScore = user.NumPoints;
    record.NumStars = user.NumStars;
    record.NumHints = user.NumHints;
    return true;
}

bool IsBetterThan(const zoCloudSave& record, const zoCloudSave& other) {
    return record.HighScore > other.HighScore;
}

std::string ToBytes(const zoCloudSave& record) {
    // The ordered type keeps the members in the sequence written here, so equal records give
    // identical bytes.
    const nlohmann::ordered_json json{
        {"HighScore", record.HighScore}, {"NumStars", record.NumStars}, {"NumHints", record.NumHints}};
    // An indent of -1 gives a single line without added spaces, and the last argument escapes
    // anything outside ASCII, which keeps the output within what Parse accepts.
    return json.dump(-1, ' ', true);
}

std::optional<zoCloudSave> Parse(const std::string& bytes, std::string& why) {
    for (const unsigned char c : bytes) {
        if (c >= 0x80) {
            why = "not 7-bit ASCII text";
            return std::nullopt;
        }
    }
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(bytes);
    } catch (const nlohmann::json::exception& e) {
        // Empty or cut-off input ends here too, since the parser throws on it.
        why = e.what();
        return std::nullopt;
    }
    if (!json.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    zoCloudSave record;
    // Returns false only for a member that is present but unfit; a missing one leaves the field at
    // the record's initial value. On failure `why` is filled in for the caller.
    const auto read = [&](const char* key, int& field) {
        const auto it = json.find(key);
        if (it == json.end()) {
            return true;
        }
        // The range is compared in 64 bits before the cast, so 2147483647 is taken and 2147483648
        // is refused rather than wrapped. Fractions such as 1.0 are refused as well, being stored
        // as floating point.
        if (it->is_number_unsigned() &&
            it->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())) {
            field = static_cast<int>(it->get<uint64_t>());
            return true;
        }
        // Takes -0, which the parser stores as a signed integer and so misses the unsigned test
        // above.
        if (it->is_number_integer() && it->get<int64_t>() == 0) {
            field = 0;
            return true;
        }
        why = std::string(key) + " is not a whole number from 0 to 2147483647";
        return false;
    };
    // Stops at the first unfit member, so `why` names that one.
    if (!read("HighScore", record.HighScore) || !read("NumStars", record.NumStars) ||
        !read("NumHints", record.NumHints)) {
        return std::nullopt;
    }
    return record;
}

void OverwriteLocalValuesWithThese(const zoCloudSave& record, const std::function<void()>& refreshAllMenus) {
    if (GameDataManager* data = GameDataManager::Instance()) {
        data->OverwriteFromCloud(record);
    }
    // Runs after the overwrite so that the menus read the new totals, and also when there was no
    // game data to overwrite.
    if (refreshAllMenus) {
        refreshAllMenus();
    }
}

} // namespace CloudSaveRecord

// The rules of the cloud record of the player's totals: filling it from the device, which of two is
// better, its stored form (compact JSON as 7-bit ASCII) and taking it over as the device's totals.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/zoCloudSave.h"

namespace CloudSaveRecord {

// HighScore, NumStars and NumHints from the player's progress; false when there is no progress.
bool Init(zoCloudSave& record);
// A higher HighScore is better; equal scores are not.
bool IsBetterThan(const zoCloudSave& record, const zoCloudSave& other);

std::string ToBytes(const zoCloudSave& record);
// The record from stored bytes; a member missing is 0 and other members are ignored. Nothing for
// bytes that are not ASCII JSON of an object whose totals are whole numbers from 0 to 2^31 - 1;
// `why` then says what is wrong.
std::optional<zoCloudSave> Parse(const std::string& bytes, std::string& why);

// The record becomes the device's totals (saved at once); then every menu is refreshed.
void OverwriteLocalValuesWithThese(const zoCloudSave& record, const std::function<void()>& refreshAllMenus);

} // namespace CloudSaveRecord

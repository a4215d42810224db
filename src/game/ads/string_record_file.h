#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "game/ads/binary_string_record.h"

namespace brimlo {

// The files that hold one text in a binary string record: the ads data file and the cross-promotion
// cache file, both the game's own in its data folder.

// Reads the record at the start of the file; a link or anything but a regular file in its place is
// refused, and nothing beyond the largest record of maxTextBytes is read.
DecodedStringRecord ReadStringRecordFile(const std::filesystem::path& file, std::size_t maxTextBytes);
// Replaces the file durably with the text's record; false with `error` when it could not be written.
bool WriteStringRecordFile(const std::filesystem::path& file, std::string_view text, std::string& error);

}  // namespace brimlo

#pragma once
#include <filesystem>

#include "engine/render/bitmap.h"

namespace brimlo::testing {

// The PNG file's pixels as RGBA rows from the top; empty when it cannot be read.
engine::Bitmap ReadPng(const std::filesystem::path& path);

}  // namespace brimlo::testing

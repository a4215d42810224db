#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/services/analytics/analytics_service.h"

namespace brimlo::testing {

// The lines of the analytics file in a data folder, without their line ends.
inline std::vector<std::string> AnalyticsLines(const std::filesystem::path& dataFolder) {
  std::ifstream in(dataFolder / AnalyticsService::kFileName);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace brimlo::testing

#pragma once
#include <array>

namespace brimlo::Constants {

// Seconds of the combo window at each combo index: 10 − 0.5 × index.
inline constexpr std::array<float, 20> timeCombo = {10.0f, 9.5f, 9.0f, 8.5f, 8.0f, 7.5f, 7.0f,
                                                    6.5f,  6.0f, 5.5f, 5.0f, 4.5f, 4.0f, 3.5f,
                                                    3.0f,  2.5f, 2.0f, 1.5f, 1.0f, 0.5f};
// Stars paid at each combo index: index + 1.
inline constexpr std::array<int, 20> starCombo = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                  11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

}  // namespace brimlo::Constants

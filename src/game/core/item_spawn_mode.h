#pragma once
#include <cstdint>

namespace brimlo {

// Which set of item kinds a generated level draws from; stored as its integer value.
enum class ItemSpawnMode : int32_t { Normal = 0, Animal = 1, Letter = 2 };

}  // namespace brimlo

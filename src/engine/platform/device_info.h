#pragma once
#include <string>

namespace engine {

// Facts about the machine the game runs on, as a phone would report them.
namespace device {

// The machine's identifier (the 32 hexadecimal digits of its machine id), or "unknown" when the
// system keeps none that can be read.
std::string UniqueIdentifier();
// The operating system and the processor, such as "Linux x86_64".
std::string ModelName();

}  // namespace device

}  // namespace engine

#pragma once

namespace engine {
class Runtime;
}

namespace brimlo {

// Where the panels ask for the store review: the scene's review manager shows it; a scene without
// one only logs the request.
namespace ReviewPrompt {

void Request(engine::Runtime& runtime);

}  // namespace ReviewPrompt

}  // namespace brimlo

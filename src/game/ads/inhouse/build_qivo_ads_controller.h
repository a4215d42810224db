#pragma once

namespace engine {
class SceneObject;
}

namespace brimlo {

class QivoAdsController;

// The in-house ads' client on that object, with its four view templates.
QivoAdsController& BuildQivoAdsController(engine::SceneObject& object);

}  // namespace brimlo

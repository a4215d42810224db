/*
 * Checks how the camera converts between screen pixels with a depth and world points, and that its
 * matrices agree with those conversions. The parameterized tests run once in perspective and once
 * in orthographic mode, with a tilted camera so that errors in axes or signs show up. Other tests
 * use an untransformed camera whose results can be worked out by hand. All of them rely on the
 * application's default screen of 1080 by 1920, which the last test confirms.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <string>

#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, tolerance)))
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
      << expected.y << ", " << expected.z << ")";
}

Camera& MakeCamera(Runtime& runtime, bool orthographic) {
  SceneObject& object = runtime.CreateObject("camera");
  // The position is off the origin and the rotation axis is oblique, so a mistake in one axis
  // cannot cancel out.
  object.GetTransform().SetPositionAndRotation(
      {1, 12, -3}, glm::angleAxis(glm::radians(70.0f), glm::normalize(glm::vec3(1, 0.2f, 0))));
  auto& camera = object.AddComponent<Camera>();
  camera.orthographic = orthographic;
  camera.fieldOfView = 50;
  camera.orthographicSize = 6;
  return camera;
}

class CameraProjection : public ::testing::TestWithParam<bool> {};

TEST_P(CameraProjection, ScreenAndWorldPointsRoundTrip) {
  Application runtime;
  Camera& camera = MakeCamera(runtime, GetParam());
  // The last point lies outside the screen, at x -200 and y 2500; the conversion must not clamp
  // it.
  for (const glm::vec3 screen : {glm::vec3(0, 0, 1), glm::vec3(1080, 1920, 40), glm::vec3(300, 700, 12.5f),
                                 glm::vec3(-200, 2500, 7)}) {
    const glm::vec3 world = camera.ScreenToWorldPoint(screen);
    // Measured in pixels, hence the looser tolerance than for the world distance below.
    ExpectNear(camera.WorldToScreenPoint(world), screen, 2e-3f);
    // The projection onto the forward vector gives the depth. The straight distance to the camera
    // would be larger for points away from the centre.
    EXPECT_NEAR(glm::dot(world - camera.GetTransform().Position(), camera.GetTransform().Forward()), screen.z,
                1e-4f)
        << "z is the depth along the view axis";
  }
}

TEST_P(CameraProjection, TheCentrePixelLiesOnTheViewAxis) {
  Application runtime;
  Camera& camera = MakeCamera(runtime, GetParam());
  const Transform& t = camera.GetTransform();
  // 540 and 960 are half of 1080 and 1920.
  ExpectNear(camera.ScreenToWorldPoint({540, 960, 9}), t.Position() + t.Forward() * 9.0f, 1e-4f);
  const Ray ray = camera.ScreenPointToRay({540, 960});
  // The ray starts on the near plane, not at the camera position.
  ExpectNear(ray.origin, t.Position() + t.Forward() * camera.nearClipPlane, 1e-4f);
  ExpectNear(ray.direction, t.Forward(), 1e-5f);
}

TEST_P(CameraProjection, MatricesProjectWhereWorldToScreenPointSays) {
  Application runtime;
  Camera& camera = MakeCamera(runtime, GetParam());
  const glm::mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
  for (const glm::vec3 screen : {glm::vec3(100, 200, 5), glm::vec3(900, 1700, 30)}) {
    const glm::vec4 clip = viewProjection * glm::vec4(camera.ScreenToWorldPoint(screen), 1.0f);
    // The division by w is what makes distant things smaller in perspective.
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    // Maps -1 to 1 onto 0 to 1080, so an x of 0 gives 540.
    EXPECT_NEAR((ndc.x + 1) * 0.5f * 1080, screen.x, 1e-2f);
    EXPECT_NEAR((1 - ndc.y) * 0.5f * 1920, screen.y, 1e-2f) << "screen y runs down, clip y up";
    // Points between the near and far planes must fall strictly within the clip range of -1 to 1.
    EXPECT_GT(ndc.z, -1);
    EXPECT_LT(ndc.z, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Render, CameraProjection, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "orthographic" : "perspective");
                         });

TEST(Camera, TheTopLeftCornerIsUpAndLeftOfTheView) {
  Application runtime;
  auto& camera = runtime.CreateObject("camera").AddComponent<Camera>();
  camera.fieldOfView = 90;
  // Aspect 1080 / 1920: at depth 2 the view is 2 × 2 × tan 45° = 4 high and 2.25 wide.
  ExpectNear(camera.ScreenToWorldPoint({0, 0, 2}), {-1.125f, 2, 2}, 1e-4f);
  // The orthographic size is half the height: 4 gives a view 8 high and 8 × 1080 / 1920 = 4.5
  // wide, so the bottom right corner is at 2.25 and -4, whatever the depth.
  camera.orthographic = true;
  camera.orthographicSize = 4;
  ExpectNear(camera.ScreenToWorldPoint({1080, 1920, 3}), {2.25f, -4, 3}, 1e-4f);
  // On a square screen the view is 8 by 8, which moves the corner to 4 and -4; the camera follows
  // the new size without being told.
  runtime.Module<Screen>().SetSize(1000, 1000);
  ExpectNear(camera.ScreenToWorldPoint({1000, 1000, 3}), {4, -4, 3}, 1e-4f);
}

TEST(Camera, MainIsTheFirstActiveCameraMarkedMain) {
  Application runtime;
  EXPECT_EQ(Camera::Main(runtime), nullptr);
  // This camera is active and was created first, but is not marked, so it must be passed over.
  runtime.CreateObject("plain").AddComponent<Camera>();
  auto& first = runtime.CreateObject("first").AddComponent<Camera>();
  first.isMain = true;
  auto& second = runtime.CreateObject("second").AddComponent<Camera>();
  second.isMain = true;
  EXPECT_EQ(Camera::Main(runtime), &first);
  first.Object().SetActive(false);
  EXPECT_EQ(Camera::Main(runtime), &second);
  // Being switched on again puts the first camera behind the second, so the main camera does not
  // change back.
  first.Object().SetActive(true);
  EXPECT_EQ(Camera::Main(runtime), &second) << "in the order they became active";
}

TEST(Screen, IgnoresSizesAndDensitiesThatAreNotPositive) {
  Application runtime;
  auto& screen = runtime.Module<Screen>();
  EXPECT_EQ(screen.Width(), 1080);
  EXPECT_EQ(screen.Height(), 1920);
  EXPECT_EQ(screen.Dpi(), 440);
  log::Capture capture;
  // The height of 800 would be valid alone, but one bad side rejects the whole size.
  screen.SetSize(0, 800);
  screen.SetDpi(-1);
  EXPECT_EQ(screen.Width(), 1080);
  EXPECT_EQ(screen.Dpi(), 440);
  EXPECT_TRUE(capture.Contains("Screen size 0 x 800 ignored"));
}

}  // namespace
}  // namespace engine

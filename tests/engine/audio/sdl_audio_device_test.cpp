#include <gtest/gtest.h>

#include <cstdlib>

#include "audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_test_clips.h"
#include "engine/platform/log.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

using testing::ClipOf;

// SDL's dummy driver opens a device that mixes in real time without a sound card: one smoke test of
// the device path. Everything this test checks holds at once, without waiting on the mixer.
TEST(SdlAudioDeviceTest, VoicesTakeMixerChannelsMutedOnesKeepThemAndStopFreesThem) {
  ASSERT_EQ(setenv("SDL_AUDIODRIVER", "dummy", 1), 0);
  Application runtime;
  Audio& audio = runtime.Module<Audio>();
  ASSERT_TRUE(audio.OpenDevice());
  auto& source = runtime.CreateObject("speaker").AddComponent<AudioSource>();
  source.clip = ClipOf("music", 2);
  source.loop = true;
  source.Play();
  source.PlayOneShot(ClipOf("effect", 2));
  EXPECT_EQ(audio.DeviceChannelsPlaying(), 2);
  source.SetMute(true);
  EXPECT_EQ(audio.DeviceChannelsPlaying(), 2);
  source.Play();
  EXPECT_EQ(audio.DeviceChannelsPlaying(), 2) << "Play replaced the own clip's channel";
  source.Stop();
  EXPECT_EQ(audio.DeviceChannelsPlaying(), 0);
}

TEST(SdlAudioDeviceTest, WithoutADeviceTheGamePlaysOnSilentlyWithTheSameState) {
  ASSERT_EQ(setenv("SDL_AUDIODRIVER", "no-such-driver", 1), 0);
  log::Capture capture;
  Application runtime;
  Audio& audio = runtime.Module<Audio>();
  EXPECT_FALSE(audio.OpenDevice());
  EXPECT_TRUE(capture.Contains("No audio device; playing silently"));
  auto& source = runtime.CreateObject("speaker").AddComponent<AudioSource>();
  source.PlayOneShot(ClipOf("effect", 0.5));
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(audio.DeviceChannelsPlaying(), 0);
}

}  // namespace
}  // namespace engine

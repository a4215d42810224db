/*
 * Runs the review manager against a fake service that counts calls and returns shared request and
 * launch objects. The tests fill in those objects at once or later, then run frames so that the
 * manager can notice the answer and go on from the request to the launch. Results are read from
 * the call counts, Launching() and the captured log. The last test goes through the new pack panel
 * instead, with the scene's own manager replaced by one holding the fake.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/log.h"
#include "game/services/review/r_manager.h"
#include "game/ui/new_pack_panel.h"
#include "game/ui/panels_fixture.h"
#include "support/game_fixture.h"

namespace brimlo {
namespace {

// A review service whose answers the test gives, when it chooses.
struct FakeReviewService : ReviewService {
  // An empty string means success: only then does AnswerRequest supply a ReviewInfo.
  std::string requestError, launchError;
  bool answerAtOnce = true;
  int requests = 0;
  int launches = 0;
  // Shared with the caller, so a test can complete the object after the call has returned.
  std::shared_ptr<ReviewFlowRequest> request;
  std::shared_ptr<ReviewOperation> launch;

  std::shared_ptr<ReviewFlowRequest> RequestReviewFlow() override {
    ++requests;
    // Stored before answering, because AnswerRequest writes through this member.
    request = std::make_shared<ReviewFlowRequest>();
    if (answerAtOnce) AnswerRequest();
    return request;
  }
  std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override {
    ++launches;
    EXPECT_EQ(info.token, "token");
    launch = std::make_shared<ReviewOperation>();
    if (answerAtOnce) AnswerLaunch();
    return launch;
  }
  void AnswerRequest() {
    request->error = requestError;
    if (requestError.empty()) request->result = ReviewInfo{"token"};
    // Set last, so whoever waits for isDone finds the error or the result already in place.
    request->isDone = true;
  }
  void AnswerLaunch() {
    launch->error = launchError;
    launch->isDone = true;
  }
};

// The member order matters. Make() needs f, and it assigns service, so service must be initialised
// earlier or its nullptr initialiser would wipe the pointer again.
struct Review {
  testing::GameFixture f;
  FakeReviewService* service = nullptr;
  rManager& manager = Make();
  engine::log::Capture log;

  rManager& Make() {
    auto owned = std::make_unique<FakeReviewService>();
    // Taken before the move, since owned is empty afterwards. The manager owns the service from
    // then on.
    service = owned.get();
    return f.runtime->CreateObject("rManager").AddComponent<rManager>(std::move(owned));
  }
};

TEST(ReviewManager, AsksForTheFlowThenLaunchesItWithItsToken) {
  Review r;
  r.service->answerAtOnce = false;
  r.manager.ShowRate();
  EXPECT_TRUE(r.log.Contains("Review manager"));
  r.f.Frames(3);
  EXPECT_EQ(r.service->launches, 0) << "the launch waits for the flow";
  r.service->AnswerRequest();
  r.f.Frames(1);
  EXPECT_EQ(r.service->launches, 1);
  EXPECT_TRUE(r.manager.Launching());
  r.service->AnswerLaunch();
  r.f.Frames(1);
  EXPECT_FALSE(r.manager.Launching());
  EXPECT_FALSE(r.log.Contains("FlowOperat"));
}

TEST(ReviewManager, FailuresAreOnlyLogged) {
  Review refused;
  refused.service->requestError = "PLAY_STORE_NOT_FOUND";
  refused.manager.ShowRate();
  refused.f.Frames(1);
  // The service's error follows the prefix directly, with no separator.
  EXPECT_TRUE(refused.log.Contains("requestFlowOperationPLAY_STORE_NOT_FOUND"));
  EXPECT_EQ(refused.service->launches, 0);

  Review failed;
  failed.service->launchError = "INTERNAL_ERROR";
  failed.manager.ShowRate();
  failed.f.Frames(1);
  EXPECT_TRUE(failed.log.Contains("lauchFlowOperratiomINTERNAL_ERROR"));
  EXPECT_FALSE(failed.manager.Launching());
}

TEST(ReviewManager, StopsSilentlyWithItsObject) {
  Review r;
  r.service->answerAtOnce = false;
  r.manager.ShowRate();
  // The service goes with the manager; its pending answer still arrives.
  const std::shared_ptr<ReviewFlowRequest> pending = r.service->request;
  r.f.runtime->Destroy(r.manager.Object());
  r.f.Frames(1);
  // Written through the shared request, as r.service must not be used once the manager is gone.
  pending->result = ReviewInfo{"token"};
  pending->isDone = true;
  r.f.Frames(2);
  EXPECT_FALSE(r.log.Contains("FlowOperat"));
}

TEST(ReviewManager, TheDesktopServiceWritesTheDialogToTheLog) {
  testing::GameFixture f;
  engine::log::Capture log;
  rManager& manager = f.runtime->CreateObject("rManager").AddComponent<rManager>();
  manager.ShowRate();
  f.Frames(1);
  EXPECT_TRUE(log.Contains("rating dialog"));
  EXPECT_FALSE(log.Contains("FlowOperat"));
}

// The game's one caller: the first new item pack, closed at level 2, asks the scene's manager once.
struct ReviewInGame : testing::PanelsFixture {
  FakeReviewService* service = nullptr;

  void SetUp() override {
    PanelsFixture::SetUp();
    // Destruction may wait for the frame run below; after it, a search by type can find only the
    // manager with the fake.
    f.runtime->Destroy(f.runtime->FindObjectOfType<rManager>()->Object());
    auto owned = std::make_unique<FakeReviewService>();
    service = owned.get();
    f.runtime->CreateObject("testReview").AddComponent<rManager>(std::move(owned));
    Frames(1);
  }
  void ShowAndClosePack(int level) {
    // Set before the panel opens, so that opening and closing see the same level.
    Player().level = level;
    Menu().OnOpenNewPack();
    Frames(kCloseFrames);
    Menu().OnClosePack();
    Frames(kCloseFrames);
  }
};

TEST_F(ReviewInGame, OnlyTheFirstPackAtLevelTwoAsksAndOnlyOnce) {
  // A pack at level 3 neither asks nor sets the key, so it does not use up the one chance. The
  // next pack, at level 2, brings requests to 1 and the key to 1, and a repeat leaves the count at
  // 1.
  ShowAndClosePack(3);
  EXPECT_EQ(service->requests, 0);
  EXPECT_FALSE(f.Prefs().HasKey(NewPackPanel::kDoRateKey));
  ShowAndClosePack(2);
  EXPECT_EQ(service->requests, 1);
  EXPECT_EQ(f.Prefs().GetInt(NewPackPanel::kDoRateKey, 0), 1);
  ShowAndClosePack(2);
  EXPECT_EQ(service->requests, 1) << "\"do_rate\" is set: never again";
}

}  // namespace
}  // namespace brimlo

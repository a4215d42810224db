/*
 * Answers the game's HTTP requests from state that a test sets, and records what arrives. Two
 * catch-all routes lead to AnswerGet and AnswerPost, which run on the server's threads while the
 * test calls the public methods from its own; one mutex guards the state they share. A
 * misbehaviour set for a path takes the place of its normal GET answer. The routes are set before
 * the server thread starts, and that thread ends before the state is destroyed.
 */
#include "test_doubles/campaign_server.h"

#include <httplib.h>

#include <atomic>
#include <map>
#include <mutex>
#include <utility>

#include "test_doubles/hostile_replies.h"
#include "test_doubles/server_thread.h"

namespace brimlo::doubles {
namespace {

constexpr const char* kListPath = "/api/camp/get";
constexpr const char* kUpdatePath = "/api/camp/update";

struct Media {
  std::string body;
  std::string contentType;
};

// The query string of a request target ("/api/camp/get?appId=…" gives "appId=…").
std::string QueryOf(const std::string& target) {
  const auto mark = target.find('?');
  return mark == std::string::npos ? "" : target.substr(mark + 1);
}

}  // namespace

struct CampaignServer::Impl {
  httplib::Server server;
  // Atomic rather than under the mutex: an endless reply reads it while sending, after AnswerGet
  // has returned and let go of the lock.
  std::atomic<bool> stopping{false};

  mutable std::mutex mutex;
  // Until a list is set, the list request finds none.
  Media list{"", "application/json"};
  int listStatus = 404;
  std::map<std::string, Media> media;
  std::map<std::string, Misbehaviour> misbehaviours;
  std::vector<ReceivedUpdate> updates;
  std::vector<std::string> listQueries;
  // The transparent std::less<> lets Requests look up a string_view without building a string.
  std::map<std::string, int, std::less<>> requests;

  std::unique_ptr<ServerThread> running;  // last: it stops before the rest goes

  void AnswerGet(const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex);
    // Counted before the answer is chosen, so 404s and mistreated requests count as well.
    ++requests[request.path];
    const auto misbehaviour = misbehaviours.find(request.path);
    const bool isList = request.path == kListPath;
    // The path comes without the query, so the query has to be cut from the full target.
    if (isList) listQueries.push_back(QueryOf(request.target));
    const auto served = media.find(request.path);
    // The list goes before a media file served at the same path; null means that there is nothing
    // to send.
    const Media* body = isList ? &list : served != media.end() ? &served->second : nullptr;
    // An entry of None falls through to the normal answer, so setting None undoes an earlier
    // misbehaviour.
    if (misbehaviour != misbehaviours.end() && misbehaviour->second != Misbehaviour::None) {
      Mistreat(misbehaviour->second, request.path, body, response);
    } else if (body == nullptr) {
      response.status = 404;
    } else {
      response.status = isList ? listStatus : 200;
      response.set_content(body->body, body->contentType);
    }
  }

  void AnswerPost(const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex);
    ++requests[request.path];
    if (request.path != kUpdatePath) {
      response.status = 404;
      return;
    }
    // Kept as received, without parsing, so a test can examine malformed reports too.
    updates.push_back({request.get_header_value("Content-Type"), request.body});
    response.set_content(R"({"code":0})", "application/json");
  }

  // Runs with the mutex held by AnswerGet. `body` may be null, and it points into guarded state,
  // so a reply that is sent later needs its own copy.
  void Mistreat(Misbehaviour how, const std::string& path, const Media* body, httplib::Response& response) {
    switch (how) {
      case Misbehaviour::None:
        break;
      case Misbehaviour::NeverEnds:
        ReplyWithoutEnd(response, stopping);
        break;
      case Misbehaviour::CutHalfway:
        // A path with nothing served still gets a body to cut.
        ReplyCutHalfway(response, body != nullptr ? body->body : std::string(1000, 'x'),
                        body != nullptr ? body->contentType : "application/octet-stream");
        break;
      case Misbehaviour::RedirectLoop:
        // Each round comes back through AnswerGet, so Requests(path) shows how often the client
        // followed.
        response.set_redirect(path);
        break;
      case Misbehaviour::RedirectToFile:
        response.set_redirect("file:///etc/passwd");
        break;
      case Misbehaviour::RedirectToPlainHttp:
        // The .invalid domain is reserved and does not resolve, so following this reaches no real
        // host.
        response.set_redirect("http://example.invalid" + path);
        break;
    }
  }
};

CampaignServer::CampaignServer() : impl_(std::make_unique<Impl>()) {
  // The handlers keep a plain pointer to Impl, which is valid because the destructor stops the
  // server first.
  impl_->server.Get(".*", [impl = impl_.get()](const httplib::Request& request, httplib::Response& response) {
    impl->AnswerGet(request, response);
  });
  impl_->server.Post(".*",
                     [impl = impl_.get()](const httplib::Request& request, httplib::Response& response) {
                       impl->AnswerPost(request, response);
                     });
  impl_->running = std::make_unique<ServerThread>(impl_->server);
}

CampaignServer::~CampaignServer() {
  // Set before Stop(), so that an endless reply gives up at its next chunk and does not hold up
  // the join.
  impl_->stopping = true;
  impl_->running->Stop();
}

std::string CampaignServer::BaseUrl() const {
  return "http://127.0.0.1:" + std::to_string(impl_->running->Port());
}

void CampaignServer::SetCampaignList(std::string body, int status) {
  std::lock_guard lock(impl_->mutex);
  // Only body and status change; the content type stays JSON even for a broken body.
  impl_->list.body = std::move(body);
  impl_->listStatus = status;
}

std::string CampaignServer::Serve(const std::string& path, std::string body, std::string contentType) {
  {
    std::lock_guard lock(impl_->mutex);
    // Serving the same path again replaces the earlier file.
    impl_->media[path] = {std::move(body), std::move(contentType)};
  }
  return BaseUrl() + path;
}

void CampaignServer::Misbehave(const std::string& path, Misbehaviour how) {
  std::lock_guard lock(impl_->mutex);
  impl_->misbehaviours[path] = how;
}

std::vector<ReceivedUpdate> CampaignServer::Updates() const {
  std::lock_guard lock(impl_->mutex);
  // A copy made under the lock, which the test can read while further requests arrive.
  return impl_->updates;
}

std::vector<std::string> CampaignServer::ListQueries() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->listQueries;
}

int CampaignServer::Requests(std::string_view path) const {
  std::lock_guard lock(impl_->mutex);
  const auto found = impl_->requests.find(path);
  return found == impl_->requests.end() ? 0 : found->second;
}

}  // namespace brimlo::doubles

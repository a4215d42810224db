/*
 * Gives an HTTP call a thread of its own and the caller a shared record to poll. Get, PostJson and
 * Download pack their arguments into a closure; Run starts the thread that fills the record and
 * then sets `done`. The closures share the `cancel_` flag, while `workers_` has no lock, so the
 * calls must come from one thread.
 */
#include "game/ads/inhouse/campaign_requests.h"

#include <utility>

namespace brimlo {

CampaignRequests::~CampaignRequests() {
  // Raised before the joins, as a join would otherwise wait for its request to end by itself.
  cancel_ = true;
  for (Worker& worker : workers_) worker.thread.join();
}

std::shared_ptr<const CampaignRequest> CampaignRequests::Get(std::string url, engine::HttpOptions options) {
  return Run([this, url = std::move(url), options = std::move(options)](CampaignRequest& request) {
    request.response = engine::HttpClient(options).Get(url, &cancel_);
  });
}

std::shared_ptr<const CampaignRequest> CampaignRequests::PostJson(std::string url, std::string body,
                                                                  engine::HttpOptions options) {
  return Run([this, url = std::move(url), body = std::move(body),
              options = std::move(options)](CampaignRequest& request) {
    request.response =
        engine::HttpClient(options).Post(url, body, {{"Content-Type", "application/json"}}, &cancel_);
  });
}

std::shared_ptr<const CampaignRequest> CampaignRequests::Download(std::string url, std::filesystem::path file,
                                                                  engine::HttpOptions options) {
  return Run([this, url = std::move(url), file = std::move(file),
              options = std::move(options)](CampaignRequest& request) {
    request.download = engine::HttpClient(options).Download(url, file, &cancel_);
  });
}

std::shared_ptr<const CampaignRequest> CampaignRequests::Run(std::function<void(CampaignRequest&)> work) {
  JoinFinished();
  auto request = std::make_shared<CampaignRequest>();
  workers_.push_back({request, std::thread([request, work = std::move(work)] {
                        work(*request);
                        // Set last: the atomic store makes the results written before it visible
                        // to a reader that sees true.
                        request->done = true;
                      })});
  return request;
}

void CampaignRequests::JoinFinished() {
  std::erase_if(workers_, [](Worker& worker) {
    // A finished worker has nothing left but to exit, so the join below hardly blocks the caller.
    if (!worker.request->done) return false;
    worker.thread.join();
    return true;
  });
}

}  // namespace brimlo

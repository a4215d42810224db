#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/http_client.h"

namespace brimlo {

// One request to the campaign server under way: `done` turns true on the worker once the answer (or
// the failure) is in, and the results are read only after that.
struct CampaignRequest {
  std::atomic<bool> done{false};
  engine::HttpResponse response;  // for a get or a post
  engine::HttpDownload download;  // for a download
  // Whether an answer of any kind came back from the server.
  bool Reached() const { return response.status != 0 || download.status != 0; }
};

// Runs the campaign client's requests off the game thread, each on a worker of its own, so that
// status reports may overlap the downloads. Destroying it cancels whatever is under way and joins
// every worker: a quit never waits for a slow server.
class CampaignRequests {
 public:
  CampaignRequests() = default;
  ~CampaignRequests();
  CampaignRequests(const CampaignRequests&) = delete;
  CampaignRequests& operator=(const CampaignRequests&) = delete;

  std::shared_ptr<const CampaignRequest> Get(std::string url, engine::HttpOptions options);
  std::shared_ptr<const CampaignRequest> PostJson(std::string url, std::string body,
                                                  engine::HttpOptions options);
  std::shared_ptr<const CampaignRequest> Download(std::string url, std::filesystem::path file,
                                                  engine::HttpOptions options);

 private:
  std::shared_ptr<const CampaignRequest> Run(std::function<void(CampaignRequest&)> work);
  // Joins the workers that have finished.
  void JoinFinished();

  struct Worker {
    std::shared_ptr<CampaignRequest> request;
    std::thread thread;
  };
  std::atomic<bool> cancel_{false};
  std::vector<Worker> workers_;
};

}  // namespace brimlo

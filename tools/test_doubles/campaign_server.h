#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brimlo::doubles {

// How the campaign server mistreats a request for one path.
enum class Misbehaviour {
  None,
  NeverEnds,           // announces no length and sends bytes until the client gives up
  CutHalfway,          // announces the whole length, sends half and closes the connection
  RedirectLoop,        // redirects to itself for ever
  RedirectToFile,      // redirects to a file: address
  RedirectToPlainHttp  // redirects to a plain-http address on a host that is not loopback
};

// A status report as the server received it.
struct ReceivedUpdate {
  std::string contentType;
  std::string body;
};

// A stand-in campaign server on 127.0.0.1 (plain http, a free port), running until destroyed: it
// answers GET /api/camp/get with the list set last, serves the media files given to it, and keeps
// the status reports POSTed to /api/camp/update. Safe to use from the test's thread while the game's
// workers talk to it.
class CampaignServer {
 public:
  CampaignServer();
  ~CampaignServer();
  CampaignServer(const CampaignServer&) = delete;
  CampaignServer& operator=(const CampaignServer&) = delete;

  // "http://127.0.0.1:PORT", the value for the game's campaign server setting.
  std::string BaseUrl() const;
  // The answer to the list request: the body (any text: tests give it broken ones too) and status.
  void SetCampaignList(std::string body, int status = 200);
  // Serves `body` at `path` (such as "/media/a.mp4"); the address to put in a campaign list.
  std::string Serve(const std::string& path, std::string body, std::string contentType);
  void Misbehave(const std::string& path, Misbehaviour how);

  std::vector<ReceivedUpdate> Updates() const;
  // The query strings the list requests came with ("appId=…&os=2"), in order.
  std::vector<std::string> ListQueries() const;
  // Requests for a path so far (the list's path included).
  int Requests(std::string_view path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace brimlo::doubles

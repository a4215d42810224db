#pragma once
#include <atomic>
#include <string>

namespace httplib {
struct Response;
}

namespace brimlo::doubles {

// Answers a test server gives to see a client cope with a server that misbehaves.

// Announces the whole length of `body`, sends the first half and closes the connection.
void ReplyCutHalfway(httplib::Response& response, std::string body, const std::string& contentType);

// Announces no length and sends a few bytes every few milliseconds until the client hangs up or
// `stopping` is set.
void ReplyWithoutEnd(httplib::Response& response, const std::atomic<bool>& stopping);

}  // namespace brimlo::doubles

/*
 * Both replies hand httplib a content provider, which it calls repeatedly while sending, after
 * these functions have returned.
 */
#include "test_doubles/hostile_replies.h"

#include <httplib.h>

#include <chrono>
#include <memory>
#include <thread>

namespace brimlo::doubles {

void ReplyCutHalfway(httplib::Response& response, std::string body, const std::string& contentType) {
  // Shared with the lambda, so that the body lives until the reply is over.
  auto shared = std::make_shared<const std::string>(std::move(body));
  response.set_content_provider(shared->size(), contentType,
                                [shared](size_t offset, size_t, httplib::DataSink& sink) {
                                  const size_t half = shared->size() / 2;
                                  // With 1000 bytes, the call at offset 0 writes 500 and the call
                                  // at offset 500 returns false.
                                  if (offset < half) sink.write(shared->data() + offset, half - offset);
                                  // Refusing the rest makes the server close the connection.
                                  return offset < half;
                                });
}

void ReplyWithoutEnd(httplib::Response& response, const std::atomic<bool>& stopping) {
  response.set_content_provider("application/octet-stream", [&stopping](size_t, httplib::DataSink& sink) {
    // Held by reference, so the flag must outlive the reply.
    if (stopping.load()) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    static constexpr char kBytes[] = "0123456789abcdef";
    return sink.write(kBytes, sizeof kBytes - 1);
  });
}

}  // namespace brimlo::doubles

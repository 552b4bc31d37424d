// The downloader's HTTP exchange against a server on 127.0.0.1 that answers with the fuzz input as raw
// bytes: every answer ends (within the request's deadline) and is a body or a reason.
#include <cstdlib>
#include <mutex>

#include "platform/net/HttpExchange.h"
#include "support/RawTcpServer.h"

namespace {

std::mutex gMutex;
std::string gAnswer;

taiga::test::RawTcpServer& Server() {
  static taiga::test::RawTcpServer server([](int fd, const taiga::test::RawTcpServer&) {
    taiga::test::RawTcpServer::ReadRequest(fd);
    std::string answer;
    {
      std::lock_guard<std::mutex> lock(gMutex);
      answer = gAnswer;
    }
    taiga::test::RawTcpServer::Send(fd, answer);
  });
  return server;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace taiga;
  {
    std::lock_guard<std::mutex> lock(gMutex);
    gAnswer.assign(reinterpret_cast<const char*>(data), size);
  }
  HttpLimits limits;
  limits.timeoutSeconds = 0.5f;
  limits.totalSeconds = 1.0f;
  limits.maxBytes = 1 << 16;
  limits.maxRedirects = 2;
  const std::atomic<bool> stop = false;
  const HttpResult result = HttpExchange::Get(Server().Url("/list.txt"), limits, stop);
  if (result.ok == !result.error.empty()) std::abort();
  if (result.text.size() > limits.maxBytes) std::abort();
  return 0;
}

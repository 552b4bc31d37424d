#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/SystemOrder.h"

namespace taiga {

class Engine;

/// A picture decoded from a download: RGBA8 rows, top row first.
struct DownloadedPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

/// What a download produced. `ok` means an HTTP 2xx answer within the limits (and, for pictures, a
/// PNG or JPEG that decoded).
struct HttpResult {
  bool ok = false;
  int status = 0;       ///< HTTP status, 0 when no answer came
  std::string error;    ///< why it failed: "timed out", "larger than 1048576 bytes", "HTTP 404", ...
  std::string text;     ///< the body of a text download (empty for pictures and failures)
  DownloadedPicture picture;
};

/// Limits of one download.
struct HttpLimits {
  float timeoutSeconds = 10;     ///< for connecting and for each wait for data
  size_t maxBytes = 4u << 20;    ///< larger bodies are refused
  int maxPictureSide = 4096;     ///< pixels; larger pictures are refused before decoding
};

/// HTTP(S) downloads of text and pictures (the cross-promotion list and banners) on one worker thread.
/// Results are handed to their callbacks on the main thread, at the start of a frame (or by Deliver).
/// Only http and https addresses are fetched. Loading another scene drops the requests made before it;
/// within a scene a callback must not assume its requester still lives: capture a Ref and test it.
class HttpDownloader : public EngineSystem {
 public:
  using Callback = std::function<void(const HttpResult&)>;
  using RequestId = uint64_t;

  explicit HttpDownloader(Engine& engine);
  HttpDownloader();
  ~HttpDownloader() override;
  int order() const override { return SystemOrder::kDownloads; }
  void BeginFrame() override { Deliver(); }
  /// Requests of the scene being unloaded are dropped: their callbacks would reach destroyed components.
  void SceneUnloading() override;

  /// Fetches the body as text.
  RequestId GetText(const std::string& url, Callback done, HttpLimits limits = {});
  /// Fetches and decodes a PNG or JPEG picture.
  RequestId GetPicture(const std::string& url, Callback done, HttpLimits limits = {});
  /// The callback of this request will not be called.
  void Cancel(RequestId id);
  /// Calls the callbacks of finished requests (main thread).
  void Deliver();
  /// Requests queued, running or waiting for delivery.
  int pending() const;

 private:
  struct Job {
    RequestId id;
    std::string url;
    bool picture;
    HttpLimits limits;
    Callback done;
    HttpResult result;
    uint64_t scene = 0;  ///< scene generation it was made in
  };
  RequestId Enqueue(const std::string& url, bool picture, Callback done, HttpLimits limits);
  void Work();
  static HttpResult Fetch(const std::string& url, const HttpLimits& limits, const std::atomic<bool>& stopping);
  static void Decode(HttpResult& r, const HttpLimits& limits);

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_;
  std::vector<Job> finished_;
  std::vector<RequestId> cancelled_;
  int running_ = 0;
  RequestId nextId_ = 1;
  uint64_t scene_ = 0;  ///< bumped at every scene unload
  std::atomic<bool> stopping_ = false;
  std::thread worker_;
};

}  // namespace taiga

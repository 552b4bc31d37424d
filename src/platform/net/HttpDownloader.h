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
#include "platform/net/HttpExchange.h"
#include "platform/engine/SystemOrder.h"

namespace taiga {

class Engine;

/// HTTP(S) downloads of text and pictures (the cross-promotion list and banners) on one worker thread.
/// Results are handed to their callbacks on the main thread, at the start of a frame (or by Deliver).
/// Only http and https addresses are fetched, each request within its `HttpLimits` (a total deadline,
/// header and body caps), so every request ends; destroying the downloader cancels the running one.
/// Loading another scene drops the requests made before it; within a scene a callback must not assume
/// its requester still lives: capture a Ref and test it.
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

/*
 * Runs HTTP requests one at a time, in queue order, on a worker thread and hands back their
 * results in Deliver. A job moves from queue_ through Work, which fetches and if asked decodes it,
 * to finished_. Callbacks run on the thread that calls Deliver, so it has to be called regularly.
 * The queues, marks and counters are shared under mutex_, which is released during transfers and
 * callbacks.
 */
#include "platform/net/HttpDownloader.h"

#include <algorithm>

#include "platform/image/PictureDecoder.h"

namespace taiga {

HttpDownloader::HttpDownloader(Engine&) : HttpDownloader() {}

// The thread starts during construction and uses the other members at once, so worker_ has to be
// declared after them.
HttpDownloader::HttpDownloader() : worker_([this] { Work(); }) {}

HttpDownloader::~HttpDownloader() {
  {
    // Set under the lock so that the worker cannot miss the wake-up between testing its condition
    // and going to sleep. Jobs still queued are dropped without a callback.
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

HttpDownloader::RequestId HttpDownloader::GetText(const std::string& url, Callback done, HttpLimits limits) {
  return Enqueue(url, false, std::move(done), limits);
}

HttpDownloader::RequestId HttpDownloader::GetPicture(const std::string& url, Callback done, HttpLimits limits) {
  return Enqueue(url, true, std::move(done), limits);
}

HttpDownloader::RequestId HttpDownloader::Enqueue(const std::string& url, bool picture, Callback done,
                                                  HttpLimits limits) {
  std::lock_guard<std::mutex> lock(mutex_);
  RequestId id = nextId_++;
  queue_.push_back({id, url, picture, limits, std::move(done), {}, scene_});
  wake_.notify_one();
  return id;
}

// Just leaves a mark: the transfer still runs, and Deliver drops its result.
void HttpDownloader::Cancel(RequestId id) {
  std::lock_guard<std::mutex> lock(mutex_);
  cancelled_.push_back(id);
}

int HttpDownloader::pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  // A finished job counts until Deliver takes it, cancelled or not.
  return int(queue_.size() + finished_.size()) + running_;
}

void HttpDownloader::SceneUnloading() {
  std::lock_guard<std::mutex> lock(mutex_);
  // Jobs carry the number current when they were queued, so raising it makes Deliver drop the
  // older ones.
  ++scene_;
}

void HttpDownloader::Deliver() {
  std::vector<Job> done;
  std::vector<RequestId> cancelled;
  uint64_t scene;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Swapped out so that callbacks run without the lock; one that starts or cancels a request
    // would otherwise deadlock on mutex_.
    done.swap(finished_);
    cancelled.swap(cancelled_);
    scene = scene_;
    for (RequestId id : cancelled)  // still queued or running: keep the mark until it finishes
      if (std::none_of(done.begin(), done.end(), [&](const Job& j) { return j.id == id; })) cancelled_.push_back(id);
  }
  for (Job& job : done) {
    bool dropped = job.scene != scene || std::find(cancelled.begin(), cancelled.end(), job.id) != cancelled.end();
    if (!dropped && job.done) job.done(job.result);
  }
}

void HttpDownloader::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    ++running_;
    lock.unlock();
    // stopping_ is passed on as the stop flag, so that the destructor's join need not wait for a
    // whole transfer.
    job.result = HttpExchange::Get(job.url, job.limits, stopping_);
    if (job.picture && job.result.ok) {
      Decode(job.result, job.limits);
      job.result.text.clear();  // the picture's bytes; the decoded pixels are what is handed on
    }
    lock.lock();
    --running_;
    finished_.push_back(std::move(job));
  }
}

// A picture that fails to decode turns a successful download into a failed result with the
// decoder's error. The decoder is given a view of r.text, so Work clears the text afterwards.
void HttpDownloader::Decode(HttpResult& r, const HttpLimits& limits) {
  PictureLimits pictureLimits;
  pictureLimits.maxSide = limits.maxPictureSide;
  DecodedPicture decoded = PictureDecoder::Decode(
      std::span(reinterpret_cast<const uint8_t*>(r.text.data()), r.text.size()), pictureLimits);
  if (!decoded.ok) {
    r.ok = false;
    r.error = decoded.error;
    return;
  }
  r.picture = {decoded.width, decoded.height, std::move(decoded.rgba)};
}

}  // namespace taiga

#include "platform/net/HttpDownloader.h"

#include "platform/image/PictureDecoder.h"

#include <httplib.h>

#include <algorithm>
#include <cmath>

namespace taiga {

namespace {

struct Address {
  std::string origin;  ///< "http://host:port"
  std::string path;    ///< "/list.txt?x=1"
};

bool SplitUrl(const std::string& url, Address& out) {
  size_t scheme = url.find("://");
  if (scheme == std::string::npos) return false;
  std::string s = url.substr(0, scheme);
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (s != "http" && s != "https") return false;
  size_t slash = url.find('/', scheme + 3);
  out.origin = s + "://" + url.substr(scheme + 3, slash == std::string::npos ? std::string::npos : slash - scheme - 3);
  out.path = slash == std::string::npos ? "/" : url.substr(slash);
  return out.origin.size() > s.size() + 3;
}

void SetTimeouts(httplib::Client& client, float seconds) {
  auto whole = time_t(std::floor(seconds));
  auto micro = time_t((seconds - float(whole)) * 1e6f);
  client.set_connection_timeout(whole, micro);
  client.set_read_timeout(whole, micro);
  client.set_write_timeout(whole, micro);
}

}  // namespace

HttpDownloader::HttpDownloader(Engine&) : HttpDownloader() {}

HttpDownloader::HttpDownloader() : worker_([this] { Work(); }) {}

HttpDownloader::~HttpDownloader() {
  {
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

void HttpDownloader::Cancel(RequestId id) {
  std::lock_guard<std::mutex> lock(mutex_);
  cancelled_.push_back(id);
}

int HttpDownloader::pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return int(queue_.size() + finished_.size()) + running_;
}

void HttpDownloader::SceneUnloading() {
  std::lock_guard<std::mutex> lock(mutex_);
  ++scene_;
}

void HttpDownloader::Deliver() {
  std::vector<Job> done;
  std::vector<RequestId> cancelled;
  uint64_t scene;
  {
    std::lock_guard<std::mutex> lock(mutex_);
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
    job.result = Fetch(job.url, job.limits, stopping_);
    if (job.picture && job.result.ok) {
      Decode(job.result, job.limits);
      job.result.text.clear();  // the picture's bytes; the decoded pixels are what is handed on
    }
    lock.lock();
    --running_;
    finished_.push_back(std::move(job));
  }
}

// The body is collected through a receiver that gives up past the size cap (or when shutting down), so
// a huge or endless answer never fills memory.
HttpResult HttpDownloader::Fetch(const std::string& url, const HttpLimits& limits, const std::atomic<bool>& stopping) {
  HttpResult r;
  Address a;
  if (!SplitUrl(url, a)) {
    r.error = "not an http or https address: " + url;
    return r;
  }
  httplib::Client client(a.origin);
  SetTimeouts(client, limits.timeoutSeconds);
  client.set_follow_location(true);
  bool tooLarge = false;
  auto result = client.Get(
      a.path, [&](const httplib::Response& response) { r.status = response.status; return true; },
      [&](const char* data, size_t length) {
        if (r.text.size() + length > limits.maxBytes) return !(tooLarge = true);
        r.text.append(data, length);
        return !stopping;
      });
  if (tooLarge) r.error = "larger than " + std::to_string(limits.maxBytes) + " bytes";
  else if (!result) r.error = result.error() == httplib::Error::Read ? "timed out" : httplib::to_string(result.error());
  else if (r.status < 200 || r.status >= 300) r.error = "HTTP " + std::to_string(r.status);
  r.ok = r.error.empty();
  if (!r.ok) r.text.clear();
  return r;
}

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

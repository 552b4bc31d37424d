#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

namespace taiga {

/// A picture decoded from a download: RGBA8 rows, top row first.
struct DownloadedPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

/// What a download produced. `ok` means an HTTP 2xx answer within the limits (and, for pictures, a
/// PNG or JPEG that decoded).
struct HttpResult {
  bool ok = false;
  int status = 0;     ///< HTTP status, 0 when no answer came
  std::string error;  ///< why it failed: "timed out", "connection closed early", "HTTP 404", ...
  std::string text;   ///< the body of a text download (empty for pictures and failures)
  DownloadedPicture picture;
};

/// Limits of one download. Every one holds against any server: a request always ends.
struct HttpLimits {
  float timeoutSeconds = 10;          ///< for connecting and for each wait for data
  size_t maxBytes = 4u << 20;         ///< larger bodies are refused
  int maxPictureSide = 4096;          ///< pixels; larger pictures are refused before decoding
  float totalSeconds = 30;            ///< the whole request, redirects included
  size_t maxHeaderBytes = 32u << 10;  ///< status line and header fields of one answer
  int maxHeaderLines = 100;           ///< header fields of one answer
  int maxRedirects = 5;               ///< redirects followed
};

/// One HTTP/1.1 GET over plain TCP or TLS, with its own bounded parser of the answer (status line,
/// header fields, a sized, chunked or read-to-close body) and redirects to http and https addresses.
/// Blocking; run it off the main thread. `stop` ends it early ("cancelled").
class HttpExchange {
 public:
  static HttpResult Get(const std::string& url, const HttpLimits& limits, const std::atomic<bool>& stop);
};

}  // namespace taiga

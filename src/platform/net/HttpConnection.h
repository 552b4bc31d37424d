#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace taiga {

/// One TCP connection, plain or TLS (OpenSSL, certificate and host name checked), on which every
/// wait is bounded by a deadline and ends early when a stop flag is raised. The HTTP exchange of
/// the downloader runs over it. Used by one thread at a time.
class HttpConnection {
 public:
  using Clock = std::chrono::steady_clock;

  /// How an operation ended.
  enum class Status { Ok, Closed, TimedOut, Stopped, Failed };

  /// Every wait ends by `deadline`, and after `idle` without progress.
  HttpConnection(const std::atomic<bool>& stop, Clock::time_point deadline, Clock::duration idle);
  ~HttpConnection();
  HttpConnection(const HttpConnection&) = delete;
  HttpConnection& operator=(const HttpConnection&) = delete;

  /// Connects to host:port, with TLS when `tls` is set; `error` says why not.
  Status Connect(const std::string& host, int port, bool tls, std::string& error);
  /// Sends all of `data`.
  Status Write(const std::string& data, std::string& error);
  /// Reads what is there, up to `size` bytes, waiting for at least one; `received` is 0 only when
  /// the status is not Ok.
  Status Read(char* buffer, std::size_t size, std::size_t& received, std::string& error);

 private:
  Status Wait(bool forWrite);
  Status StartTls(const std::string& host, std::string& error);

  const std::atomic<bool>& stop_;
  Clock::time_point deadline_;
  Clock::duration idle_;
  int fd_ = -1;
  struct Tls;
  std::unique_ptr<Tls> tls_;
};

}  // namespace taiga

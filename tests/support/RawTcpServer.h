#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace taiga::test {

/// A TCP server on 127.0.0.1 that answers every connection with a hand-written behaviour: raw bytes,
/// drips, floods, early closes, whatever a hostile server might do. Connections are served one at a
/// time on its own thread; `stopping()` tells a long behaviour to end.
class RawTcpServer {
 public:
  /// Gets the connected socket; the server closes it afterwards.
  using Behaviour = std::function<void(int fd, const RawTcpServer& server)>;

  explicit RawTcpServer(Behaviour behaviour) : behaviour_(std::move(behaviour)) {
    listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(listen_, reinterpret_cast<sockaddr*>(&address), length);
    ::listen(listen_, 16);
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~RawTcpServer() {
    stopping_ = true;
    thread_.join();
    ::close(listen_);
  }

  int port() const { return port_; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  bool stopping() const { return stopping_; }

  /// Reads the request head (up to the empty line, or 64 KiB) so that closing does not reset it.
  static void ReadRequest(int fd) {
    std::string head;
    char buffer[4096];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
      pollfd entry{fd, POLLIN, 0};
      if (::poll(&entry, 1, 2000) <= 0) return;
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      head.append(buffer, std::size_t(n));
    }
  }
  /// Sends all of `bytes`; false once the peer is gone.
  static bool Send(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
      if (n <= 0) return false;
      done += std::size_t(n);
    }
    return true;
  }

 private:
  void Serve() {
    while (!stopping_) {
      pollfd entry{listen_, POLLIN, 0};
      if (::poll(&entry, 1, 20) <= 0) continue;
      const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) continue;
      behaviour_(fd, *this);
      ::close(fd);
    }
  }

  Behaviour behaviour_;
  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

}  // namespace taiga::test

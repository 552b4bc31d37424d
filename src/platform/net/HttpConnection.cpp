/*
 * Carries bytes over a non-blocking socket, with OpenSSL on top when asked. Connect comes first:
 * it resolves the host, tries its addresses in turn and runs the TLS handshake; Write and Read
 * then work on the same descriptor. Once the name is resolved, blocking happens in Wait, which
 * applies the deadline, the idle limit and the stop flag. The flag is held by reference and has to
 * outlive the connection.
 */
#include "platform/net/HttpConnection.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace taiga {
namespace {

// Waits are cut into slices this long so that a raised stop flag is seen promptly.
constexpr int kSliceMs = 50;

// Takes the oldest queued error and clears the rest. A leftover entry could be reported for a
// later call, and would defeat the ERR_peek_error test in Read.
std::string SslError() {
  const unsigned long code = ERR_get_error();
  char text[256] = "TLS failure";
  if (code != 0) ERR_error_string_n(code, text, sizeof text);
  ERR_clear_error();
  return text;
}

}  // namespace

struct HttpConnection::Tls {
  SSL_CTX* context = nullptr;
  SSL* ssl = nullptr;
  // Either pointer may still be null when StartTls gave up halfway.
  ~Tls() {
    if (ssl != nullptr) SSL_free(ssl);
    if (context != nullptr) SSL_CTX_free(context);
  }
};

HttpConnection::HttpConnection(const std::atomic<bool>& stop, Clock::time_point deadline, Clock::duration idle)
    : stop_(stop), deadline_(deadline), idle_(idle) {}

HttpConnection::~HttpConnection() {
  // The SSL object refers to the descriptor without owning it, so it is freed first and the
  // descriptor is closed here.
  tls_.reset();
  if (fd_ >= 0) ::close(fd_);
}

HttpConnection::Status HttpConnection::Wait(bool forWrite) {
  // The idle time starts anew with each call, while the deadline is fixed. With 3 s of idle time
  // and the deadline 10 s away the wait lasts up to 3 s; with the deadline 2 s away, 2 s.
  const Clock::time_point end = std::min(deadline_, Clock::now() + idle_);
  while (true) {
    if (stop_) return Status::Stopped;
    // Rounds down, so less than a millisecond left counts as timed out.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    if (left <= 0) return Status::TimedOut;
    pollfd entry{fd_, short(forWrite ? POLLOUT : POLLIN), 0};
    // With 120 ms left the slices are about 50, 50 and 20 ms, and the stop flag is checked before
    // each.
    const int n = ::poll(&entry, 1, int(std::min<long long>(left, kSliceMs)));
    if (n > 0) return Status::Ok;  // readable, writable, or an error the next call reports
    if (n < 0 && errno != EINTR) return Status::Failed;
  }
}

HttpConnection::Status HttpConnection::Connect(const std::string& host, int port, bool tls, std::string& error) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  // Name look-up has no deadline of its own; it runs on the worker thread, and the system's resolver
  // gives up on its own timeouts.
  if (const int code = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found); code != 0) {
    error = "cannot resolve " + host + ": " + gai_strerror(code);
    return Status::Failed;
  }
  Status status = Status::Failed;
  error = "cannot connect to " + host;
  for (addrinfo* a = found; a != nullptr && status != Status::Ok; a = a->ai_next) {
    // Closes the socket of the address tried before, which would otherwise leak.
    if (fd_ >= 0) ::close(fd_);
    // Non-blocking, so connect returns at once with EINPROGRESS and the waiting is left to Wait,
    // where it can be stopped.
    fd_ = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
    if (fd_ < 0) continue;
    if (::connect(fd_, a->ai_addr, a->ai_addrlen) != 0 && errno != EINPROGRESS) {
      error = "cannot connect to " + host + ": " + std::strerror(errno);
      continue;
    }
    status = Wait(true);
    // A timeout or a stop ends the whole attempt; an address that refuses lets the loop go on to
    // the next.
    if (status != Status::Ok) break;
    // Writable means just that the attempt is over; SO_ERROR tells whether it succeeded.
    int code = 0;
    socklen_t length = sizeof code;
    ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &code, &length);
    if (code != 0) {
      error = "cannot connect to " + host + ": " + std::strerror(code);
      status = Status::Failed;
    }
  }
  ::freeaddrinfo(found);
  if (status != Status::Ok) return status;
  // Sends small writes at once instead of holding them back to be joined with later ones.
  const int on = 1;
  ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  // Drops the text set in advance or left by an address that failed before another one worked.
  error.clear();
  return tls ? StartTls(host, error) : Status::Ok;
}

HttpConnection::Status HttpConnection::StartTls(const std::string& host, std::string& error) {
  tls_ = std::make_unique<Tls>();
  tls_->context = SSL_CTX_new(TLS_client_method());
  if (tls_->context == nullptr) {
    error = SslError();
    return Status::Failed;
  }
  SSL_CTX_set_default_verify_paths(tls_->context);
  // With SSL_VERIFY_PEER the handshake fails if the certificate chain does not verify. That alone
  // does not tie the certificate to the host: SSL_set1_host below adds the name check, while the
  // host name extension lets the server choose which certificate to send.
  SSL_CTX_set_verify(tls_->context, SSL_VERIFY_PEER, nullptr);
  SSL_CTX_set_min_proto_version(tls_->context, TLS1_2_VERSION);
  tls_->ssl = SSL_new(tls_->context);
  if (tls_->ssl == nullptr || SSL_set_fd(tls_->ssl, fd_) != 1 ||
      SSL_set_tlsext_host_name(tls_->ssl, host.c_str()) != 1 || SSL_set1_host(tls_->ssl, host.c_str()) != 1) {
    error = SslError();
    return Status::Failed;
  }
  // On a non-blocking socket the handshake takes several calls. OpenSSL says which direction it is
  // waiting for, and that need not be the direction of the last step.
  while (true) {
    const int result = SSL_connect(tls_->ssl);
    if (result == 1) return Status::Ok;
    const int why = SSL_get_error(tls_->ssl, result);
    if (why != SSL_ERROR_WANT_READ && why != SSL_ERROR_WANT_WRITE) {
      error = "TLS handshake with " + host + " failed: " + SslError();
      return Status::Failed;
    }
    if (const Status status = Wait(why == SSL_ERROR_WANT_WRITE); status != Status::Ok) return status;
  }
}

HttpConnection::Status HttpConnection::Write(const std::string& data, std::string& error) {
  std::size_t done = 0;
  while (done < data.size()) {
    if (const Status status = Wait(true); status != Status::Ok) return status;
    ssize_t n = 0;
    if (tls_) {
      n = SSL_write(tls_->ssl, data.data() + done, int(data.size() - done));
      if (n <= 0) {
        const int why = SSL_get_error(tls_->ssl, int(n));
        // done is unchanged here, so the next round passes the same bytes again, as OpenSSL
        // requires of a repeated SSL_write.
        if (why == SSL_ERROR_WANT_READ || why == SSL_ERROR_WANT_WRITE) continue;
        error = "cannot send: " + SslError();
        return Status::Failed;
      }
    } else {
      // Without MSG_NOSIGNAL, sending to a peer that has closed would raise SIGPIPE and by default
      // end the process; with it, the call fails with EPIPE.
      n = ::send(fd_, data.data() + done, data.size() - done, MSG_NOSIGNAL);
      if (n < 0) {
        if (errno == EAGAIN || errno == EINTR) continue;
        error = std::string("cannot send: ") + std::strerror(errno);
        return Status::Failed;
      }
    }
    done += std::size_t(n);
  }
  return Status::Ok;
}

HttpConnection::Status HttpConnection::Read(char* buffer, std::size_t size, std::size_t& received,
                                            std::string& error) {
  received = 0;
  while (true) {
    // OpenSSL may hold decrypted bytes from a record already taken off the socket. Polling would
    // not see them and could wait until the timeout for data that is already here.
    if (tls_ && SSL_pending(tls_->ssl) == 0) {
      if (const Status status = Wait(false); status != Status::Ok) return status;
    } else if (!tls_) {
      if (const Status status = Wait(false); status != Status::Ok) return status;
    }
    if (tls_) {
      // SSL_read takes an int length, so a request is capped at 1 MiB; the caller reads again for
      // more.
      const int n = SSL_read(tls_->ssl, buffer, int(std::min<std::size_t>(size, 1 << 20)));
      if (n > 0) {
        received = std::size_t(n);
        return Status::Ok;
      }
      const int why = SSL_get_error(tls_->ssl, n);
      // Readable may mean just part of a record, or one without application data, so there is
      // nothing to hand over yet.
      if (why == SSL_ERROR_WANT_READ || why == SSL_ERROR_WANT_WRITE) continue;
      if (why == SSL_ERROR_ZERO_RETURN) return Status::Closed;
      // A peer that drops the connection without the TLS goodbye: closed as well.
      if (why == SSL_ERROR_SYSCALL && ERR_peek_error() == 0) return Status::Closed;
      error = "cannot receive: " + SslError();
      return Status::Failed;
    }
    const ssize_t n = ::recv(fd_, buffer, size, 0);
    if (n > 0) {
      received = std::size_t(n);
      return Status::Ok;
    }
    if (n == 0) return Status::Closed;
    if (errno == EAGAIN || errno == EINTR) continue;
    // A reset is reported like an orderly end, so Closed alone does not prove that the peer sent
    // everything.
    if (errno == ECONNRESET) return Status::Closed;
    error = std::string("cannot receive: ") + std::strerror(errno);
    return Status::Failed;
  }
}

}  // namespace taiga

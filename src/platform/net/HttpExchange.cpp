/*
 * Fetches one http or https address with a blocking GET and checks the answer's framing and size
 * as the bytes arrive. Get splits the address, then for each hop opens a new connection, writes
 * the request, reads the head and either follows the redirect or reads the body. Reader alone
 * pulls from the connection, and what it has buffered beyond one line or block serves the next
 * call, so head and body must be read in order through the same Reader. Helpers report failure by
 * returning false with the reason in the shared HttpResult, whose error must be empty when a head
 * is read.
 */
#include "platform/net/HttpExchange.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>

#include "platform/net/HttpConnection.h"

namespace taiga {
namespace {

using Clock = HttpConnection::Clock;
using Status = HttpConnection::Status;

// An address taken apart by ParseUrl. The host is held without IPv6 brackets, which HostHeader
// puts back.
struct Address {
  bool tls = false;
  std::string host;
  int port = 80;
  std::string path;  ///< "/list.txt?x=1"
};

// The cast to unsigned char matters: std::tolower is undefined for negative values, which a plain
// char above ASCII can have.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

std::string Trim(const std::string& s) {
  const std::size_t first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// "http[s]://host[:port][/path]"; anything else (other schemes, user info, odd ports) is refused.
bool ParseUrl(const std::string& url, Address& out) {
  const std::size_t scheme = url.find("://");
  if (scheme == std::string::npos) return false;
  const std::string name = Lower(url.substr(0, scheme));
  if (name != "http" && name != "https") return false;
  out.tls = name == "https";
  out.port = out.tls ? 443 : 80;
  const std::size_t slash = url.find('/', scheme + 3);
  std::string authority = url.substr(scheme + 3, slash == std::string::npos ? std::string::npos : slash - scheme - 3);
  out.path = slash == std::string::npos ? "/" : url.substr(slash);
  if (authority.empty() || authority.find('@') != std::string::npos) return false;
  // A closing bracket at the end means the last colon belongs to an IPv6 address: "[::1]" has no
  // port, while "[::1]:8080" has 8080.
  if (const std::size_t colon = authority.rfind(':'); colon != std::string::npos && authority.back() != ']') {
    const std::string port = authority.substr(colon + 1);
    int value = 0;
    auto [end, code] = std::from_chars(port.data(), port.data() + port.size(), value);
    // The whole text must be the number, so "80x" and an empty port are refused as well as 0 and
    // 65536.
    if (code != std::errc() || end != port.data() + port.size() || value < 1 || value > 65535) return false;
    out.port = value;
    authority.resize(colon);
  }
  if (authority.size() > 2 && authority.front() == '[' && authority.back() == ']')
    authority = authority.substr(1, authority.size() - 2);
  // Path and host go into the request text as they are; a space or line break in them would end
  // the request line or a header field early.
  for (char c : out.path + authority)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
  out.host = authority;
  return !out.host.empty();
}

// The answer's bytes as they arrive, read only as far as asked.
class Reader {
 public:
  Reader(HttpConnection& connection, HttpResult& result) : connection_(connection), result_(result) {}

  /// Reads more into the buffer; false with the result's error set when nothing more comes.
  bool Fill() {
    // One read may bring more than the caller needs, such as the end of the header with the start
    // of the body. The surplus stays in buffer_.
    char chunk[16384];
    std::size_t received = 0;
    std::string why;
    const Status status = connection_.Read(chunk, sizeof chunk, received, why);
    if (status == Status::Ok) {
      buffer_.append(chunk, received);
      return true;
    }
    // TakeToClose needs to tell an ordinary end of the connection from a timeout, a stop or a
    // failure, and the error text alone is no basis for that.
    closed_ = status == Status::Closed;
    result_.error = status == Status::Closed     ? "connection closed early"
                    : status == Status::TimedOut ? "timed out"
                    : status == Status::Stopped  ? "cancelled"
                                                 : why;
    return false;
  }
  /// Takes one line (without its CRLF or LF) once at most `limit` bytes hold one.
  bool Line(std::string& line, std::size_t limit, const char* tooLong) {
    while (true) {
      // The search covers the whole buffer, which can already hold more than `limit` bytes, so a
      // line end found past the limit is refused just like a missing one.
      const std::size_t end = buffer_.find('\n');
      if (end != std::string::npos && end <= limit) {
        line = buffer_.substr(0, end > 0 && buffer_[end - 1] == '\r' ? end - 1 : end);
        buffer_.erase(0, end + 1);
        return true;
      }
      if (end != std::string::npos || buffer_.size() > limit) {
        result_.error = tooLong;
        return false;
      }
      if (!Fill()) return false;
    }
  }
  /// Moves `count` bytes into `out`.
  bool Take(std::size_t count, std::string& out) {
    // Gathers the full block in buffer_ before moving any of it, so `out` is unchanged on failure.
    // Callers check `count` against maxBytes first, as nothing here bounds it.
    while (buffer_.size() < count)
      if (!Fill()) return false;
    out.append(buffer_, 0, count);
    buffer_.erase(0, count);
    return true;
  }
  /// Moves everything up to the end of the connection into `out`, within `maxBytes`.
  bool TakeToClose(std::string& out, std::size_t maxBytes) {
    while (true) {
      // Tested before appending, so `out` never grows past maxBytes.
      if (out.size() + buffer_.size() > maxBytes) return TooLarge(maxBytes);
      out += buffer_;
      buffer_.clear();
      if (!Fill()) {
        if (!closed_) return false;
        // Fill reports each close as an error, but in a body without a stated length the close is
        // the regular end.
        result_.error.clear();
        return true;
      }
    }
  }
  bool TooLarge(std::size_t maxBytes) {
    result_.error = "larger than " + std::to_string(maxBytes) + " bytes";
    return false;
  }

 private:
  HttpConnection& connection_;
  HttpResult& result_;
  std::string buffer_;
  bool closed_ = false;
};

// The header fields that decide what happens next. A contentLength of -1 means none was given,
// which differs from a stated length of 0.
struct Head {
  int status = 0;
  std::string location;
  std::string transferEncoding;
  long long contentLength = -1;
};

// Reads the status line and header fields, skipping interim (1xx) answers; every byte and line counts
// against the limits.
bool ReadHead(Reader& reader, const HttpLimits& limits, Head& head, HttpResult& result) {
  // Budget and line count sit outside the loop, so a server sending interim answers without end
  // runs out of them too.
  std::size_t budget = limits.maxHeaderBytes;
  int lines = 0;
  const std::string tooLarge = "answer header larger than " + std::to_string(limits.maxHeaderBytes) + " bytes";
  auto next = [&](std::string& line) {
    if (!reader.Line(line, budget, tooLarge.c_str())) return false;
    // Two bytes are charged for the line end, even for a bare LF. Line accepts a line as long as
    // the budget itself, so without the min the unsigned subtraction could wrap round to a huge
    // allowance.
    budget -= std::min(budget, line.size() + 2);
    return true;
  };
  do {
    std::string line;
    if (!next(line)) return false;
    // In "HTTP/1.1 200 OK" the space is at index 8 and the status at 9 to 11. Checking the three
    // digits here keeps std::stoi below from throwing.
    if (line.size() < 12 || line.compare(0, 7, "HTTP/1.") != 0 || line[8] != ' ' || !std::isdigit((unsigned char)line[9]) ||
        !std::isdigit((unsigned char)line[10]) || !std::isdigit((unsigned char)line[11])) {
      result.error = "not an HTTP answer";
      return false;
    }
    // Fields of an interim answer must not carry over into the final one.
    head = {};
    head.status = std::stoi(line.substr(9, 3));
    while (next(line) && !line.empty()) {
      if (++lines > limits.maxHeaderLines) {
        result.error = "more than " + std::to_string(limits.maxHeaderLines) + " header lines";
        return false;
      }
      const std::size_t colon = line.find(':');
      if (colon == std::string::npos || colon == 0) {
        result.error = "malformed header line";
        return false;
      }
      const std::string name = Lower(line.substr(0, colon));
      const std::string value = Trim(line.substr(colon + 1));
      if (name == "location") {
        head.location = value;
      } else if (name == "transfer-encoding") {
        head.transferEncoding = Lower(value);
      } else if (name == "content-length") {
        long long length = -1;
        auto [end, code] = std::from_chars(value.data(), value.data() + value.size(), length);
        // A repeated Content-Length is accepted when the values agree; two different ones leave
        // the body's end ambiguous.
        if (code != std::errc() || end != value.data() + value.size() || length < 0 ||
            (head.contentLength >= 0 && head.contentLength != length)) {
          result.error = "bad Content-Length";
          return false;
        }
        head.contentLength = length;
      }
    }
    // The field loop ends both on the empty line and on a failed read; only the error text tells
    // them apart.
    if (!result.error.empty()) return false;
  } while (head.status >= 100 && head.status < 200);
  result.status = head.status;
  return true;
}

// Joins the chunks into `body`, which must come in no longer than maxBytes. Each round reads a
// hexadecimal size line, that many bytes and the line end after them; a size of 0 ends the data.
bool ReadChunked(Reader& reader, const HttpLimits& limits, std::string& body, HttpResult& result) {
  std::string line;
  while (true) {
    if (!reader.Line(line, 1024, "bad chunk size line")) return false;
    std::size_t size = 0;
    // Anything after a semicolon is a chunk extension and is ignored: "1a;name=x" has two digits
    // and gives 26 bytes. Without a semicolon, npos is cut down to the line's length.
    const std::size_t digits = std::min(line.find(';'), line.size());
    auto [end, code] = std::from_chars(line.data(), line.data() + digits, size, 16);
    if (code == std::errc::result_out_of_range) return reader.TooLarge(limits.maxBytes);
    if (code != std::errc() || digits == 0 || end != line.data() + digits) {
      result.error = "bad chunk size line";
      return false;
    }
    if (size == 0) break;
    // Written as a subtraction because body.size() + size could overflow for a huge size. The body
    // never exceeds maxBytes, so the difference cannot go below zero.
    if (size > limits.maxBytes - body.size()) return reader.TooLarge(limits.maxBytes);
    if (!reader.Take(size, body) || !reader.Line(line, 2, "bad chunk end")) return false;
    if (!line.empty()) {
      result.error = "bad chunk end";
      return false;
    }
  }
  // Trailer fields up to the empty line, under the header limits.
  for (int lines = 0;; ++lines) {
    // Trailer fields are discarded but still read, so an answer cut off before its closing empty
    // line counts as failed.
    if (lines > limits.maxHeaderLines) {
      result.error = "more than " + std::to_string(limits.maxHeaderLines) + " header lines";
      return false;
    }
    if (!reader.Line(line, limits.maxHeaderBytes, "trailer too large")) return false;
    if (line.empty()) return true;
  }
}

// Chooses how the body's end is found. A transfer coding takes precedence over Content-Length, and
// with neither the body runs until the connection closes.
bool ReadBody(Reader& reader, const HttpLimits& limits, const Head& head, std::string& body, HttpResult& result) {
  if (head.status == 204 || head.status == 304) return true;
  if (!head.transferEncoding.empty()) {
    if (head.transferEncoding != "chunked") {
      result.error = "unsupported transfer coding '" + head.transferEncoding + "'";
      return false;
    }
    return ReadChunked(reader, limits, body, result);
  }
  if (head.contentLength >= 0) {
    // Refused on the stated length alone, before any of the body is awaited. The cast is sound
    // because a negative length means none was given.
    if (std::size_t(head.contentLength) > limits.maxBytes) return reader.TooLarge(limits.maxBytes);
    return reader.Take(std::size_t(head.contentLength), body);
  }
  return reader.TakeToClose(body, limits.maxBytes);
}

// Where a redirect leads: an absolute http(s) address, or a path on the same server.
bool Redirected(const Address& from, const std::string& location, Address& to) {
  if (location.find("://") != std::string::npos) return ParseUrl(location, to);
  // A location starting with "//" names another host, not a path here, and one without a leading
  // slash would have to be resolved against the current path; both are refused.
  if (location.empty() || location[0] != '/' || (location.size() > 1 && location[1] == '/')) return false;
  for (char c : location)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
  to = from;
  to.path = location;
  return true;
}

// Host "::1" with port 8080 gives "[::1]:8080"; the scheme's default port is left out.
std::string HostHeader(const Address& a) {
  const bool v6 = a.host.find(':') != std::string::npos;
  std::string host = v6 ? "[" + a.host + "]" : a.host;
  if (a.port != (a.tls ? 443 : 80)) host += ":" + std::to_string(a.port);
  return host;
}

}  // namespace

HttpResult HttpExchange::Get(const std::string& url, const HttpLimits& limits, const std::atomic<bool>& stop) {
  HttpResult result;
  Address address;
  if (!ParseUrl(url, address)) {
    result.error = "not an http or https address: " + url;
    return result;
  }
  const auto seconds = [](float s) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(0.0f, s)));
  };
  // Set once, before the loop, so redirects share the total time instead of each starting it
  // afresh.
  const Clock::time_point deadline = Clock::now() + seconds(limits.totalSeconds);
  for (int redirects = 0;; ++redirects) {
    HttpConnection connection(stop, deadline, seconds(limits.timeoutSeconds));
    std::string why;
    if (const Status status = connection.Connect(address.host, address.port, address.tls, why); status != Status::Ok) {
      result.error = status == Status::TimedOut ? "timed out" : status == Status::Stopped ? "cancelled" : why;
      return result;
    }
    // Connection: close asks the server to end the connection after its answer, which suits the
    // new connection made for each hop and a body read to the close.
    const std::string request = "GET " + address.path + " HTTP/1.1\r\nHost: " + HostHeader(address) +
                                "\r\nUser-Agent: TaigaHaul\r\nAccept: */*\r\nConnection: close\r\n\r\n";
    if (const Status status = connection.Write(request, why); status != Status::Ok) {
      result.error = status == Status::TimedOut ? "timed out" : status == Status::Stopped ? "cancelled" : why;
      return result;
    }
    Reader reader(connection, result);
    Head head;
    if (!ReadHead(reader, limits, head, result)) return result;
    const bool redirect = head.status == 301 || head.status == 302 || head.status == 303 || head.status == 307 ||
                          head.status == 308;
    if (redirect && !head.location.empty()) {
      // With maxRedirects at 5, five redirects are followed and the sixth fails.
      if (redirects >= limits.maxRedirects) {
        result.error = "more than " + std::to_string(limits.maxRedirects) + " redirects";
        return result;
      }
      Address next;
      if (!Redirected(address, head.location, next)) {
        result.error = "redirect to an address that is not http or https";
        return result;
      }
      address = next;
      // If the next hop gives no answer, the result must not show the redirect's status.
      result.status = 0;
      continue;
    }
    // Also catches a redirect status without a Location, which ends as "HTTP 302", for example.
    if (head.status < 200 || head.status >= 300) {
      result.error = "HTTP " + std::to_string(head.status);
      return result;
    }
    // Kept local until complete, so a failed download returns no partial text.
    std::string body;
    if (!ReadBody(reader, limits, head, body, result)) return result;
    result.text = std::move(body);
    result.ok = true;
    return result;
  }
}

}  // namespace taiga

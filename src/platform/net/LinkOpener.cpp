#include "platform/net/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <thread>

#include "platform/engine/Engine.h"

extern char** environ;

namespace taiga {

namespace {

constexpr const char* kSchemes[] = {"http://", "https://", "market://"};
// '&', '?', '#' and '=' belong to ordinary links; these have no business in one and are what a shell
// would act on.
constexpr const char* kForbidden = "`$;|<>\\\"'{}^";

bool StartsWithNoCase(const std::string& s, const std::string& prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

// The link as a log may show it: control characters, bytes above ASCII and the backslash itself are
// written as \xNN, so a link can never start a log line of its own or hide what it holds.
std::string Escaped(const std::string& url) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : url) {
    if (c < ' ' || c >= 0x7f || c == '\\') {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += char(c);
    }
  }
  return out;
}

}  // namespace

LinkOpener::LinkOpener(Engine& engine) : headless_(engine.config().headless) {}

bool LinkOpener::IsAllowed(const std::string& url, std::string& why) {
  const char* scheme = nullptr;
  for (const char* s : kSchemes)
    if (StartsWithNoCase(url, s)) scheme = s;
  if (!scheme) {
    why = "only http, https and market links are opened";
    return false;
  }
  if (url.size() == std::string(scheme).size()) {
    why = "the link has nothing after its scheme";
    return false;
  }
  for (unsigned char c : url) {
    if (c <= ' ' || c == 0x7f) { why = "the link contains a space or control character"; return false; }
    if (std::strchr(kForbidden, c)) { why = std::string("the link contains '") + char(c) + "'"; return false; }
  }
  return true;
}

bool LinkOpener::Open(const std::string& url) {
  std::string why;
  if (!IsAllowed(url, why)) {
    Log::Warning("refused to open link '" + Escaped(url) + "': " + why);
    return false;
  }
  Log::Info("open link " + url);
  opened_.push_back(url);
  std::vector<std::string> argv = {"xdg-open", url};
  if (launcher_) return launcher_(argv);
  return headless_ || Spawn(argv);
}

// The child is reaped by a detached waiter so no zombie is left behind.
bool LinkOpener::Spawn(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) {
    Log::Warning("could not start " + argv[0]);
    return false;
  }
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

}  // namespace taiga

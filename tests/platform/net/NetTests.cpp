/*
 * Tests an HTTP downloader against servers on this machine and a link opener whose launch step is
 * replaced. Requests are started from the test thread and their callbacks run while engine frames
 * are processed, so a test has to keep running frames until nothing is pending. Well-formed
 * answers come from an httplib server owned by the fixture; broken or endless ones come from a raw
 * TCP server whose behaviour writes the bytes itself. The link tests use an engine of their own
 * and look at what would be launched or logged.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/net/HttpDownloader.h"
#include "platform/net/LinkOpener.h"
#include "support/EngineFixture.h"
#include "support/RawTcpServer.h"

namespace taiga::test {

namespace {

std::string Png() {
  std::ifstream in(std::string(TAIGA_FIXTURES_DIR) + "/pictures/small.png", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Drips `bytes` one at a time, `gapMs` apart, until the client or the server gives up.
void Drip(int fd, const RawTcpServer& server, const std::string& bytes, int gapMs) {
  // The index wraps round, so the bytes repeat without end and the client keeps receiving
  // something at every gap; a limit on silence alone would not stop it.
  for (std::size_t i = 0; !server.stopping(); i = (i + 1) % bytes.size()) {
    if (!RawTcpServer::Send(fd, bytes.substr(i, 1))) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
  }
}

}  // namespace

/// A local server on 127.0.0.1 with a text, a picture, a large body and a slow answer.
class HttpDownload : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    server_.Get("/games.txt", [](const httplib::Request&, httplib::Response& r) {
      r.set_content("img1;com.a.b;1\r\nimg2,com.c.d\n", "text/plain");
    });
    server_.Get("/banner.png", [](const httplib::Request&, httplib::Response& r) { r.set_content(Png(), "image/png"); });
    server_.Get("/big", [](const httplib::Request&, httplib::Response& r) { r.set_content(std::string(100000, 'x'), "text/plain"); });
    server_.Get("/slow", [](const httplib::Request&, httplib::Response& r) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      r.set_content("late", "text/plain");
    });
    // Binding comes before the thread starts, so the port chosen by the system is already known
    // when a test asks for an address.
    port_ = server_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    // listen_after_bind blocks until stop is called, so it needs its own thread, and TearDown has
    // to stop the server before joining.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  void TearDown() override {
    server_.stop();
    thread_.join();
    EngineFixture::TearDown();
  }
  std::string Url(const std::string& path) { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  /// Runs frames until every request was delivered (bounded: at most about 10 s).
  void FramesUntilDelivered() {
    for (int i = 0; i < 1000 && engine().System<HttpDownloader>().pending() > 0; ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};

TEST_F(HttpDownload, TextAndPictureArriveOnTheMainThread) {
  HttpDownloader& http = engine().System<HttpDownloader>();
  HttpResult text, picture;
  const auto mainThread = std::this_thread::get_id();
  bool onMain = true;
  http.GetText(Url("/games.txt"), [&](const HttpResult& r) { text = r; onMain &= std::this_thread::get_id() == mainThread; });
  http.GetPicture(Url("/banner.png"), [&](const HttpResult& r) { picture = r; });
  FramesUntilDelivered();
  EXPECT_TRUE(onMain);
  ASSERT_TRUE(text.ok) << text.error;
  EXPECT_EQ(text.text, "img1;com.a.b;1\r\nimg2,com.c.d\n");
  ASSERT_TRUE(picture.ok) << picture.error;
  EXPECT_EQ(picture.picture.width, 4);
  EXPECT_EQ(picture.picture.height, 3);
  EXPECT_EQ(picture.picture.rgba[2], 200);
}

TEST_F(HttpDownload, FailuresComeBackAsErrors) {
  HttpDownloader& http = engine().System<HttpDownloader>();
  // HttpLimits is filled by position. In these cases 0.2 s is too short for the answer that comes
  // after 1.5 s, 1000 bytes are too few for the 100000-byte body, and 2 pixels are less than the
  // picture's 4 x 3.
  struct Case {
    std::string url;
    bool picture;
    HttpLimits limits;
    std::string error;
  } cases[] = {
      {Url("/missing"), false, {}, "HTTP 404"},
      {Url("/big"), false, {10, 1000}, "larger than 1000 bytes"},
      {Url("/slow"), false, {0.2f}, "timed out"},
      {Url("/games.txt"), true, {}, "not a PNG or JPEG picture"},
      {Url("/banner.png"), true, {10, 1u << 20, 2}, "picture larger than 2 pixels a side"},
      {"ftp://127.0.0.1/x", false, {}, "not an http or https address: ftp://127.0.0.1/x"},
  };
  // Sized up front because all requests are started before any result is read: each callback
  // writes to its own slot, whatever the order of arrival.
  std::vector<HttpResult> results(std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    auto done = [&results, i](const HttpResult& r) { results[i] = r; };
    if (cases[i].picture) http.GetPicture(cases[i].url, done, cases[i].limits);
    else http.GetText(cases[i].url, done, cases[i].limits);
  }
  FramesUntilDelivered();
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_FALSE(results[i].ok) << cases[i].url;
    EXPECT_EQ(results[i].error, cases[i].error) << cases[i].url;
    EXPECT_TRUE(results[i].text.empty()) << cases[i].url;
  }
}

// Servers that never finish, flood, or hang up: every request ends, with the true reason.
TEST_F(HttpDownload, HostileServersEndWithTheTrueReason) {
  const std::string status = "HTTP/1.1 200 OK\r\n";
  // The fourth limit of 0.4 s bounds the whole request, since a byte every 50 ms keeps the first
  // limit of 10 s from running out. Cases with empty limits meet the defaults, which the expected
  // messages name.
  struct Case {
    const char* name;
    RawTcpServer::Behaviour behaviour;
    HttpLimits limits;
    std::string error;
  } cases[] = {
      {"dripping header", [&](int fd, const RawTcpServer& s) { Drip(fd, s, status + "X-Slow: aaaa", 50); },
       {10, 4u << 20, 4096, 0.4f}, "timed out"},
      {"dripping body", [&](int fd, const RawTcpServer& s) {
         RawTcpServer::ReadRequest(fd);
         RawTcpServer::Send(fd, status + "Content-Length: 1000\r\n\r\n");
         // At 50 ms a byte the promised 1000 bytes would take 50 s, so the 0.4 s limit ends this
         // after about 8 bytes.
         Drip(fd, s, "x", 50);
       }, {10, 4u << 20, 4096, 0.4f}, "timed out"},
      {"header line flood", [&](int fd, const RawTcpServer&) {
         // Reads the request first: closing a socket with unread input can reset the connection
         // and lose the answer before the client has read it.
         RawTcpServer::ReadRequest(fd);
         std::string flood = status;
         // 2000 lines of 8 bytes are 16000 bytes, below the 32768-byte header cap, so the line
         // count is what stops them.
         for (int i = 0; i < 2000; ++i) flood += "X-A: b\r\n";
         RawTcpServer::Send(fd, flood);
       }, {}, "more than 100 header lines"},
      {"one huge header", [&](int fd, const RawTcpServer&) {
         RawTcpServer::ReadRequest(fd);
         RawTcpServer::Send(fd, status + "X-A: " + std::string(100000, 'b') + "\r\n\r\n");
       }, {}, "answer header larger than 32768 bytes"},
      {"closed inside the body", [&](int fd, const RawTcpServer&) {
         RawTcpServer::ReadRequest(fd);
         RawTcpServer::Send(fd, status + "Content-Length: 100\r\n\r\nonly ten b");
       }, {}, "connection closed early"},
      {"closed before answering", [&](int fd, const RawTcpServer&) { RawTcpServer::ReadRequest(fd); },
       {}, "connection closed early"},
      {"not HTTP", [&](int fd, const RawTcpServer&) {
         RawTcpServer::ReadRequest(fd);
         RawTcpServer::Send(fd, "SSH-2.0-OpenSSH\r\n\r\n");
       }, {}, "not an HTTP answer"},
      {"endless redirects", [&](int fd, const RawTcpServer&) {
         RawTcpServer::ReadRequest(fd);
         // The target leads back to this server, which gives the same answer again, so only a
         // count can end the chain.
         RawTcpServer::Send(fd, "HTTP/1.1 302 Found\r\nLocation: /again\r\nContent-Length: 0\r\n\r\n");
       }, {}, "more than 5 redirects"},
      {"redirect to a file", [&](int fd, const RawTcpServer&) {
         RawTcpServer::ReadRequest(fd);
         RawTcpServer::Send(fd, "HTTP/1.1 301 Moved\r\nLocation: file:///etc/passwd\r\n\r\n");
       }, {}, "redirect to an address that is not http or https"},
      {"chunk larger than the cap", [&](int fd, const RawTcpServer&) {
         RawTcpServer::ReadRequest(fd);
         // The chunk size has more hex digits than the 16 a 64-bit number can hold; it has to
         // count as too large, not wrap round to a small value.
         RawTcpServer::Send(fd, status + "Transfer-Encoding: chunked\r\n\r\nffffffffffffffffff\r\n");
       }, {}, "larger than 4194304 bytes"},
  };
  for (const Case& c : cases) {
    RawTcpServer server(c.behaviour);
    HttpResult result;
    bool delivered = false;
    engine().System<HttpDownloader>().GetText(server.Url("/list.txt"), [&](const HttpResult& r) {
      result = r;
      delivered = true;
    }, c.limits);
    FramesUntilDelivered();
    ASSERT_TRUE(delivered) << c.name;
    EXPECT_FALSE(result.ok) << c.name;
    EXPECT_EQ(result.error, c.error) << c.name;
  }
}

TEST_F(HttpDownload, ChunkedAndReadToCloseBodiesArrive) {
  // The first answer has a chunk extension and a trailer, neither of which belongs to the body: 5
  // bytes img1; and 3 bytes a.b give img1;a.b. The second has no length and ends with the
  // connection. The third starts with an interim answer to be skipped, then counts only 3 of the 6
  // bytes sent.
  const std::pair<std::string, std::string> answers[] = {
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5;x=1\r\nimg1;\r\n3\r\na.b\r\n0\r\nX-T: 1\r\n\r\n",
       "img1;a.b"},
      {"HTTP/1.0 200 OK\r\n\r\nimg2,c.d\n", "img2,c.d\n"},
      {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabcdef", "abc"},
  };
  for (const auto& [answer, body] : answers) {
    RawTcpServer server([&](int fd, const RawTcpServer&) {
      RawTcpServer::ReadRequest(fd);
      RawTcpServer::Send(fd, answer);
    });
    HttpResult result;
    engine().System<HttpDownloader>().GetText(server.Url("/"), [&](const HttpResult& r) { result = r; });
    FramesUntilDelivered();
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.text, body);
  }
}

// The game's exit must not wait for a server that never finishes: the downloader's destructor cancels
// the running request.
TEST(HttpDownloaderExit, DestructionCancelsARequestThatNeverEnds) {
  RawTcpServer server([](int fd, const RawTcpServer& s) { Drip(fd, s, "HTTP/1.1 200 OK\r\nX: y", 20); });
  bool delivered = false;
  {
    // The inner scope makes the destructor run while the server is still sending; the limits of
    // 3600 s rule out a timeout as the way it ended.
    HttpDownloader http;
    http.GetText(server.Url("/"), [&](const HttpResult&) { delivered = true; }, {3600, 4u << 20, 4096, 3600});
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the request is under way
  }
  EXPECT_FALSE(delivered);
}

TEST_F(HttpDownload, CancelledRequestsAreNotDelivered) {
  HttpDownloader& http = engine().System<HttpDownloader>();
  int calls = 0;
  auto id = http.GetText(Url("/games.txt"), [&](const HttpResult&) { ++calls; });
  // No frame has run yet, so the callback can't have been called, even if the answer is already
  // here.
  http.Cancel(id);
  FramesUntilDelivered();
  EXPECT_EQ(calls, 0);
}

TEST_F(HttpDownload, LoadingASceneDropsTheOldScenesRequests) {
  WriteContent("scenes/next.json", R"({"objects": []})");
  HttpDownloader& http = engine().System<HttpDownloader>();
  int calls = 0;
  http.GetText(Url("/games.txt"), [&](const HttpResult&) { ++calls; });
  ASSERT_TRUE(engine().LoadSceneNow("next"));
  FramesUntilDelivered();
  EXPECT_EQ(calls, 0);
  // A new request after the load shows that only the old ones were dropped; a late delivery of the
  // first would make the count 2.
  http.GetText(Url("/games.txt"), [&](const HttpResult&) { ++calls; });
  FramesUntilDelivered();
  EXPECT_EQ(calls, 1);
}

TEST(LinkOpening, OnlyPlainWebAndStoreLinksAreOpened) {
  struct Case {
    const char* url;
    bool allowed;
  } cases[] = {
      {"https://vk.com/share.php?url=com.a.b&title=Taiga", true},
      {"http://example.org/privacy#top", true},
      {"market://details?id=com.a.b", true},
      {"HTTPS://EXAMPLE.ORG", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://x.org/$(rm -rf ~)", false},
      {"https://x.org/a;reboot", false},
      {"https://x.org/`id`", false},
      {"https://x.org/a b", false},
      {"https://x.org/\n--help", false},
      {"https://", false},
      {"--version", false},
  };
  EngineConfig config;
  config.headless = true;
  Engine engine(config);
  Log::SetQuiet(true);
  LinkOpener& links = engine.System<LinkOpener>();
  std::vector<std::vector<std::string>> launched;
  links.SetLauncher([&](const std::vector<std::string>& argv) { launched.push_back(argv); return true; });
  size_t opened = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(links.Open(c.url), c.allowed) << c.url;
    opened += c.allowed;
  }
  ASSERT_EQ(launched.size(), opened);
  // The program and the link are separate arguments, so the & stays part of the link and no shell
  // has to parse it.
  EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "https://vk.com/share.php?url=com.a.b&title=Taiga"}));
  EXPECT_EQ(links.opened().size(), opened);
  Log::SetQuiet(false);
}

// A refused link is logged on one line with its control characters written out.
TEST(LinkOpening, RefusedLinkIsLoggedEscaped) {
  EngineConfig config;
  config.headless = true;
  Engine engine(config);
  std::vector<std::string> lines;
  Log::SetSink([&](Log::Level, const std::string& line) { lines.push_back(line); });
  EXPECT_FALSE(engine.System<LinkOpener>().Open("https://x.org/\nINFO forged line\r\x1b[2J\\"));
  Log::SetSink(nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].find_first_of("\n\r\x1b"), std::string::npos) << lines[0];
  // The backslash is escaped too, as \x5c; otherwise a link that contains the text \x0a could not
  // be told from a newline written out.
  EXPECT_NE(lines[0].find("https://x.org/\\x0aINFO forged line\\x0d\\x1b[2J\\x5c"), std::string::npos) << lines[0];
}

}  // namespace taiga::test

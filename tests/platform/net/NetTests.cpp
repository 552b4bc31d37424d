#include <gtest/gtest.h>
#include <httplib.h>
#include <stb/stb_image_write.h>

#include <chrono>
#include <thread>

#include "platform/net/HttpDownloader.h"
#include "platform/net/LinkOpener.h"
#include "support/EngineFixture.h"

namespace taiga::test {

namespace {

std::string Png(int w, int h) {
  std::vector<uint8_t> rgba(size_t(w * h * 4));
  for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = 200, rgba[i + 3] = 255;  // opaque red-ish
  std::string out;
  stbi_write_png_to_func([](void* ctx, void* data, int size) { static_cast<std::string*>(ctx)->append(
                                                                   static_cast<char*>(data), size_t(size)); },
                         &out, w, h, 4, rgba.data(), w * 4);
  return out;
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
    server_.Get("/banner.png", [](const httplib::Request&, httplib::Response& r) { r.set_content(Png(4, 3), "image/png"); });
    server_.Get("/big", [](const httplib::Request&, httplib::Response& r) { r.set_content(std::string(100000, 'x'), "text/plain"); });
    server_.Get("/slow", [](const httplib::Request&, httplib::Response& r) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      r.set_content("late", "text/plain");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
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
  EXPECT_EQ(picture.picture.rgba[0], 200);
}

TEST_F(HttpDownload, FailuresComeBackAsErrors) {
  HttpDownloader& http = engine().System<HttpDownloader>();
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

TEST_F(HttpDownload, CancelledRequestsAreNotDelivered) {
  HttpDownloader& http = engine().System<HttpDownloader>();
  int calls = 0;
  auto id = http.GetText(Url("/games.txt"), [&](const HttpResult&) { ++calls; });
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
  EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "https://vk.com/share.php?url=com.a.b&title=Taiga"}));
  EXPECT_EQ(links.opened().size(), opened);
  Log::SetQuiet(false);
}

}  // namespace taiga::test

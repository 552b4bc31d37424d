/*
 * Feeds text lists to the banner and compares the games it parses from them. Each line is one game
 * with up to three fields: image, identifier and a third value. No engine is needed, as Init works
 * on the string alone.
 */
#include <gtest/gtest.h>

#include "promotion/AppIdentity.h"
#include "promotion/CrossPromoBanner.h"

namespace taiga {
namespace {

using Games = std::vector<CrossGame>;

TEST(CrossPromoBanner, GameListLinesAndFields) {
  // Taken from the app's own constant, so the rows about removing this game hold if the identifier
  // changes.
  const std::string self = AppIdentity::kIdentifier;
  struct Row {
    const char* what;
    std::string list;
    bool removeThisApp;
    Games expected;
  } rows[] = {
      {"both separators, both line ends, empty lines skipped", "a.png;com.x.y;123\r\nb.png,com.z;\n\n", true,
       {{"a.png", "com.x.y", "123"}, {"b.png", "com.z", ""}}},
      {"a short line leaves the fields empty, a long one's fourth field is ignored", "x\ny;b;c;d", true,
       {{"x", "", ""}, {"y", "b", "c"}}},
      {"the only entry is this game", "i.png;" + self + ";1", true, {}},
      {"only its first entry is taken out", "i;" + self + "\nj;" + self, true, {{"j", self, ""}}},
      {"kept when told so", "i;" + self, false, {{"i", self, ""}}},
  };
  for (const Row& r : rows) {
    // A new banner for each row keeps games from an earlier list out of the result.
    CrossPromoBanner banner;
    banner.removeThisApp = r.removeThisApp;
    banner.Init(r.list);
    EXPECT_EQ(banner.tempBase, r.expected) << r.what;
  }
}

TEST(CrossPromoBanner, AHugeListKeepsItsFirstGamesOnly) {
  std::string list;
  for (int i = 0; i < 100000; ++i) list += "p" + std::to_string(i) + ";b\n";
  CrossPromoBanner banner;
  banner.Init(list);
  ASSERT_EQ(banner.tempBase.size(), CrossPromoBanner::kMaxGames);
  // The list is cut at its end, so the last game kept has index kMaxGames - 1.
  EXPECT_EQ(banner.tempBase.back().img, "p" + std::to_string(CrossPromoBanner::kMaxGames - 1));
}

}  // namespace
}  // namespace taiga

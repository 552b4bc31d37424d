/*
 * Fetches a list of games, picks one and shows its picture as a banner that leads to its store
 * page. Show starts a routine that waits and requests the list; the list's callback fills tempBase
 * and requests a picture, and the picture's callback fills the image, enables the canvas and
 * builds the link. A step that fails ends the chain without enabling the canvas.
 */
#include "promotion/CrossPromoBanner.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "platform/net/HttpDownloader.h"
#include "platform/net/LinkOpener.h"
#include "platform/render/Image.h"
#include "platform/render/gl/Texture.h"
#include "platform/ui/Canvas.h"
#include "promotion/AppIdentity.h"

namespace taiga {

TAIGA_REGISTER(CrossPromoBanner)

void CrossPromoBanner::Reflect(TypeBuilder<CrossPromoBanner>& t) {
  TAIGA_FIELDS(t, CrossPromoBanner, showOnStart, delay, removeThisApp, bannerServerURL, bannerAppURL,
               uiBannerImg, tempBase)
      .Method("Show", &CrossPromoBanner::Show)
      .Method("BtnBanner", &CrossPromoBanner::BtnBanner)
      .Method("ShowBanner", &CrossPromoBanner::ShowBanner);
}

void CrossPromoBanner::OnCreated() { SetCanvasEnabled(false); }

void CrossPromoBanner::OnFirstFrame() {
  if (showOnStart) Show();
  else delay = -1;
}

void CrossPromoBanner::SetCanvasEnabled(bool enabled) {
  // Switches the whole canvas above this component, so anything else drawn on it appears and
  // disappears too.
  if (Canvas* canvas = GetComponentInParent<Canvas>()) canvas->SetEnabled(enabled);
}

void CrossPromoBanner::Show() { StartRoutine("ShowBanner"); }

std::string CrossPromoBanner::Format(const std::string& format, const std::string& a, const std::string& b) {
  std::string out = format;
  // The search resumes behind the inserted text, so a value that itself contains the token cannot
  // loop for ever. "{0}" is replaced before "{1}", so a "{1}" inside `a` is replaced as well.
  for (auto [token, value] : {std::pair<std::string, std::string>{"{0}", a}, {"{1}", b}})
    for (size_t at = out.find(token); at != std::string::npos; at = out.find(token, at + value.size()))
      out.replace(at, token.size(), value);
  return out;
}

std::string CrossPromoBanner::GetCompanyName() {
  const std::string id = AppIdentity::kIdentifier;
  const size_t first = id.find('.');
  if (first == std::string::npos) return "";
  const size_t second = id.find('.', first + 1);
  // For "a.bcd.e" the dots are at 1 and 5, so 5 - 1 - 1 = 3 characters from 2 on give "bcd". With
  // one dot the rest of the text is taken.
  return id.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

void CrossPromoBanner::Init(const std::string& txtFile) {
  tempBase.clear();
  size_t start = 0;
  while (start <= txtFile.size() && tempBase.size() < kMaxGames) {
    // Either character ends a line, so "\r\n" gives an empty line in between, which is skipped
    // below.
    size_t end = txtFile.find_first_of("\r\n", start);
    if (end == std::string::npos) end = txtFile.size();
    const std::string_view line = std::string_view(txtFile).substr(start, end - start);
    start = end + 1;
    if (line.empty()) continue;
    // Only the first three fields are read, so a line of a million separators costs nothing.
    std::string* fields[] = {nullptr, nullptr, nullptr};
    // The entry is added before its fields are read, so a line with fewer than three leaves the
    // rest empty: "pic;pkg" has no iosId.
    CrossGame& game = tempBase.emplace_back();
    fields[0] = &game.img;
    fields[1] = &game.bundle;
    fields[2] = &game.iosId;
    size_t from = 0;
    for (std::string* field : fields) {
      const size_t cut = line.find_first_of(";,", from);
      *field = std::string(line.substr(from, cut == std::string_view::npos ? std::string_view::npos : cut - from));
      if (cut == std::string_view::npos) break;
      from = cut + 1;
    }
  }
  RemoveThis();
}

void CrossPromoBanner::RemoveThis() {
  if (!removeThisApp) return;
  std::string self = AppIdentity::kIdentifier;
  // Only this side is put in lower case; an entry written with capitals does not match. The first
  // match alone is removed.
  std::transform(self.begin(), self.end(), self.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  auto it = std::find_if(tempBase.begin(), tempBase.end(), [&](const CrossGame& g) { return g.bundle == self; });
  if (it != tempBase.end()) tempBase.erase(it);
}

Routine CrossPromoBanner::ShowBanner() {
  co_await Wait::Seconds(delay > 0 ? delay : kDefaultDelay);
  Ref<CrossPromoBanner> self = this;
  HttpDownloader& http = Engine::Current().System<HttpDownloader>();
  http.GetText(Format(bannerServerURL, GetCompanyName(), kPlatform), [self, &http](const HttpResult& list) {
    // The answer comes later, when this component may be gone, so the reference is tested before
    // use.
    if (!self || !list.ok || list.text.empty()) return;
    self->Init(list.text);
    if (self->tempBase.empty()) return;
    // Copied, because another Show may refill tempBase before the picture arrives.
    const CrossGame game = self->tempBase[size_t(Random::Range(0, int(self->tempBase.size())))];
    http.GetPicture(game.img, [self, game](const HttpResult& picture) {
      if (!self || !picture.ok || picture.picture.width <= 0) return;
      Image image(picture.picture.width, picture.picture.height);
      image.pixels() = picture.picture.rgba;
      if (self->uiBannerImg)
        self->uiBannerImg->sprite = Sprite{game.bundle, std::make_shared<Texture>(std::move(image), game.bundle)};
      self->SetCanvasEnabled(true);
      // Set only once the picture is there, so that the link belongs to the game on show.
      self->bannerAppURL = Format(AppIdentity::kStoreLink, game.bundle, "");
    });
  });
}

// Uses the link as it stands at the press; the canvas then stays hidden until another ShowBanner
// run succeeds.
void CrossPromoBanner::BtnBanner() {
  Engine::Current().System<LinkOpener>().Open(bannerAppURL);
  SetCanvasEnabled(false);
}

}  // namespace taiga

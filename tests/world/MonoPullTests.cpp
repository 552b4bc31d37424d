/*
 * Takes objects from a category pool and gives them back, checking each time which object comes
 * out and how many nodes the pool holds. SetUp creates the category and its four inactive children
 * before it calls Init, so each test starts from a ready pool and talks to it through Pop and
 * Return alone.
 */
#include "support/EngineFixture.h"
#include "world/MonoPull.h"

namespace taiga::test {
namespace {

class MonoPullTest : public EngineFixture {
 protected:
  // A pool with the category "Popup": template T and instances A, B, C.
  void SetUp() override {
    EngineFixture::SetUp();
    SceneObject* root = engine().CreateObject("Pool");
    category_ = engine().CreateObject("Popup", &root->transform());
    for (const char* name : {"T", "A", "B", "C"}) {
      SceneObject* o = engine().CreateObject(name, &category_->transform());
      o->SetActive(false);
    }
    pool_ = root->AddComponent<MonoPull>();
    pool_->Init();
  }
  MonoPull* pool_ = nullptr;
  SceneObject* category_ = nullptr;
};

TEST_F(MonoPullTest, PopsInChildOrderThenExtendsAndReusesTheReturnedOne) {
  EXPECT_EQ(MonoPull::Instance.get(), pool_);
  std::vector<std::string> names;
  std::vector<SceneObject*> popped;
  // Three instances serve i = 0 to 2; at i = 3 none is free and the pool has to grow.
  for (int i = 0; i < 4; ++i) {
    popped.push_back(pool_->Pop("Popup"));
    names.push_back(popped.back()->name);
    EXPECT_TRUE(popped.back()->activeSelf());
  }
  EXPECT_EQ((std::vector<std::string>{"A", "B", "C", "T"}), names);  // the fourth is a copy of T
  EXPECT_NE(popped[3], &category_->transform().GetChild(0)->object());
  EXPECT_EQ(popped[3]->transform().parent(), &category_->transform());
  // Three instances plus the copy make 4. The same count after the returns below shows that reuse
  // adds no node.
  EXPECT_EQ(pool_->hash["Popup"].size(), 4u);

  pool_->Return(popped[1], "Popup");
  EXPECT_FALSE(popped[1]->activeSelf());
  EXPECT_EQ(pool_->Pop("Popup"), popped[1]);
  pool_->Return(popped[2]);  // by search
  EXPECT_EQ(pool_->Pop("Popup"), popped[2]);
  EXPECT_EQ(pool_->hash["Popup"].size(), 4u);
}

TEST_F(MonoPullTest, UseIsTrackedByTheNodeNotTheObjectState) {
  SceneObject* a = pool_->Pop("Popup");
  a->SetActive(false);  // deactivated by its own logic, never returned
  EXPECT_NE(pool_->Pop("Popup"), a);
}

TEST_F(MonoPullTest, UnknownKeyGivesNothing) { EXPECT_EQ(pool_->Pop("Bot"), nullptr); }

}  // namespace
}  // namespace taiga::test

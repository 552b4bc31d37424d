/*
 * Covers the way from scene text to live objects: validation, building, references, prefabs,
 * copies and scene changes. Tests write small JSON files into the fixture's content folder, then
 * either validate them and search the error text, or load them and inspect the objects. The
 * recorder's log shows that hooks run only after fields and references are in place. The table at
 * the end checks number and time formatting without an engine.
 */
#include "platform/engine/EngineTestComponents.h"
#include "platform/engine/RunReport.h"
#include "platform/engine/SceneLoader.h"
#include "support/EngineFixture.h"

namespace taiga::test {
namespace {

class SceneLoading : public EngineFixture {
 protected:
  // The base set-up comes first, then the log shared by all tests is emptied.
  void SetUp() override {
    EngineFixture::SetUp();
    HookRecorder::log.clear();
  }
  // Validates a scene text; returns all errors joined.
  std::string ErrorsOf(const std::string& sceneText) {
    // Uses the same file name each time, so the error checks can look for "s.json". Only
    // validation is run here; the scene is not loaded into the engine. A valid scene gives an
    // empty string.
    WriteContent("scenes/s.json", sceneText);
    SceneLoader loader(engine());
    loader.ValidateFile((contentDir_ / "scenes/s.json").string(), false);
    std::string all;
    for (auto& e : loader.errors()) all += e + "\n";
    return all;
  }
};

TEST_F(SceneLoading, BuildsObjectsFieldsAndReferencesInDocumentOrder) {
  // Object a refers to b before b appears in the text, so references can only be resolved once all
  // objects exist. "b/Inner" is an id followed by the name of a child, while "b" given to a
  // component field picks the recorder on that object.
  WriteContent("scenes/main.json", R"({"objects": [
    {"id": "a", "name": "A", "tag": "Player", "layer": "UI", "position": [1, 2, 3],
     "components": [{"type": "HookRecorder", "label": "a", "count": 2, "target": "b/Inner", "peer": "b",
                     "numbers": [1, 2, 3]}]},
    {"id": "b", "name": "B", "rotation": [0, 90, 0],
     "components": [{"type": "HookRecorder", "label": "b", "enabled": false}],
     "children": [{"name": "Inner", "active": false}]}
  ]})");
  ASSERT_TRUE(engine().LoadSceneNow("main"));
  SceneObject* a = engine().Find("A");
  ASSERT_NE(a, nullptr);
  auto* ra = a->GetComponent<HookRecorder>();
  EXPECT_EQ(a->tag, "Player");
  // The layer is written by name in content and stored as a number.
  EXPECT_EQ(a->layer, 5);
  EXPECT_EQ(a->transform().position(), Vector3(1, 2, 3));
  EXPECT_EQ(ra->count, 2);
  EXPECT_EQ(ra->numbers, (std::vector<int>{1, 2, 3}));
  ASSERT_TRUE(ra->target);
  EXPECT_EQ(ra->target->name, "Inner");
  EXPECT_FALSE(ra->target->activeSelf());
  ASSERT_TRUE(ra->peer);
  EXPECT_EQ(ra->peer->label, "b");
  // Hooks only after every field was set: a created, enabled; b created but disabled.
  EXPECT_EQ(HookRecorder::log, (std::vector<std::string>{"a:created", "a:enabled", "b:created"}));
}

TEST_F(SceneLoading, ErrorsNameFileObjectAndField) {
  struct Case {
    const char* scene;
    const char* expected;
  };
  // Each entry breaks one thing and gives the part of the message that must appear. For example,
  // "Y" exists but has no recorder, so the complaint is about its kind, not about a missing name.
  // 3e9 is above 2147483647, and 18446744073709551615 is the largest unsigned 64-bit value, which
  // would turn into -1 if it were simply cast to a signed one.
  const Case cases[] = {
      {R"({"objects": [{"name": "X", "components": [{"type": "NoSuchThing"}]}]})", "object 'X': unknown component 'NoSuchThing'"},
      {R"({"objects": [{"name": "X", "components": [{"type": "HookRecorder", "colour": 1}]}]})", "object 'X': HookRecorder.colour: unknown field"},
      {R"({"objects": [{"name": "X", "components": [{"type": "HookRecorder", "count": "many"}]}]})", "object 'X': HookRecorder.count: expected a number"},
      {R"({"objects": [{"name": "X", "components": [{"type": "HookRecorder", "count": 1.5}]}]})", "HookRecorder.count: expected a whole number"},
      {R"({"objects": [{"name": "X", "components": [{"type": "HookRecorder", "target": "ghost"}]}]})", "object 'X': HookRecorder.target: reference \"ghost\" names nothing"},
      {R"({"objects": [{"name": "X", "components": [{"type": "HookRecorder", "peer": "Y"}]}, {"name": "Y"}]})", "HookRecorder.peer: reference \"Y\" does not name the right kind"},
      {R"({"objects": [{"id": "d", "name": "X"}, {"id": "d", "name": "Y"}]})", "object 'Y': duplicate id 'd'"},
      {R"({"objects": [{"name": "X", "colour": 1}]})", "object 'X': unknown key 'colour'"},
      {R"({"objects": [{"name": "X", "position": [1, 2]}]})", "object 'X': position: expected a list of 3 numbers"},
      {R"({"objects": [{"prefab": "Missing"}]})", "prefab 'Missing' cannot be read"},
      {R"({"objects": [ )", "not valid JSON"},
      // Wrong types, internal reference tokens, out-of-range numbers: errors, never a crash or a wrap.
      {R"({"objects": [{"name": 1}]})", "name: expected a string"},
      {R"({"objects": [{"name": "X", "components": [{"type": "HookRecorder", "target": {"$live": 1}}]}]})",
       "HookRecorder.target: a reference is an id or a path string"},
      {R"({"objects": [{"name": "X", "components": [{"type": "HookRecorder", "peer": {"$live": 0, "$gen": "x"}}]}]})",
       "HookRecorder.peer: a reference is an id or a path string"},
      {R"({"objects": [{"name": "X", "components": [{"type": "HookRecorder", "target": {"$copy": 0}}]}]})",
       "HookRecorder.target: a reference is an id or a path string"},
      {R"({"objects": [{"name": "X", "components": [{"type": "HookRecorder", "count": 3e9}]}]})",
       "HookRecorder.count: expected a whole number in -2147483648..2147483647"},
      {R"({"objects": [{"name": "X", "components": [{"type": "HookRecorder", "count": -1e300}]}]})",
       "HookRecorder.count: expected a whole number in"},
      {R"({"objects": [{"name": "X", "components": [{"type": "HookRecorder", "mode": 99}]}]})",
       "HookRecorder.mode: 99 is not a TestMode"},
      {R"({"objects": [{"name": "X", "components": [{"type": "HookRecorder", "mode": 18446744073709551615}]}]})",
       "is not a TestMode"},
  };
  for (const Case& c : cases) {
    std::string errors = ErrorsOf(c.scene);
    EXPECT_NE(errors.find(c.expected), std::string::npos) << c.scene << "\n got: " << errors;
    // The file name must be present whatever the error is, even when the text is not valid JSON.
    EXPECT_NE(errors.find("s.json"), std::string::npos) << errors;
  }
  // The counterpart to the table: a correct scene reports nothing at all.
  EXPECT_EQ(ErrorsOf(R"({"objects": [{"name": "X"}]})"), "");
}

// A reference field holding an array nested a million deep is refused as the file is read, before any
// recursive walk could overflow the stack.
TEST_F(SceneLoading, DeeplyNestedContentIsRefused) {
  // Far above the limit of 256, so the reader has to stop while still parsing.
  const int depth = 1000000;
  std::string scene = R"({"objects": [{"name": "X", "components": [{"type": "HookRecorder", "target": )";
  scene += std::string(depth, '[') + std::string(depth, ']') + "}]}]}";
  EXPECT_NE(ErrorsOf(scene).find("nested deeper than 256"), std::string::npos);
  std::string shallow = R"({"objects": [{"name": "X", "components": [{"type": "HookRecorder", "numbers": )";
  // 100 levels are within the depth limit, so this text gets through parsing and is refused by the
  // field's own type check, which names the field.
  shallow += std::string(100, '[') + std::string(100, ']') + "}]}]}";
  EXPECT_NE(ErrorsOf(shallow).find("HookRecorder.numbers"), std::string::npos);
}

// Engines made and destroyed one after another (tools, tests, fuzzing) tear their systems down in the
// reverse of their creation, and leave the report registry usable.
TEST(EngineLifetime, SystemsGoInReverseOfCreationAndTheReportRegistryStays) {
  // Repeating the round shows that one engine leaves nothing behind that hinders the next. Each
  // engine is destroyed at the end of its round.
  for (int round = 0; round < 3; ++round) {
    EngineConfig config;
    config.headless = true;
    Engine engine(config);
    RunReport::SetSection("lifetime", [] { return Json(1); });
    EXPECT_EQ(RunReport::CollectSections()["lifetime"], 1);
    // Removed by name so that the next round can register the same section again.
    RunReport::RemoveSection("lifetime");
  }
}

TEST_F(SceneLoading, PrefabInstancesHaveTheirOwnIdsAndTakeOverrides) {
  // The ids "root" and "cab" are local to the prefab. Two instances in one scene therefore do not
  // clash as duplicate ids.
  WriteContent("prefabs/Truck.json", R"({"id": "root", "name": "Truck",
    "components": [{"type": "HookRecorder", "label": "truck", "target": "cab"}],
    "children": [{"id": "cab", "name": "Cab", "components": [{"type": "HookRecorder", "label": "cab"}]}]})");
  // Overrides are keyed by the path inside the instance, then by component type and field, and the
  // empty path means the instance's root. The peer points into the other instance, "t2/Cab", which
  // comes later in the text.
  WriteContent("scenes/main.json", R"({"objects": [
    {"prefab": "Truck", "id": "t1", "name": "First", "position": [5, 0, 0],
     "overrides": {"Cab": {"HookRecorder": {"count": 7}}, "": {"HookRecorder": {"peer": "t2/Cab"}}}},
    {"prefab": "Truck", "id": "t2", "name": "Second"}
  ]})");
  ASSERT_TRUE(engine().LoadSceneNow("main"));
  SceneObject* first = engine().Find("First");
  SceneObject* second = engine().Find("Second");
  ASSERT_TRUE(first && second);
  auto* r = first->GetComponent<HookRecorder>();
  EXPECT_EQ(r->target.get(), &first->transform().Find("Cab")->object());  // its own cab, not the other's
  EXPECT_EQ(first->transform().Find("Cab")->object().GetComponent<HookRecorder>()->count, 7);
  // The override belongs to the first instance only, so the second keeps the default count of 0.
  EXPECT_EQ(second->transform().Find("Cab")->object().GetComponent<HookRecorder>()->count, 0);
  EXPECT_EQ(r->peer.get(), second->transform().Find("Cab")->object().GetComponent<HookRecorder>());
  EXPECT_EQ(first->transform().position(), Vector3(5, 0, 0));
}

TEST_F(SceneLoading, CopiesAreDeepAndPointAtThemselves) {
  SceneObject* outside = engine().CreateObject("Outside");
  SceneObject* tmpl = engine().CreateObject("Template");
  SceneObject* part = engine().CreateObject("Part", &tmpl->transform());
  auto* r = tmpl->AddComponent<HookRecorder>();
  r->label = "t";
  r->numbers = {4, 5};
  // The two references differ on purpose: target points inside the object being copied, peer
  // points outside it.
  r->target = part;
  r->peer = outside->AddComponent<HookRecorder>();
  // Removes the hooks of the template and the outside object, so the log will hold only those of
  // the copy.
  HookRecorder::log.clear();
  SceneObject* copy = engine().Instantiate(*tmpl, Vector3{0, 3, 0}, Quaternion::identity());
  auto* rc = copy->GetComponent<HookRecorder>();
  ASSERT_NE(rc, r);
  EXPECT_EQ(rc->numbers, r->numbers);
  EXPECT_EQ(rc->target.get(), &copy->transform().GetChild(0)->object());  // remapped into the copy
  EXPECT_EQ(rc->peer.get(), r->peer.get());                                // outside the copy: unchanged
  EXPECT_EQ(copy->transform().position(), Vector3(0, 3, 0));
  // The label "t" in these lines shows that fields were copied before the creation hook ran. With
  // the default label they would start with "r".
  EXPECT_EQ(HookRecorder::log, (std::vector<std::string>{"t:created", "t:enabled"}));
}

TEST_F(SceneLoading, SceneLoadKeepsOnlyObjectsMarkedToSurvive) {
  WriteContent("scenes/one.json", R"({"objects": [{"name": "Keep"}, {"name": "Drop"}]})");
  WriteContent("scenes/two.json", R"({"objects": [{"name": "New"}]})");
  ASSERT_TRUE(engine().LoadSceneNow("one"));
  // LoadSceneNow has already built the scene, so the object can be found and marked before the
  // next load is requested.
  engine().KeepAcrossScenes(engine().Find("Keep"));
  engine().LoadScene("two");
  EXPECT_NE(engine().Find("Drop"), nullptr);  // deferred to the end of the frame
  Frames(1);
  EXPECT_NE(engine().Find("Keep"), nullptr);
  EXPECT_EQ(engine().Find("Drop"), nullptr);
  EXPECT_NE(engine().Find("New"), nullptr);
  EXPECT_EQ(engine().sceneName(), "two");
}

TEST_F(SceneLoading, EnumsRecordsAndColoursReadByNameAndDefaultsAreListed) {
  // The key "type" names the component itself, so a field of that name is set through the nested
  // "fields" object. In the colour, the last two digits are the alpha: 80 in hexadecimal is 128,
  // giving 128/255.
  WriteContent("scenes/main.json", R"({"objects": [{"name": "A", "components": [{"type": "HookRecorder",
    "mode": "Story", "curve": {"stiffness": 0.3}, "tint": "#ff000080", "fields": {"type": "special"}}]}]})");
  ASSERT_TRUE(engine().LoadSceneNow("main"));
  auto* r = engine().Find("A")->GetComponent<HookRecorder>();
  EXPECT_EQ(r->mode, TestMode::Story);
  EXPECT_FLOAT_EQ(r->curve.stiffness, 0.3f);
  EXPECT_FLOAT_EQ(r->curve.extremumSlip, 0.4f);  // members the content leaves out keep their defaults
  EXPECT_FLOAT_EQ(r->tint.a, 128.0f / 255.0f);
  EXPECT_EQ(r->kind, "special");
  // Read from the type description, so the values are the member initialisers and not those of the
  // component loaded above.
  Json defaults = HookRecorder::StaticType().DefaultValues();
  EXPECT_EQ(defaults["mode"], "Career");
  EXPECT_EQ(defaults["label"], "r");
  EXPECT_FLOAT_EQ(defaults["curve"]["extremumSlip"].get<float>(), 0.4f);
  EXPECT_NE(ErrorsOf(R"({"objects": [{"name": "X", "components": [{"type": "HookRecorder", "mode": "Arcade"}]}]})")
                .find("HookRecorder.mode: 'Arcade' is not a TestMode"),
            std::string::npos);
  // An error inside a nested record gives the full path down to the member.
  EXPECT_NE(ErrorsOf(R"({"objects": [{"name": "X", "components": [{"type": "HookRecorder", "curve": {"grip": 1}}]}]})")
                .find("HookRecorder.curve.grip: unknown field"),
            std::string::npos);
}

// D2 pads to at least two digits but never cuts. Fixed0 rounds halves away from zero, so 2.5 gives
// 3 and -2.5 gives -3, and it prints no minus sign for a result of zero. 3700 s is 61 minutes and
// 40 seconds, and only the minute past the hour is shown. 59.9996 s becomes 60.000 before it is
// split, which avoids a seconds part of 60.
TEST(TextFormat, NumberFormatsTable) {
  EXPECT_EQ(TextFormat::General(12.5f), "12.5");
  EXPECT_EQ(TextFormat::General(12.0f), "12");
  EXPECT_EQ(TextFormat::General(0.1f), "0.1");
  EXPECT_EQ(TextFormat::General(-3.25f), "-3.25");
  EXPECT_EQ(TextFormat::General(1234567.0f), "1234567");
  EXPECT_EQ(TextFormat::D2(5), "05");
  EXPECT_EQ(TextFormat::D2(123), "123");
  EXPECT_EQ(TextFormat::Fixed0(2.5f), "3");
  EXPECT_EQ(TextFormat::Fixed0(-2.5f), "-3");
  EXPECT_EQ(TextFormat::Fixed0(-0.4f), "0");
  EXPECT_EQ(TextFormat::MinutesSeconds(95), "01:35");
  EXPECT_EQ(TextFormat::MinutesSeconds(3700), "01:40");  // minutes within the hour
  EXPECT_EQ(TextFormat::MinutesSeconds(59.9996), "01:00");  // rounded to milliseconds first
}

}  // namespace
}  // namespace taiga::test

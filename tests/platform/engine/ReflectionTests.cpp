/*
 * Tests the reflection layer apart from any engine: field listing, reading from JSON, writing back
 * and the wording of errors. One record with a field of each supported kind is described once and
 * used by all the tests. Reading fills the record through its type description and collects errors
 * in a load context, so a test looks at the context after the read.
 */
#include <gtest/gtest.h>

#include "platform/engine/EngineTestComponents.h"
#include "platform/engine/Json.h"

namespace taiga::test {
namespace {

/// A record of every built-in field kind, reflected with the shorthand and one renamed field.
struct Everything {
  // The order in the field list below decides the order AllFields returns, so a new field also
  // needs its place in the expected lists.
  TAIGA_RECORD(Everything)
  bool flag = false;
  int count = 0;
  uint32_t mask = 0;
  float scale = 0;
  std::string label;
  Vector3 offset;
  Color tint;
  TestMode mode = TestMode::Story;
  std::vector<float> weights;
  TestCurve curve;
  Json extra;
  int renamed = 0;
  static void Reflect(TypeBuilder<Everything>& t) {
    TAIGA_FIELDS(t, Everything, flag, count, mask, scale, label, offset, tint, mode, weights, curve, extra)
        .Field("otherName", &Everything::renamed);
  }
};

TEST(Reflection, ShorthandFieldsKeepTheirNamesAndOrder) {
  std::vector<std::string> names, types;
  for (const FieldInfo* f : RecordType<Everything>().AllFields()) {
    names.push_back(f->name);
    // The type name is the kind as content sees it, so the unsigned mask is reported as "int" as
    // well.
    types.push_back(f->typeName);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"flag", "count", "mask", "scale", "label", "offset", "tint", "mode",
                                             "weights", "curve", "extra", "otherName"}));
  EXPECT_EQ(types, (std::vector<std::string>{"bool", "int", "int", "float", "string", "Vector3", "Color",
                                             "TestMode", "list of float", "record", "json", "int"}));
}

TEST(Reflection, EveryFieldKindReadsAndWritesBackTheSameContent) {
  // 4000000000 does not fit a signed 32-bit int, so it shows that the mask keeps its full unsigned
  // range. The fractions, such as 0.25 and 2.5, are exact in binary, which lets the written float
  // values equal the parsed ones.
  const Json content = Json::parse(R"({
    "flag": true, "count": -3, "mask": 4000000000, "scale": 0.5, "label": "log", "offset": [1, 2, 3],
    "tint": [0.25, 0.5, 1, 1], "mode": "Career", "weights": [1, 2.5], "curve": {"extremumSlip": 0.25,
    "stiffness": 2}, "extra": {"any": [1, "two"]}, "otherName": 7})");
  Everything e;
  LoadContext load;
  codec::ReadRecord(RecordType<Everything>(), &e, content, load);
  ASSERT_TRUE(load.ok()) << load.errors.front();
  EXPECT_EQ(e.mask, 4000000000u);
  EXPECT_EQ(e.mode, TestMode::Career);
  EXPECT_EQ(e.renamed, 7);
  SaveContext save;
  // Compares whole documents, so a field that was dropped, renamed or added on writing would fail
  // here.
  EXPECT_EQ(codec::WriteRecord(RecordType<Everything>(), &e, save), content);
}

TEST(Reflection, WrongKindsAreReportedByField) {
  struct Case {
    const char* content;
    const char* message;
  };
  const Case cases[] = {
      {R"({"flag": 1})", "flag: expected true or false"},
      {R"({"count": 1.5})", "count: expected a whole number"},
      {R"({"mode": "Arcade"})", "mode: 'Arcade' is not a TestMode"},
      {R"({"weights": 3})", "weights: expected a list"},
      {R"({"offset": [1, 2]})", "offset: expected a list of 3 numbers"},
  };
  for (const Case& c : cases) {
    Everything e;
    // A new context for each case keeps errors from piling up, so exactly one is expected every
    // time.
    LoadContext load;
    codec::ReadRecord(RecordType<Everything>(), &e, Json::parse(c.content), load);
    ASSERT_EQ(load.errors.size(), 1u) << c.content;
    EXPECT_NE(load.errors[0].find(c.message), std::string::npos) << load.errors[0];
  }
}

}  // namespace
}  // namespace taiga::test

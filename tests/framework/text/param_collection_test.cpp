/*
 * Checks how a parameter string becomes a map: commas part the entries, and the first colon in an
 * entry parts key from value.
 */
#include "framework/text/param_collection.h"

#include <gmock/gmock.h>

namespace scarecrow {
namespace {

using Pairs = std::map<std::string, std::string>;

// A repeated key keeps its last value, and an entry without a key is dropped. The list literal is
// split because the hex escape would otherwise take in the b.
TEST(ParamCollection, ReadsPairsOfKeyAndValue) {
  const struct {
    const char* text;
    Pairs pairs;
  } cases[] = {
      {"a:1,b:x:y,c", {{"a", "1"}, {"b", "x:y"}, {"c", ""}}},
      {"x:1,x:2", {{"x", "2"}}},
      {"list:a\x01"
       "b",
       {{"list", "a,b"}}},
      {",,:", {}},
      {"", {}},
      {" k : v ", {{" k ", " v "}}},
      {":lost,kept:", {{"kept", ""}}},
  };
  for (const auto& [text, pairs] : cases) EXPECT_EQ(Pairs(ParamCollection(text)), pairs) << text;
}

TEST(ParamCollection, AddsToWhatItHolds) {
  ParamCollection collection("a:1,b:2");
  collection.parse("b:3,c:4");
  EXPECT_EQ(Pairs(collection), (Pairs{{"a", "1"}, {"b", "3"}, {"c", "4"}}));
}

}  // namespace
}  // namespace scarecrow

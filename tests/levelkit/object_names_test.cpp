/*
 * Checks the two-way mapping between object type numbers and their names, both across every type
 * number and on a few known names, numbers and strings that must miss.
 */
#include "levelkit/object_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "items/objects.h"

namespace skel::levelkit {
namespace {

TEST(ObjectNames, EveryNamedTypeRoundTripsAndNamesAreUnique) {
  std::set<std::string> seen;
  int named = 0;
  for (int type = 0; type < kObjectTypeCount; ++type) {
    const char* name = ObjectTypeName(type);
    // Unnamed type numbers are skipped; only named types must map back to themselves.
    if (!name) continue;
    ++named;
    EXPECT_TRUE(seen.insert(name).second) << name;
    EXPECT_EQ(ObjectTypeByName(name), type) << name;
  }
  EXPECT_GT(named, 100);
}

TEST(ObjectNames, KnownNamesAndMisses) {
  EXPECT_STREQ(ObjectTypeName(Wolf), "wolf");
  EXPECT_STREQ(ObjectTypeName(WaterCrocodile), "water_crocodile");
  EXPECT_EQ(ObjectTypeByName("small_medi_pack_pickup"), SmallMediPackPickup);
  EXPECT_EQ(ObjectTypeName(25), nullptr);
  EXPECT_EQ(ObjectTypeName(-1), nullptr);
  // Lookup by name is case-sensitive, so a capitalised name misses and gives -1.
  EXPECT_EQ(ObjectTypeByName("Wolf"), -1);
  EXPECT_EQ(ObjectTypeByName(""), -1);
}

}  // namespace
}  // namespace skel::levelkit

/*
 * Checks that StripDashes drops hyphens inside, trailing or alone, from QString and string_view,
 * keeping other characters like Ü.
 */
#include "core/auTools.h"

#include <QString>
#include <gtest/gtest.h>

#include <string_view>

TEST(Tools, StripDashesRemovesEveryDash) {
  EXPECT_EQ(StripDashes(QString("555-123-4567")), "5551234567");
  EXPECT_EQ(StripDashes(QString("12345-")), "12345");
  EXPECT_EQ(StripDashes(std::string_view("--")), "");
  EXPECT_EQ(StripDashes(std::string_view("Ülm-Straße")), "ÜlmStraße");
}

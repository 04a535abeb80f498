/*
 * Checks that a result holds either a value or the reason it failed, and that a status does the
 * same without a value. Half and Check give the tests calls that can end on either side: Half(8)
 * holds 4, while Half(7) holds the reason "7 is odd". The side is fixed by how the object was
 * made, not by its content, so an empty string is still a value and an empty reason is still a
 * failure.
 */
#include "base/Result.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

base::Result<int> Half(int n) {
    if (n % 2 != 0)
        return base::Fail(std::to_string(n) + " is odd");
    return n / 2;
}

base::Status Check(bool good) {
    if (!good)
        return base::Fail("not good");
    return base::Ok();
}

TEST(Result, HoldsTheValueOrTheReason) {
    const base::Result<int> half = Half(8);
    ASSERT_TRUE(half.ok());
    EXPECT_EQ(*half, 4);
    EXPECT_EQ(half.error(), "");

    const base::Result<int> odd = Half(7);
    EXPECT_FALSE(odd.ok());
    EXPECT_FALSE(odd);
    EXPECT_EQ(odd.error(), "7 is odd");
    EXPECT_THROW((void)odd.value(), std::bad_optional_access);
}

TEST(Result, AnEmptyValueOrAnEmptyReasonKeepsItsSide) {
    const base::Result<std::string> empty = std::string();
    EXPECT_TRUE(empty.ok());
    const base::Result<std::string> failed = base::Fail("");
    EXPECT_FALSE(failed.ok());
    const base::Status unexplained = base::Fail("");
    EXPECT_FALSE(unexplained.ok());
}

TEST(Result, EqualsAValueOnlyWhenItHoldsThatValue) {
    EXPECT_TRUE(Half(8) == 4);
    EXPECT_FALSE(Half(8) == 3);
    EXPECT_FALSE(Half(7) == 0) << "a failed result equals no value";
}

TEST(Result, AValueThatOnlyMovesIsTakenOut) {
    base::Result<std::unique_ptr<int>> held = std::make_unique<int>(3);
    ASSERT_TRUE(held);
    // A unique_ptr cannot be copied, so held is cast to an rvalue to let value() move the pointer
    // out.
    const std::unique_ptr<int> taken = std::move(held).value();
    EXPECT_EQ(*taken, 3);
}

TEST(Status, SaysWhetherTheStepWentWellAndWhyNot) {
    EXPECT_TRUE(Check(true).ok());
    EXPECT_EQ(Check(true).error(), "");
    const base::Status bad = Check(false);
    EXPECT_FALSE(bad);
    EXPECT_EQ(bad.error(), "not good");
}

}  // namespace

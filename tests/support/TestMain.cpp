#include <gtest/gtest.h>

#include "tests/support/LoggedErrors.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Appended after the printer: end-of-test events run in reverse, so its failures are printed.
    testing::UnitTest::GetInstance()->listeners().Append(new vantrek::test::LoggedErrorListener);
    return RUN_ALL_TESTS();
}

/*
 * Runs the help command silently and expects system not to return -1.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

TEST(Smoke, ProgramStarts) {
    std::string cmd = std::string(TDQSAT_BINARY) + " -h </dev/null >/dev/null 2>&1";
    EXPECT_NE(std::system(cmd.c_str()), -1);
}

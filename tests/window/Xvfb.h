#pragma once
#include <string>

// Runs window tests on a virtual X display (xvfb-run, Mesa's software OpenGL). Tests that need it skip when
// xvfb-run is missing, except under CI=true, where that is a failure.
namespace xvfb {

bool Available();
bool RequiredByCi();

struct Result {
    int exitCode = -1;
    std::string output;  // stdout and stderr
};
// Runs `command` (a shell command line) on a fresh virtual display of 1280 x 720.
Result Run(const std::string& command);
// Runs tests of this very program, named by a gtest filter, on a virtual display. Those tests are written as
// DISABLED_ so the ordinary run leaves them out; the display run switches them on.
Result RunInsideTests(const std::string& filter);

// The whole check for one such test (InsideXvfb.DISABLED_<name>): skips without xvfb-run (fails under CI),
// else expects it to pass on the virtual display.
void RunInsideTest(const std::string& name);

std::string SelfPath();
std::string Quote(const std::string& text);

} // namespace xvfb

#define SKIP_WITHOUT_XVFB()                                                                    \
    do {                                                                                       \
        if (!xvfb::Available()) {                                                              \
            if (xvfb::RequiredByCi()) FAIL() << "xvfb-run is missing and CI=true";             \
            GTEST_SKIP() << "xvfb-run is not installed";                                       \
        }                                                                                      \
    } while (false)

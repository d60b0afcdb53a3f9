#include <gtest/gtest.h>

#include "engine/backend/sdl/SdlWindowBackend.h"
#include "engine/core/Runtime.h"
#include "window/Xvfb.h"

namespace {

TEST(InsideXvfb, DISABLED_OpensAWindowAndDraws) {
    eng::Runtime runtime;
    eng::SdlBackendOptions options;
    eng::SdlWindowBackend backend(options);
    EXPECT_EQ(runtime.Run(backend, 3, 1.0f / 60.0f), 3);
    EXPECT_EQ(backend.DrawnFrames(), 3);
}

TEST(Window, RunsOnAVirtualDisplay) {
    SKIP_WITHOUT_XVFB();
    const auto result = xvfb::RunInsideTests("InsideXvfb.DISABLED_OpensAWindowAndDraws");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    std::cout << result.output;
}

} // namespace

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/platform/Platform.h"

// Without a GPU device node the window skips GL and draws with our own rasteriser;
// a machine with one keeps trying GL first.
TEST(GpuDevice, ADeviceFolderWithARenderOrCardNodeMeansAGpu) {
#ifdef __linux__
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("gloam_dri_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    EXPECT_FALSE(eng::Platform::HasGpuDevice(dir)) << "no folder at all";
    fs::create_directories(dir);
    EXPECT_FALSE(eng::Platform::HasGpuDevice(dir)) << "an empty folder";
    std::ofstream(dir / "by-path");
    EXPECT_FALSE(eng::Platform::HasGpuDevice(dir)) << "only other entries";
    std::ofstream(dir / "renderD128");
    EXPECT_TRUE(eng::Platform::HasGpuDevice(dir));
    fs::remove(dir / "renderD128");
    std::ofstream(dir / "card0");
    EXPECT_TRUE(eng::Platform::HasGpuDevice(dir));
    fs::remove_all(dir);
#else
    EXPECT_TRUE(eng::Platform::HasGpuDevice());
#endif
}

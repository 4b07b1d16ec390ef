/*
 * Resolves two functions of the C library by name and calls one, then runs three lookups that must
 * fail and checks that the error text names the cause.
 */
#include "engine/platform/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cstring>

namespace eng {
namespace {

TEST(SharedLibrary, FindsEveryNameOrSaysWhatIsMissing) {
    std::vector<void*> found;
    std::string error;
    ASSERT_TRUE(SharedLibrary::FindAll("the C library", {"libc.so.6"}, {"strlen", "memcpy"}, found, error)) << error;
    ASSERT_EQ(found.size(), 2u);
    // Pointers come back in the order of the names, so found[0] is strlen.
    auto len = reinterpret_cast<size_t (*)(const char*)>(found[0]);
    EXPECT_EQ(len("four"), 4u);

    struct Case {
        std::initializer_list<const char*> sonames;
        std::vector<const char*> names;
        const char* mentions;
    };
    const Case cases[] = {
        {{"libgloam-not-here.so.1"}, {"strlen"}, "the C library is not installed"},
        {{"libc.so.6"}, {"strlen", "gloam_no_such_function"}, "lacks gloam_no_such_function"},
        {{"libc.so.6", "libgloam-not-here.so.1"}, {"strlen"}, "libgloam-not-here.so.1"},
    };
    for (const Case& c : cases) {
        // Cleared so that a message left by the previous case can't satisfy this one.
        error.clear();
        EXPECT_FALSE(SharedLibrary::FindAll("the C library", c.sonames, c.names, found, error));
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace eng

// Memory the platform gives back: a picture-sized block released returns its
// pages to the system, the second time as the first, so that loading level
// after level does not leave the process holding the freed pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/platform.h"

namespace {

#if defined(__GLIBC__)
void* volatile escape = nullptr;

// Bytes held in blocks with pages of their own.
size_t own_pages() { return mallinfo2().hblkhd; }

TEST(PlatformMemory, PictureSizedBlocksKeepPagesOfTheirOwnAfterARelease)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer brings its own allocator";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address sanitizer brings its own allocator";
#endif
#endif
    PlatformConfig c;
    c.headless = true;
    ASSERT_TRUE(PlatformInit(c));
    const size_t picture = 1366 * 768 * 4;   // a background's pixels
    for (int round = 1; round <= 3; ++round) {
        const size_t before = own_pages();
        void* p = std::malloc(picture);
        ASSERT_NE(p, nullptr);
        std::memset(p, round, picture);
        escape = p;
        EXPECT_GE(own_pages(), before + picture) << "round " << round;
        std::free(escape);
        escape = nullptr;
        EXPECT_LE(own_pages(), before) << "round " << round;
    }
    PlatformShutdown();
}
#endif

}  // namespace

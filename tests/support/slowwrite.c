/* Preloaded into a game started by the kill test: every fwrite takes a
 * little while, so that a save is spread over long enough for a kill to
 * land in the middle of it. Nothing else changes. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <time.h>

size_t fwrite(const void* data, size_t size, size_t n, FILE* f)
{
    static size_t (*real)(const void*, size_t, size_t, FILE*) = 0;
    if (!real) real = (size_t (*)(const void*, size_t, size_t, FILE*))dlsym(RTLD_NEXT, "fwrite");
    const struct timespec pause = {0, 20000};
    nanosleep(&pause, 0);
    return real(data, size, n, f);
}

/* Preloaded into a measured game run: counts presented frames (SDL_RenderPresent and
 * SDL_UpdateWindowSurface[Rects]) and notes when the first one was presented, so that builds with
 * and without their own statistics are measured the same way. Writes "COUNT FIRST_NS" (the first
 * present's CLOCK_REALTIME in nanoseconds) to $MEASURE_PRESENT_FILE after every present. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static long long g_count;
static long long g_first_ns;
static int g_fd = -2;

static void note_present(void) {
    if (g_count == 0) {
        struct timespec ts;
        clock_gettime(CLOCK_REALTIME, &ts);
        g_first_ns = (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec;
    }
    ++g_count;
    if (g_fd == -2) {
        const char* path = getenv("MEASURE_PRESENT_FILE");
        g_fd = path != NULL ? open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644) : -1;
    }
    if (g_fd >= 0) {
        char line[64];
        int n = snprintf(line, sizeof line, "%lld %lld\n", g_count, g_first_ns);
        if (n > 0 && pwrite(g_fd, line, (size_t)n, 0) < 0) {
            g_fd = -1;
        }
    }
}

void SDL_RenderPresent(void* renderer) {
    static void (*next)(void*);
    if (next == NULL) {
        *(void**)&next = dlsym(RTLD_NEXT, "SDL_RenderPresent");
    }
    note_present();
    next(renderer);
}

int SDL_UpdateWindowSurface(void* window) {
    static int (*next)(void*);
    if (next == NULL) {
        *(void**)&next = dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
    }
    note_present();
    return next(window);
}

int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
    static int (*next)(void*, const void*, int);
    if (next == NULL) {
        *(void**)&next = dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects");
    }
    note_present();
    return next(window, rects, count);
}

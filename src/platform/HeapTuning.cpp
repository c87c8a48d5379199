#include "HeapTuning.h"

#include <malloc.h>

void TuneHeap() {
    // Sounds, speech and pictures are blocks of hundreds of kilobytes that
    // come and go with the cache budget. Mapped on their own, each goes back
    // to the system when freed; left to the allocator's sliding threshold
    // they fragment its heaps. One heap for all threads (audio, synthesis,
    // thumbnails) keeps freed memory where every thread can reuse it.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
    mallopt(M_ARENA_MAX, 1);
}

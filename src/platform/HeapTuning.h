// How the C library's allocator serves this program: called once at the
// start of main, before any thread is created.
#pragma once

void TuneHeap();

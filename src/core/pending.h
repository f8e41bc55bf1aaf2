// Marker for the body of a function whose module is not built yet.
//
// A stub stays in its own module's file, where the real code replaces it.
// Every configure lists the files that still hold PENDING_STUB() lines, and
// the first call of each stub at run time writes one warning to the log, so a
// forgotten stub is seen at build time and in play.
#pragma once

// Logs "not built yet: <function>" once per process (through raylib's trace log).
void PendingStubCalled(const char* function);

#define PENDING_STUB()                      \
    do {                                    \
        static bool pendingWarned_ = false; \
        if (!pendingWarned_) {              \
            pendingWarned_ = true;          \
            PendingStubCalled(__func__);    \
        }                                   \
    } while (0)

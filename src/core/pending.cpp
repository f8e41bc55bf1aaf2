// The run-time side of PENDING_STUB(): one warning per stubbed function.
#include "core/pending.h"

#include <raylib.h>

// Logs "not built yet: <function>" once per process (through raylib's trace log).
void PendingStubCalled(const char* function) {
    TraceLog(LOG_WARNING, "PENDING: not built yet: %s", function ? function : "?");
}

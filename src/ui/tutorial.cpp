// The illustrated tutorial book.
#include "ui/tutorial.h"

#include "core/pending.h"

// ---- Not built yet ----------------------------------------------------------------------
void TutorialBookReset() { PENDING_STUB(); }

// The illustrated tutorial book.
#pragma once

void TutorialBookReset();

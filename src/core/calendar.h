// Calendar seam: local calendar dates as year * 10000 + month * 100 + day,
// read in one place so tests can fix "today".
#pragma once

// ---- Dates --------------------------------------------------------------------------
// Today's local date as yyyymmdd (the fixed date when a test set one).
int CalendarToday();
// Seconds from local 12:00:00 on fromYmd to local 12:00:00 on toYmd, with
// daylight saving decided by the local time-zone rules; false when either
// date cannot be turned into a time.
bool CalendarNoonSecondsBetween(int fromYmd, int toYmd, double* seconds);

// ---- Tests --------------------------------------------------------------------------
// Makes CalendarToday() return ymd; 0 goes back to the real clock.
void CalendarFixToday(int ymd);
// Back to the real clock.
void CalendarReset();

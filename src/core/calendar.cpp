// Calendar seam: local dates from the C runtime's local time.
#include "core/calendar.h"

#include <ctime>

static int fixedToday = 0;  // 0: read the real clock

// Today's local date as yyyymmdd.
int CalendarToday() {
    if (fixedToday > 0) return fixedToday;
    time_t now = time(nullptr);
    struct tm lt{};
#ifdef _WIN32
    if (localtime_s(&lt, &now) != 0) return 0;
#else
    if (!localtime_r(&now, &lt)) return 0;
#endif
    return (lt.tm_year + 1900) * 10000 + (lt.tm_mon + 1) * 100 + lt.tm_mday;
}

// Local 12:00:00 of a yyyymmdd date; false when mktime cannot place it.
static bool NoonOf(int ymd, time_t* out) {
    struct tm t{};
    t.tm_year = ymd / 10000 - 1900;
    t.tm_mon = (ymd / 100) % 100 - 1;
    t.tm_mday = ymd % 100;
    t.tm_hour = 12;
    t.tm_isdst = -1;  // let the time-zone rules decide
    time_t v = mktime(&t);
    if (v == (time_t)-1) return false;
    *out = v;
    return true;
}

// Seconds between local noon of fromYmd and local noon of toYmd.
bool CalendarNoonSecondsBetween(int fromYmd, int toYmd, double* seconds) {
    time_t a, b;
    if (!NoonOf(fromYmd, &a) || !NoonOf(toYmd, &b)) return false;
    *seconds = difftime(b, a);
    return true;
}

// Makes CalendarToday() return ymd; 0 goes back to the real clock.
void CalendarFixToday(int ymd) { fixedToday = ymd > 0 ? ymd : 0; }

// Back to the real clock.
void CalendarReset() { fixedToday = 0; }

// Catches what the game writes through raylib's trace log while it lives,
// one formatted message per entry, so tests can look for a warning.
#pragma once

#include <raylib.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

class LogCapture {
public:
    LogCapture() {
        Lines().clear();
        SetTraceLogCallback(Catch);
    }
    ~LogCapture() { SetTraceLogCallback(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // True when a message of the level equal to the text was logged.
    bool Has(int level, const std::string& text) const {
        for (const auto& l : Lines())
            if (l.first == level && l.second == text) return true;
        return false;
    }
    const std::vector<std::pair<int, std::string>>& All() const { return Lines(); }

private:
    static std::vector<std::pair<int, std::string>>& Lines() {
        static std::vector<std::pair<int, std::string>> lines;
        return lines;
    }
    static void Catch(int level, const char* format, va_list args) {
        char buf[1024];
        vsnprintf(buf, sizeof buf, format, args);
        Lines().push_back({level, buf});
    }
};

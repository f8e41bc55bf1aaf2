// Shared checks of the game's save files: mangled files.
#include "support/save_file_checks.h"

#include <gtest/gtest.h>

// Applies one random change to a file's text.
void MutateSaveText(std::string& s, std::mt19937& rng, const std::vector<const char*>& tokens, size_t repeatMax) {
    auto pick = [&](size_t n) { return n == 0 ? (size_t)0 : (size_t)(rng() % n); };
    switch (rng() % 6) {
        case 0:  // cut the file short
            s.resize(pick(s.size() + 1));
            break;
        case 1:  // change a byte to anything
            if (!s.empty()) s[pick(s.size())] = (char)(rng() & 0xFF);
            break;
        case 2:  // insert a few random bytes
            for (int i = 0, n = 1 + (int)pick(4); i < n; i++)
                s.insert(s.begin() + (long)pick(s.size() + 1), (char)(rng() & 0xFF));
            break;
        case 3:  // remove a stretch
            if (!s.empty()) s.erase(pick(s.size()), pick(40));
            break;
        case 4:  // repeat a stretch
            if (!s.empty()) {
                size_t at = pick(s.size());
                s.insert(at, s.substr(at, pick(repeatMax)));
            }
            break;
        default: {  // put an awkward token somewhere
            const char* t = tokens.empty() ? "" : tokens[pick(tokens.size())];
            s.insert(pick(s.size() + 1), t[0] ? std::string(t) + " " : std::string(1, '\0'));
            break;
        }
    }
}

// Loads mangled copies of the base file and checks each loaded state.
void ExpectMangledFilesLoadSafely(const MangledFiles& m) {
    std::mt19937 rng(m.seed);
    for (int iter = 0; iter < m.iterations; iter++) {
        std::string text = m.base;
        for (int c = 0, n = 1 + (int)(rng() % 4); c < n; c++) MutateSaveText(text, rng, m.tokens, m.repeatMax);
        if (m.before) m.before(iter);
        m.load(text);
        m.check(text, iter);
        if (::testing::Test::HasFatalFailure()) return;

        // Whatever was loaded saves and loads back unchanged.
        if (m.text && iter % 250 == 0) {
            std::string once = m.text();
            m.load(once);
            ASSERT_EQ(m.text(), once) << "mangled from:\n" << text;
        }
    }
}

// umbrafell_synth: renders the game's nine music tracks and 27 sound effects.
// No window and no audio device: the tracks are composed in code, mastered to
// one loudness under a peak ceiling, written as WAV and encoded to MP3 with
// the `lame` program; the effects are written as WAV. Same source, same files.
//
//   umbrafell_synth --out DIR [--lame PATH] [--report FILE] [--jobs N]
//
// writes DIR/music/*.mp3 and DIR/sfx/*.wav, prints the measured loudness and
// peak of every track, and fails when a track is shorter than 90 s, peaks at
// full scale, or strays more than 2 dB from the others' loudness.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <process.h>
#else
#include <spawn.h>
#include <sys/wait.h>
extern char** environ;
#endif

#include "audio/loudness.h"
#include "dsp.h"
#include "synth.h"

namespace fs = std::filesystem;
using namespace synth;

namespace {

const float TARGET_LUFS = -16.0f;       // every track's loudness
const float PEAK_CEILING = 0.84f;       // about -1.5 dBFS, room for the encoder's overshoot
const float MIN_TRACK_SECONDS = 90.0f;
const float MAX_SPREAD_DB = 2.0f;

struct TrackResult {
    bool ok = false;
    float seconds = 0, loudness = -100, peakDb = -100;
    std::string error;
};

// Measures a stereo pair.
LoudnessReport Measure(const std::vector<float>& l, const std::vector<float>& r) {
    std::vector<float> inter(l.size() * 2);
    for (size_t i = 0; i < l.size(); i++) {
        inter[2 * i] = l[i];
        inter[2 * i + 1] = r[i];
    }
    return MeasureLoudness(inter.data(), l.size(), 2, SR);
}

// Brings a track to the target loudness under the peak ceiling: gain, limit,
// measure again, a few rounds (the limiter takes a little loudness each time).
LoudnessReport Master(std::vector<float>& l, std::vector<float>& r) {
    LoudnessReport m = Measure(l, r);
    for (int round = 0; round < 4; round++) {
        if (m.loudness <= -99.0f) break;
        float g = DbToGain(LoudnessGainDb(m.loudness, TARGET_LUFS));
        for (size_t i = 0; i < l.size(); i++) {
            l[i] *= g;
            r[i] *= g;
        }
        LimitPeaks(l, r, PEAK_CEILING);
        m = Measure(l, r);
        if (std::fabs(m.loudness - TARGET_LUFS) < 0.1f) break;
    }
    return m;
}

// Runs a program with an argument vector (no shell); true when it exits 0.
bool Run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
#ifdef _WIN32
    return _spawnvp(_P_WAIT, argv[0], argv.data()) == 0;
#else
    pid_t pid;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
#endif
}

TrackResult RenderTrack(int i, const fs::path& out, const std::string& lame) {
    TrackResult res;
    std::vector<float> l, r;
    ComposeTrack(i, l, r);
    LoudnessReport m = Master(l, r);
    res.seconds = m.seconds;
    res.loudness = m.loudness;
    res.peakDb = m.peakDb;
    fs::path mp3 = out / "music" / TrackFile(i);
    fs::path wav = mp3;
    wav.replace_extension(".render.wav");
    if (!WriteWav(wav.string(), l, r)) {
        res.error = "cannot write " + wav.string();
        return res;
    }
    bool encoded = Run({lame, "--quiet", "--noreplaygain", "-b", "160", "-q", "2", wav.string(), mp3.string()});
    std::error_code ec;
    fs::remove(wav, ec);
    if (!encoded) {
        res.error = "lame failed on " + wav.string();
        return res;
    }
    res.ok = true;
    return res;
}

bool RenderSounds(const fs::path& out, std::string* error) {
    for (int id = 0; id < SOUND_COUNT; id++) {
        std::vector<float> s, none;
        ComposeSound(id, s);
        fs::path p = out / "sfx" / SoundFile(id);
        if (!WriteWav(p.string(), s, none)) {
            *error = "cannot write " + p.string();
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string outDir, lame = "lame", reportPath;
    int jobs = 2;
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        if (a == "--out" && i + 1 < argc)
            outDir = argv[++i];
        else if (a == "--lame" && i + 1 < argc)
            lame = argv[++i];
        else if (a == "--report" && i + 1 < argc)
            reportPath = argv[++i];
        else if (a == "--jobs" && i + 1 < argc)
            jobs = std::max(1, std::atoi(argv[++i]));
        else {
            fprintf(stderr, "usage: %s --out DIR [--lame PATH] [--report FILE] [--jobs N]\n", argv[0]);
            return 2;
        }
    }
    if (outDir.empty()) {
        fprintf(stderr, "synth: --out DIR is required\n");
        return 2;
    }
    fs::path out(outDir);
    std::error_code ec;
    fs::create_directories(out / "music", ec);
    fs::create_directories(out / "sfx", ec);

    // Job 0 renders the effects; jobs 1..9 the tracks.
    std::vector<TrackResult> results(TRACK_COUNT);
    std::string sfxError;
    bool sfxOk = true;
    std::atomic<int> next{0};
    auto worker = [&]() {
        for (int guard = 0; guard < TRACK_COUNT + 1; guard++) {
            int job = next++;
            if (job > TRACK_COUNT) return;
            if (job == 0)
                sfxOk = RenderSounds(out, &sfxError);
            else
                results[job - 1] = RenderTrack(job - 1, out, lame);
        }
    };
    std::vector<std::thread> pool;
    for (int k = 0; k < jobs && k <= TRACK_COUNT; k++) pool.emplace_back(worker);
    for (std::thread& t : pool) t.join();

    // The report: every track's length, loudness and peak, and the checks.
    std::string report = "track                          length   loudness    peak\n";
    bool ok = sfxOk;
    if (!sfxOk) fprintf(stderr, "synth: %s\n", sfxError.c_str());
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < TRACK_COUNT; i++) {
        const TrackResult& r = results[i];
        char line[160];
        snprintf(line, sizeof line, "%-30s %5.1f s %6.1f LUFS %5.1f dBFS\n", TrackFile(i), r.seconds, r.loudness,
                 r.peakDb);
        report += line;
        if (!r.ok) {
            fprintf(stderr, "synth: %s\n", r.error.c_str());
            ok = false;
            continue;
        }
        if (r.seconds < MIN_TRACK_SECONDS) {
            fprintf(stderr, "synth: %s is only %.1f s long\n", TrackFile(i), r.seconds);
            ok = false;
        }
        if (r.peakDb >= 0.0f) {
            fprintf(stderr, "synth: %s peaks at full scale\n", TrackFile(i));
            ok = false;
        }
        lo = std::min(lo, r.loudness);
        hi = std::max(hi, r.loudness);
    }
    if (hi - lo > MAX_SPREAD_DB) {
        fprintf(stderr, "synth: track loudness spreads over %.1f dB\n", hi - lo);
        ok = false;
    }
    char tail[96];
    snprintf(tail, sizeof tail, "loudness spread %.2f dB; %d sound effects\n", hi - lo, SOUND_COUNT);
    report += tail;
    fputs(report.c_str(), stdout);
    if (!reportPath.empty()) {
        FILE* f = fopen(reportPath.c_str(), "w");
        if (f) {
            fputs(report.c_str(), f);
            fclose(f);
        }
    }
    return ok ? 0 : 1;
}

// Replay files: the packed frame stream, the text header and result, the
// folder's names and the watch request.
//
// A frame stream is a run of tokens. A byte below 0x80 repeats the previous
// frame (byte + 1) times. A byte from 0x80 is one new frame: bit 0x40 says
// new action bits follow (a varint); the low six bits give the dt: 31 the same
// as before, 0..61 otherwise a step of (value - 31) tenths of a millisecond
// from the previous dt, 62 a longer step as a zigzag varint, 63 the raw float.
#include "core/replay_file.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/save_file.h"
#include "core/save_guard.h"

const char* const REPLAY_DIR = "Debug/saves/replays";
char replayLastRunPath[256] = "";
bool replayWatching = false;
static char watchRequest[256] = "";

// ---- Frames ------------------------------------------------------------------------

constexpr double DT_UNITS = 10000.0;  // dt steps per second
constexpr float DT_MAX = 60.0f;       // longest frame a file may hold
constexpr int DT_SAME = 31, DT_VARINT = 62, DT_RAW = 63;

// The dt of u tenths of a millisecond.
static float UnitsToDt(long long u) { return (float)((double)u / DT_UNITS); }

// True when dt is a whole number of tenths of a millisecond; writes it to *u.
static bool DtUnits(float dt, long long* u) {
    if (!(dt >= 0.0f && dt <= DT_MAX)) return false;
    long long v = llround((double)dt * DT_UNITS);
    if (UnitsToDt(v) != dt) return false;
    *u = v;
    return true;
}

// The game's dt in whole tenths of a millisecond, as the frame loop makes it.
float ReplayQuantizeDt(float dt) {
    if (!(dt > 0.0f)) return 0.0f;
    if (dt > DT_MAX) dt = DT_MAX;
    return UnitsToDt(llround((double)dt * DT_UNITS));
}

// Starts an empty stream in the caller's buffer.
void ReplayStreamInit(ReplayStream* s, unsigned char* buf, size_t cap) {
    memset(s, 0, sizeof *s);
    s->data = buf;
    s->cap = cap;
}

// Appends one byte; false when full.
static bool PutByte(ReplayStream* s, unsigned v) {
    if (s->len >= s->cap) return false;
    s->data[s->len++] = (unsigned char)v;
    return true;
}

// Appends an unsigned varint (7 bits a byte, low first).
static bool PutVarint(ReplayStream* s, unsigned long long v) {
    for (int i = 0; i < 10; i++) {
        unsigned b = (unsigned)(v & 0x7F);
        v >>= 7;
        if (!PutByte(s, v ? (b | 0x80) : b)) return false;
        if (!v) return true;
    }
    return false;
}

// The byte that repeats the previous frame once more, growing the last repeat when it can.
static bool PutRepeat(ReplayStream* s) {
    if (s->repeatLeft > 0 && s->len > 0 && s->data[s->len - 1] < 0x7F) {
        s->data[s->len - 1]++;
        return true;
    }
    if (!PutByte(s, 0)) return false;
    s->repeatLeft = 1;  // the last byte is a repeat that may grow
    return true;
}

// Appends one frame; false (nothing added) when the buffer is full.
bool ReplayStreamAppend(ReplayStream* s, ReplayFrame f) {
    size_t before = s->len;
    int repeatBefore = s->repeatLeft;
    bool ok;
    if (s->frames > 0 && f.dt == s->lastDt && f.bits == s->lastBits) {
        ok = PutRepeat(s);
    } else {
        s->repeatLeft = 0;
        long long a = 0, b = 0;
        bool newBits = s->frames == 0 || f.bits != s->lastBits;
        int code;
        long long step = 0;
        if (s->frames > 0 && f.dt == s->lastDt) {
            code = DT_SAME;
        } else if (s->frames > 0 && DtUnits(f.dt, &a) && DtUnits(s->lastDt, &b)) {
            step = a - b;
            code = (step >= -31 && step <= 30) ? (int)(step + 31) : DT_VARINT;
        } else {
            code = DT_RAW;
        }
        ok = PutByte(s, 0x80u | (newBits ? 0x40u : 0u) | (unsigned)code);
        if (ok && newBits) ok = PutVarint(s, f.bits);
        if (ok && code == DT_VARINT)
            ok = PutVarint(s, step < 0 ? ((unsigned long long)(-step) << 1) - 1 : (unsigned long long)step << 1);
        if (ok && code == DT_RAW) {
            unsigned u;
            memcpy(&u, &f.dt, 4);
            for (int i = 0; i < 4 && ok; i++) ok = PutByte(s, (u >> (8 * i)) & 0xFF);
        }
    }
    if (!ok) {
        s->len = before;
        s->repeatLeft = repeatBefore;
        return false;
    }
    s->lastDt = f.dt;
    s->lastBits = f.bits;
    s->frames++;
    return true;
}

// Starts reading frames from the beginning.
void ReplayStreamRewind(ReplayStream* s) {
    s->pos = 0;
    s->read = 0;
    s->repeatLeft = 0;
    s->lastDt = 0.0f;
    s->lastBits = 0;
}

// Reads an unsigned varint; false at the end or when longer than 64 bits.
static bool GetVarint(ReplayStream* s, unsigned long long* out) {
    unsigned long long v = 0;
    for (int i = 0; i < 10; i++) {
        if (s->pos >= s->len) return false;
        unsigned b = s->data[s->pos++];
        v |= (unsigned long long)(b & 0x7F) << (7 * i);
        if (!(b & 0x80)) {
            *out = v;
            return true;
        }
    }
    return false;
}

// The next frame; false at the end or at a damaged byte.
bool ReplayStreamNext(ReplayStream* s, ReplayFrame* out) {
    if (s->repeatLeft > 0) {
        s->repeatLeft--;
        s->read++;
        *out = {s->lastDt, s->lastBits};
        return true;
    }
    if (s->pos >= s->len) return false;
    unsigned t = s->data[s->pos++];
    if (t < 0x80) {
        if (s->read == 0) return false;  // nothing to repeat yet
        s->repeatLeft = (int)t;
        s->read++;
        *out = {s->lastDt, s->lastBits};
        return true;
    }
    unsigned bits = s->lastBits;
    if (t & 0x40) {
        unsigned long long v;
        if (!GetVarint(s, &v) || (v & ~(unsigned long long)RB_ALL)) return false;
        bits = (unsigned)v;
    } else if (s->read == 0) {
        return false;  // the first frame names its bits
    }
    int code = (int)(t & 0x3F);
    float dt = s->lastDt;
    if (code == DT_RAW) {
        if (s->len - s->pos < 4) return false;
        unsigned u = 0;
        for (int i = 0; i < 4; i++) u |= (unsigned)s->data[s->pos++] << (8 * i);
        memcpy(&dt, &u, 4);
    } else if (code != DT_SAME) {
        long long b, step;
        if (s->read == 0 || !DtUnits(s->lastDt, &b)) return false;
        if (code == DT_VARINT) {
            unsigned long long z;
            if (!GetVarint(s, &z) || z > 2000000000ull) return false;
            step = (z & 1) ? -(long long)((z + 1) >> 1) : (long long)(z >> 1);
        } else {
            step = code - 31;
        }
        if (b + step < 0) return false;
        dt = UnitsToDt(b + step);
    } else if (s->read == 0) {
        return false;  // the first frame names its dt
    }
    if (!(dt >= 0.0f && dt <= DT_MAX)) return false;
    s->lastDt = dt;
    s->lastBits = bits;
    s->read++;
    *out = {dt, bits};
    return true;
}

// ---- Files ---------------------------------------------------------------------------

// Appends printf-style text to buf at *pos; false once it does not fit.
static bool Put(char* buf, size_t cap, size_t* pos, const char* fmt, ...) {
    if (*pos >= cap) return false;
    va_list ap;
    va_start(ap, fmt);
    int n = vsnprintf(buf + *pos, cap - *pos, fmt, ap);
    va_end(ap);
    if (n < 0 || (size_t)n >= cap - *pos) return false;
    *pos += (size_t)n;
    return true;
}

// The header's game version as one word (spaces and control bytes become '_').
static void GameWord(const char* in, char* out, size_t cap) {
    size_t n = 0;
    for (; in && in[n] && n + 1 < cap; n++) out[n] = (in[n] > ' ' && in[n] < 127) ? in[n] : '_';
    if (n == 0 && cap > 1) out[n++] = '?';
    out[n] = '\0';
}

// Writes the replay's bytes into buf; the length, or 0 when they do not fit.
size_t ReplayFormat(const ReplayFile* r, char* buf, size_t cap) {
    const ReplayHeader& h = r->header;
    const ReplayResult& res = r->result;
    char game[sizeof h.game], cause[REPLAY_CAUSE_MAX];
    GameWord(h.game, game, sizeof game);
    GameWord(res.cause, cause, sizeof cause);
    unsigned long long clockBits;
    memcpy(&clockBits, &h.clockStart, 8);
    size_t p = 0;
    bool ok = Put(buf, cap, &p, "UMBRAFELL REPLAY %d\ngame %s\nkind %d\nseed %u\nsource %d\nchallenge %d\nstage %d\n",
                  REPLAY_FORMAT_VERSION, game, h.kind, h.seed, h.seedSource, h.challenge, h.stage) &&
              Put(buf, cap, &p, "playseed %u\nclock %016llx\nupgrades %d %d %d %d %d %d\nperks %d %d %d\n",
                  h.playSeed, clockBits, h.upgrades[0], h.upgrades[1], h.upgrades[2], h.upgrades[3],
                  h.upgrades[4], h.upgrades[5], h.perkSlots, h.perkMagnet, h.perkShield2) &&
              Put(buf, cap, &p, "artifacts %u\nlocks %u\nkeys", h.artifactsOwned, h.locksDiscovered);
    for (int i = 0; ok && i < REPLAY_KEY_KINDS; i++) ok = Put(buf, cap, &p, " %d", h.keys[i]);
    ok = ok &&
         Put(buf, cap, &p, "\nserial %d\nchances %d %d\nenemies %d\nmouseselect %d\nforced %d\n", h.artifactSerial,
             h.secretChance, h.portalChance, h.enemiesOn, h.mouseSelect, h.firstForced) &&
         Put(buf, cap, &p, "result %d %d %d %s %016llx\nframes %d %llu\n", res.roundsCleared, res.coins, res.timeMs,
             cause, res.worldHash, r->stream.frames, (unsigned long long)r->stream.len);
    if (!ok || cap - p < r->stream.len + 5) return 0;
    if (r->stream.len) memcpy(buf + p, r->stream.data, r->stream.len);
    p += r->stream.len;
    memcpy(buf + p, "\nend\n", 5);
    return p + 5;
}

// Writes the replay through the atomic save helper; false when it could not.
bool ReplayWrite(const char* path, const ReplayFile* r) {
    static char buf[REPLAY_FILE_MAX];
    size_t n = ReplayFormat(r, buf, sizeof buf);
    return n > 0 && SaveFileText(path, buf, n);
}

// A reader over the replay's text lines.
struct LineReader {
    const char* data;
    size_t len, pos;
    int line;
    char text[256];
};

// Takes the next line into r->text; false at the end or for an overlong line.
static bool NextLine(LineReader* r) {
    if (r->pos >= r->len) return false;
    size_t n = 0;
    while (r->pos < r->len && r->data[r->pos] != '\n') {
        if (n + 1 >= sizeof r->text) return false;
        char c = r->data[r->pos++];
        r->text[n++] = c == '\0' ? '\x01' : c;
    }
    if (r->pos >= r->len) return false;  // a line without its end: the file was cut
    r->pos++;
    r->text[n] = '\0';
    r->line++;
    return true;
}

// Writes why (printf-style) and returns false.
static bool Fail(char* why, size_t cap, const char* fmt, ...) {
    if (why && cap) {
        va_list ap;
        va_start(ap, fmt);
        vsnprintf(why, cap, fmt, ap);
        va_end(ap);
    }
    return false;
}

// Reads the line "<key> <ints...>" with count values in lo..hi; false when it is not that.
static bool IntsLine(LineReader* r, const char* key, int* out, int count, int lo, int hi) {
    if (!NextLine(r)) return false;
    size_t k = strlen(key);
    if (strncmp(r->text, key, k) != 0 || r->text[k] != ' ') return false;
    const char* p = r->text + k;
    for (int i = 0; i < count; i++) {
        int n = 0;
        long v;
        if (sscanf(p, " %ld%n", &v, &n) != 1 || v < lo || v > hi) return false;
        out[i] = (int)v;
        p += n;
    }
    return *p == '\0';
}

// Reads the line "<key> <unsigned>"; false when it is not that.
static bool UnsignedLine(LineReader* r, const char* key, unsigned* out, unsigned long long max) {
    if (!NextLine(r)) return false;
    size_t k = strlen(key);
    if (strncmp(r->text, key, k) != 0 || r->text[k] != ' ') return false;
    const char* p = r->text + k + 1;
    if (*p < '0' || *p > '9') return false;
    char* end = nullptr;
    unsigned long long v = strtoull(p, &end, 10);
    if (*end != '\0' || v > max) return false;
    *out = (unsigned)v;
    return true;
}

// True when every byte of s is printable ASCII other than the space.
static bool PlainWord(const char* s) {
    for (; *s; s++)
        if (*s <= ' ' || *s >= 127) return false;
    return true;
}

// Parses a replay's bytes; the frames point into data (keep it alive).
bool ReplayParse(const char* data, size_t len, ReplayFile* out, char* why, size_t whyCap) {
    memset(out, 0, sizeof *out);
    LineReader r = {data, len, 0, 0, {}};
    ReplayHeader& h = out->header;
    ReplayResult& res = out->result;
    if (!data || len == 0) return Fail(why, whyCap, "the file is empty");
    if (!NextLine(&r) || strncmp(r.text, "UMBRAFELL REPLAY ", 17) != 0)
        return Fail(why, whyCap, "not a replay file (it does not start with \"UMBRAFELL REPLAY\")");
    int version = 0, n = 0;
    if (sscanf(r.text + 17, "%d%n", &version, &n) != 1 || r.text[17 + n] != '\0' || version < 1)
        return Fail(why, whyCap, "the replay's format number is damaged");
    if (version > REPLAY_FORMAT_VERSION)
        return Fail(why, whyCap, "the replay was made by a newer version of the game (format %d; this game reads "
                                 "format %d and older)", version, REPLAY_FORMAT_VERSION);
    h.version = version;
    auto bad = [&](const char* what) {
        return Fail(why, whyCap, "the replay is damaged or cut short at line %d (%s)", r.line + 1, what);
    };
    if (!NextLine(&r) || strncmp(r.text, "game ", 5) != 0 || r.text[5] == '\0' ||
        strlen(r.text + 5) >= sizeof h.game || !PlainWord(r.text + 5))
        return bad("the game's version");
    strcpy(h.game, r.text + 5);
    int v[REPLAY_KEY_KINDS];
    if (!IntsLine(&r, "kind", &h.kind, 1, 0, 2)) return bad("the run kind");
    if (!UnsignedLine(&r, "seed", &h.seed, 0xFFFFFFFFull)) return bad("the seed");
    if (!IntsLine(&r, "source", &h.seedSource, 1, 0, 2)) return bad("the seed's source");
    if (!IntsLine(&r, "challenge", &h.challenge, 1, 0, 63)) return bad("the challenge");
    if (!IntsLine(&r, "stage", &h.stage, 1, 1, 99)) return bad("the stage");
    if (!UnsignedLine(&r, "playseed", &h.playSeed, 0xFFFFFFFFull)) return bad("the gameplay seed");
    unsigned long long clockBits = 0;
    if (!NextLine(&r) || sscanf(r.text, "clock %16llx%n", &clockBits, &n) != 1 || r.text[n] != '\0' || n != 22)
        return bad("the clock");
    memcpy(&h.clockStart, &clockBits, 8);
    if (!std::isfinite(h.clockStart) || h.clockStart < 0.0) return bad("the clock");
    if (!IntsLine(&r, "upgrades", h.upgrades, REPLAY_UPGRADES, 0, 5)) return bad("the upgrade levels");
    if (!IntsLine(&r, "perks", v, 3, 0, 4) || v[1] > 1 || v[2] > 1) return bad("the perks");
    h.perkSlots = v[0], h.perkMagnet = v[1], h.perkShield2 = v[2];
    if (!UnsignedLine(&r, "artifacts", &h.artifactsOwned, 0x3FFFFull)) return bad("the artifacts");
    if (!UnsignedLine(&r, "locks", &h.locksDiscovered, 0xFFFFull)) return bad("the discovered locks");
    if (!IntsLine(&r, "keys", h.keys, REPLAY_KEY_KINDS, 0, 9)) return bad("the keys");
    if (!IntsLine(&r, "serial", &h.artifactSerial, 1, 0, 1000000000)) return bad("the artifact rooms");
    if (!IntsLine(&r, "chances", v, 2, 1, 100)) return bad("the room chances");
    h.secretChance = v[0], h.portalChance = v[1];
    if (!IntsLine(&r, "enemies", &h.enemiesOn, 1, 0, 1)) return bad("the enemies setting");
    if (!IntsLine(&r, "mouseselect", &h.mouseSelect, 1, 0, 1)) return bad("the mouse selection setting");
    if (!IntsLine(&r, "forced", &h.firstForced, 1, 0, 15)) return bad("the first floor's kind");
    char cause[64];
    unsigned long long hash = 0;
    if (!NextLine(&r) || sscanf(r.text, "result %d %d %d %63s %16llx%n", &res.roundsCleared, &res.coins, &res.timeMs,
                                cause, &hash, &n) != 5 || r.text[n] != '\0' || res.roundsCleared < 0 ||
        res.coins < 0 || res.timeMs < 0 || strlen(cause) >= sizeof res.cause || !PlainWord(cause))
        return bad("the result");
    strcpy(res.cause, cause);
    res.worldHash = hash;
    int frames = 0;
    unsigned long long bytes = 0;
    if (!NextLine(&r) || sscanf(r.text, "frames %d %llu%n", &frames, &bytes, &n) != 2 || r.text[n] != '\0' ||
        frames < 0 || bytes > REPLAY_STREAM_MAX)
        return bad("the frame count");
    if (len - r.pos < bytes + 5)
        return Fail(why, whyCap, "the replay is cut short: %llu bytes of frames announced, %llu left in the file",
                    bytes, (unsigned long long)(len - r.pos));
    if (memcmp(data + r.pos + bytes, "\nend\n", 5) != 0 || r.pos + bytes + 5 != len)
        return Fail(why, whyCap, "the replay is damaged: its frames do not end where announced");
    ReplayStreamInit(&out->stream, (unsigned char*)(data + r.pos), (size_t)bytes);
    out->stream.len = (size_t)bytes;
    ReplayFrame f;
    int count = 0;
    // One pass per frame; the stream's bytes bound it (a byte repeats at most 128 frames).
    while (count <= frames && ReplayStreamNext(&out->stream, &f)) count++;
    if (out->stream.pos != out->stream.len || out->stream.repeatLeft != 0 || count != frames)
        return Fail(why, whyCap, "the replay's frames are damaged (frame %d of %d)", count, frames);
    out->stream.frames = frames;
    ReplayStreamRewind(&out->stream);
    return true;
}

// Reads and parses a file; its bytes go into buf (cap bytes).
bool ReplayRead(const char* path, char* buf, size_t cap, ReplayFile* out, char* why, size_t whyCap) {
    SaveBytes b = {nullptr, 0};
    char readWhy[160] = "";
    SaveReadResult rr = SaveFileReadAll(path, &b, readWhy, sizeof readWhy);
    if (rr == SAVE_READ_MISSING) return Fail(why, whyCap, "no replay file at %s", path);
    if (rr != SAVE_READ_OK) return Fail(why, whyCap, "cannot read %s: %s", path, readWhy);
    if (b.len > cap) {
        SaveBytesFree(&b);
        return Fail(why, whyCap, "%s is too large for a replay (%llu bytes)", path, (unsigned long long)b.len);
    }
    size_t len = b.len;
    if (len) memcpy(buf, b.data, len);
    SaveBytesFree(&b);
    return ReplayParse(buf, len, out, why, whyCap);
}

// ---- The folder ------------------------------------------------------------------------

// Path of the best run of a challenge.
void ReplayChallengePath(int challenge, char* out, size_t cap) {
    snprintf(out, cap, "%s/challenge_%02d.ufr", REPLAY_DIR, challenge);
}

// Path of the record run of a seed.
void ReplaySeedPath(unsigned seed, char* out, size_t cap) { snprintf(out, cap, "%s/seed_%u.ufr", REPLAY_DIR, seed); }

// Path of the run numbered serial among the last runs.
void ReplayRunPath(long serial, char* out, size_t cap) { snprintf(out, cap, "%s/run_%08ld.ufr", REPLAY_DIR, serial); }

// True when a replay file is there.
bool ReplayExists(const char* path) {
    FILE* f = SaveFileOpenRead(path);
    if (!f) return false;
    fclose(f);
    return true;
}

// ---- Watching ------------------------------------------------------------------------

// A page asks to watch the replay at path.
void ReplayRequestWatch(const char* path) { snprintf(watchRequest, sizeof watchRequest, "%s", path ? path : ""); }

// The path asked for, or null; taking it clears the request.
const char* ReplayTakeWatchRequest() {
    static char taken[256];
    if (!watchRequest[0]) return nullptr;
    memcpy(taken, watchRequest, sizeof taken);
    watchRequest[0] = '\0';
    return taken;
}

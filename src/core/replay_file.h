// Replay files: the header of a run (what it was, everything stored that
// changes play at its start, the gameplay source's seed), the frames (dt and
// the actions of play after key bindings, packed so unchanged frames cost
// almost nothing) and the result. Written whole through the atomic save
// helper; read by a parser that takes any bytes and says what is wrong.
#pragma once

#include <stddef.h>

constexpr int REPLAY_FORMAT_VERSION = 1;
constexpr int REPLAY_UPGRADES = 6;
constexpr int REPLAY_KEY_KINDS = 15;
constexpr size_t REPLAY_STREAM_MAX = 1u << 20;  // bytes of packed frames (many hours of play)
constexpr int REPLAY_CAUSE_MAX = 16;
constexpr int REPLAY_WHY_MAX = 160;

// The bits of one frame's actions (after key bindings).
enum ReplayBits {
    RB_MOVE_UP = 1 << 0,  // .. RB_MOVE_UP << 3: MOVE UP, DOWN, LEFT, RIGHT held
    RB_USE_1 = 1 << 4,    // .. RB_USE_1 << 4: USE ITEM 1..5 pressed
    RB_USE_SELECTED = 1 << 9,
    RB_PAUSE = 1 << 10,       // PAUSE pressed (or the pause button clicked)
    RB_NEXT_ROUND = 1 << 11,  // NEXT ROUND pressed
    RB_PAUSED = 1 << 12,      // the run stood paused this frame (only the clock moved)
    RB_SKIPPED = 1 << 13,     // a developer panel took the frame: play did not move
    RB_SELECT_SHIFT = 16,     // bits 16..19: the selected inventory slot + 1 (0 none)
    RB_FORCED_SHIFT = 20,     // bits 20..23: a floor built this frame had a forced kind + 1 (soak, developer)
};
constexpr unsigned RB_SELECT_MASK = 0xFu << RB_SELECT_SHIFT;
constexpr unsigned RB_FORCED_MASK = 0xFu << RB_FORCED_SHIFT;
constexpr unsigned RB_ALL = 0x3FFFu | RB_SELECT_MASK | RB_FORCED_MASK;

// Everything a run starts from.
struct ReplayHeader {
    int version;              // REPLAY_FORMAT_VERSION when written
    char game[24];            // the game's version that played it
    int kind;                 // RunKind
    unsigned seed;            // the run seed (floor source)
    int seedSource;           // where a seeded run's seed came from
    int challenge;            // challenge index (challenge runs)
    int stage;                // the challenge's level at the start, 1 otherwise
    unsigned playSeed;        // the gameplay source's seed
    double clockStart;        // the game clock at the run's start (lock openings read it)
    int upgrades[REPLAY_UPGRADES];  // Speed, Shield, Ghost Walk, Gold Touch, Sword, Bomb levels
    int perkSlots, perkMagnet, perkShield2;
    unsigned artifactsOwned;  // bit a: artifact a owned
    unsigned locksDiscovered; // bit d: lock design d seen
    int keys[REPLAY_KEY_KINDS];  // universal keys held at the start
    int artifactSerial;       // artifact rooms generated before this run
    int secretChance, portalChance;  // room chances, percent
    int enemiesOn;            // the ENEMIES setting
    int mouseSelect;          // mouse selection of inventory slots on
    int firstForced;          // the first floor's forced kind + 1 (soak, developer), 0 none
};

// How a run ended.
struct ReplayResult {
    int roundsCleared;
    int coins;
    int timeMs;               // play time, pauses left out
    char cause[REPLAY_CAUSE_MAX];  // "enemy", "trap", "lava", "boss", "trapdoor", "death", "clear", "left"
    unsigned long long worldHash;  // hash of the world at the end
};

// One frame of play.
struct ReplayFrame {
    float dt;
    unsigned bits;  // ReplayBits
};

// Packed frames and a cursor for reading them back.
struct ReplayStream {
    unsigned char* data;  // caller's buffer
    size_t cap, len;
    int frames;
    // writer and reader state
    float lastDt;
    unsigned lastBits;
    int repeatLeft;  // reader: frames still to repeat
    size_t pos;      // reader: next byte
    int read;        // reader: frames given so far
};

// ---- Frames ------------------------------------------------------------------------
// Starts an empty stream in the caller's buffer.
void ReplayStreamInit(ReplayStream* s, unsigned char* buf, size_t cap);
// Appends one frame; false (nothing added) when the buffer is full.
bool ReplayStreamAppend(ReplayStream* s, ReplayFrame f);
// Starts reading frames from the beginning.
void ReplayStreamRewind(ReplayStream* s);
// The next frame; false at the end or at a damaged byte.
bool ReplayStreamNext(ReplayStream* s, ReplayFrame* out);
// The game's dt in whole tenths of a millisecond, as the frame loop makes it.
float ReplayQuantizeDt(float dt);

// ---- Files ---------------------------------------------------------------------------
// A whole replay: header, frames (the stream's buffer is the caller's) and result.
struct ReplayFile {
    ReplayHeader header;
    ReplayStream stream;
    ReplayResult result;
};

// Writes the replay through the atomic save helper; false when it could not.
bool ReplayWrite(const char* path, const ReplayFile* r);
// Writes the replay's bytes into buf; the length, or 0 when they do not fit.
size_t ReplayFormat(const ReplayFile* r, char* buf, size_t cap);
// Parses a replay's bytes; the frames point into data (keep it alive). False
// with why set to a clear reason for a damaged, truncated or future file.
bool ReplayParse(const char* data, size_t len, ReplayFile* out, char* why, size_t whyCap);
// Reads and parses a file; its bytes go into buf (cap bytes). False with why set.
bool ReplayRead(const char* path, char* buf, size_t cap, ReplayFile* out, char* why, size_t whyCap);
// Largest replay file read.
constexpr size_t REPLAY_FILE_MAX = REPLAY_STREAM_MAX + 4096;

// ---- The folder ------------------------------------------------------------------------
extern const char* const REPLAY_DIR;  // "Debug/saves/replays"
constexpr int REPLAY_LAST_KEPT = 20;  // the newest runs kept besides the records
// Path of the best run of a challenge.
void ReplayChallengePath(int challenge, char* out, size_t cap);
// Path of the record run of a seed.
void ReplaySeedPath(unsigned seed, char* out, size_t cap);
// Path of the run numbered serial among the last runs.
void ReplayRunPath(long serial, char* out, size_t cap);
// True when a replay file is there.
bool ReplayExists(const char* path);

// ---- Watching ------------------------------------------------------------------------
// A page asks to watch the replay at path (the frame loop takes it over).
void ReplayRequestWatch(const char* path);
// The path asked for, or null; taking it clears the request.
const char* ReplayTakeWatchRequest();
// The file of the run that ended last in this session ("" none).
extern char replayLastRunPath[256];
// True while a replay is being watched (pages and overlays hide what a replay must not touch).
extern bool replayWatching;

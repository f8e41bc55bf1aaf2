// The real executable in a tree of its own under /tmp, for end-to-end tests:
// bin/<exe> (a copy: the game finds its folder through its executable's real
// path) and a link to the build's assets. The game moves to the tree's root,
// so its saves and log stay there and never touch the player's save folder.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "support/temp_dir.h"

class GameTree {
public:
    explicit GameTree(const char* builtExe) {
        namespace fs = std::filesystem;
        fs::path src = builtExe;
        std::error_code ec;
        fs::create_directories(dir_.path() + "/bin", ec);
        exe_ = fs::path(dir_.path()) / "bin" / src.filename();
        fs::copy_file(src, exe_, fs::copy_options::overwrite_existing, ec);
        fs::path assets = src.parent_path().parent_path() / "assets";
        if (fs::is_directory(assets)) fs::create_directory_symlink(assets, fs::path(dir_.path()) / "assets", ec);
    }
    std::filesystem::path Root() const { return dir_.path(); }
    std::filesystem::path Exe() const { return exe_; }
    std::filesystem::path Log() const { return exe_.parent_path() / "saves" / "umbrafell_console.log"; }
    // The save folder of the copy in this temporary tree (never the player's).
    std::filesystem::path Saves() const { return Root() / "Debug" / "saves"; }

private:
    TempDir dir_;
    std::filesystem::path exe_;
};

// Whole content of a file ("" when missing).
inline std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Waits until the file contains the text; false after the timeout.
inline bool WaitForText(const std::filesystem::path& p, const std::string& text, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (ReadText(p).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// Waits for a child to exit: its exit code, 128 + signal, or -1 after the
// timeout (the child is then killed).
inline int WaitExit(pid_t pid, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

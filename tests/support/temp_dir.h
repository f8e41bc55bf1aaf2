// A fresh folder under /tmp (Windows: the user's temporary folder) for tests
// that write files; removed afterwards. Enter() makes it the working directory
// until the folder object goes away.
#pragma once

#include <stdlib.h>
#include <unistd.h>
#ifdef _WIN32
#include <direct.h>
#include <io.h>
#endif

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Makes a new folder from a template ending in XXXXXX (under /tmp; on Windows
// under the temporary folder) and returns its path, "" on failure.
inline std::string MakeTempFolder(const char* stem) {
#ifdef _WIN32
    std::error_code ec;
    std::string base = std::filesystem::temp_directory_path(ec).string();
    if (ec || base.empty()) return "";
    if (base.back() != '\\' && base.back() != '/') base += '\\';
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = base + stem + "_XXXXXX";
        if (_mktemp_s(name.data(), name.size() + 1) != 0) return "";
        if (_mkdir(name.c_str()) == 0) return name;
    }
    return "";
#else
    std::string name = std::string("/tmp/") + stem + "_XXXXXX";
    return mkdtemp(name.data()) ? name : "";
#endif
}

class TempDir {
public:
    TempDir() : path_(MakeTempFolder("umbrafell_test")) {}
    ~TempDir() {
        if (!oldCwd_.empty()) (void)chdir(oldCwd_.c_str());
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    bool ok() const { return !path_.empty(); }
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

    // Makes the folder the working directory (the old one comes back on destruction).
    bool Enter() {
        if (path_.empty()) return false;
        char cwd[4096];
        if (!getcwd(cwd, sizeof cwd)) return false;
        oldCwd_ = cwd;
        return chdir(path_.c_str()) == 0;
    }
    // Enters the folder as the root of a game tree: with the game's save
    // folder (Debug/saves) inside, as the game makes it on its first start.
    bool EnterGameTree() {
        if (!Enter()) return false;
        std::error_code ec;
        std::filesystem::create_directories("Debug/saves", ec);
        return !ec;
    }

private:
    std::string path_;
    std::string oldCwd_;
};

// Whole content of a file, empty when it cannot be read.
inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// True when a file or folder exists at path.
inline bool PathExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

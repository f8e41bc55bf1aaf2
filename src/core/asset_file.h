// Asset files (pictures, sounds, music, design-library files) are looked at
// through this one gate before the graphics library opens them: only a
// regular file that opens for reading counts, and looking never blocks. A
// FIFO, a folder or a device in an asset's place counts as missing.
#pragma once

// True when path is a regular file that can be read (opened without blocking,
// then closed). Something else at the path is logged as a warning.
bool AssetFileUsable(const char* path);

// The few operating-system services the game needs, behind one small layer.
#pragma once

// Id of this process.
unsigned long PlatformProcessId();
// Creates a folder (one level); true when it exists afterwards.
bool PlatformMakeDir(const char* path);

// Where the read-only assets are: the working directory (the game folder) as
// a rule, or the folder an installed game keeps them in.
#pragma once

// Sets the folder that holds assets/ (ending in a separator); null or empty:
// the working directory.
void SetAssetFolder(const char* dir);
// The folder set by SetAssetFolder, empty for the working directory.
const char* AssetFolder();
// The path to open for an asset path such as "assets/sfx/bomb": the path
// itself, or the asset folder in front of it. The last eight results stay valid.
const char* AssetFile(const char* path);

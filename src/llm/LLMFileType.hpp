#pragma once

// The kind of a scanned directory entry: 0 a file, 1 a directory. The values
// are defined with the scanned entries; the model clients only pass the value
// on and read its number, so an opaque declaration is all they need.
enum class FileType;

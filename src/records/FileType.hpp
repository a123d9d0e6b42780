#pragma once

// The kind of a listed or analysed entry. A file bundle (an application or
// package folder) counts as a file.
enum class FileType : int {
    File = 0,
    Directory = 1,
};

#pragma once

#include <string>
#include <vector>

// The process arguments as UTF-8 strings (on Linux they arrive as bytes and
// are copied unchanged) with a null-terminated pointer array into them. Lives
// for the whole of main; every later step reads the arguments through it.
class Utf8ProcessArguments {
public:
    Utf8ProcessArguments(int argc, char** argv);
    Utf8ProcessArguments(const Utf8ProcessArguments&) = delete;
    Utf8ProcessArguments& operator=(const Utf8ProcessArguments&) = delete;

    int count() const { return static_cast<int>(arguments_.size()); }
    char** data() { return pointers_.data(); }

private:
    std::vector<std::string> arguments_;
    std::vector<char*> pointers_;
};

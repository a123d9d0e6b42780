/*
 * The argument copies are complete before pointers into them are taken, because a growing vector
 * could move them.
 */
#include "app/Utf8ProcessArguments.hpp"

Utf8ProcessArguments::Utf8ProcessArguments(int argc, char** argv)
{
    for (int i = 0; i < argc; ++i) {
        arguments_.emplace_back(argv[i] != nullptr ? argv[i] : "");
    }
    for (auto& argument : arguments_) {
        pointers_.push_back(argument.data());
    }
    pointers_.push_back(nullptr);
}

#pragma once

// Sets a flag for a scope and gives back its earlier value on every way out:
// the guard flags that keep a dialog's own table changes from reaching its
// item-changed handler.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = previous_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
    bool previous_;
};

#pragma once

#include <QDialog>

#include <functional>

class WhitelistStore;

// The editor of the category whitelists. Not built yet: an empty window
// over the store.
class WhitelistManagerDialog : public QDialog {
public:
    WhitelistManagerDialog(WhitelistStore& store, QWidget* parent = nullptr);

    // Called after each saved change; empty by default.
    std::function<void()> on_changed;

private:
    WhitelistStore& store_;
};

#pragma once

#include <QDialog>

#include <memory>

class IStorageProvider;
class ReviewHistoryStore;

// The review history window. Until its browsing and undo land it is a
// stand-in that accepts as soon as it runs, so the window's opener and its
// checks can be used already.
class ReviewHistoryDialog : public QDialog {
public:
    ReviewHistoryDialog(ReviewHistoryStore& history, std::shared_ptr<IStorageProvider> provider,
                        QWidget* parent = nullptr);

private:
    ReviewHistoryStore& history_;
    std::shared_ptr<IStorageProvider> provider_;
};

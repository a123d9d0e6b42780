#pragma once

#include <QHeaderView>
#include <QPointer>
#include <QTableView>

// Keeps a table's header from sorting it for a scope: a batch that walks
// the rows by position must find each row where it left it. The header
// takes clicks again on every way out.
class TableSortingPause {
public:
    explicit TableSortingPause(QTableView* view) : view_(view)
    {
        if (view_ == nullptr) return;
        clickable_ = view_->horizontalHeader()->sectionsClickable();
        view_->horizontalHeader()->setSectionsClickable(false);
    }
    ~TableSortingPause()
    {
        if (view_ != nullptr) view_->horizontalHeader()->setSectionsClickable(clickable_);
    }
    TableSortingPause(const TableSortingPause&) = delete;
    TableSortingPause& operator=(const TableSortingPause&) = delete;

private:
    QPointer<QTableView> view_;
    bool clickable_ = true;
};

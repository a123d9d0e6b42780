#pragma once

#include "store/CacheMaintenanceTarget.hpp"

#include <QDialog>
#include <QString>

#include <map>

class CacheMaintenanceService;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// The modal "Clear cache" window: one panel per clearable cache with its
// location, the space clearing would reclaim and a Clear button. Opened
// while an analysis runs it still shows sizes but clears nothing.
class CacheMaintenanceDialog : public QDialog {
public:
    struct TargetWidgets {
        QLabel* title_label = nullptr;
        QLabel* description_label = nullptr;
        QLabel* path_value_label = nullptr;
        QLabel* size_value_label = nullptr;
        QPushButton* clear_button = nullptr;
    };

    // The service must outlive the dialog.
    CacheMaintenanceDialog(CacheMaintenanceService& service, bool analysis_running, QWidget* parent = nullptr);
    ~CacheMaintenanceDialog() override;

    QString target_title(CacheMaintenanceTarget target) const;
    QString target_description(CacheMaintenanceTarget target) const;

private:
    void add_target_section(CacheMaintenanceTarget target);
    void refresh_target(CacheMaintenanceTarget target);
    void clear_target(CacheMaintenanceTarget target);

    CacheMaintenanceService& service_;
    const bool analysis_running_;
    QLabel* busy_label_ = nullptr;
    QWidget* content_widget_ = nullptr;
    QScrollArea* scroll_area_ = nullptr;
    QVBoxLayout* content_layout_ = nullptr;
    std::map<CacheMaintenanceTarget, TargetWidgets> target_widgets_;
};

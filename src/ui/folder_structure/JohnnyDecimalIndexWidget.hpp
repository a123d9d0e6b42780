#pragma once

#include "folder_structures/JohnnyDecimalArchiveIndex.hpp"
#include "folder_structures/JohnnyDecimalItemAnalysis.hpp"

#include <QCoreApplication>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <map>
#include <string>

class QLabel;
class QLineEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// A Johnny.Decimal archive index as a searchable tree (areas, categories,
// item folders and the folders that do not fit, each with the status of the
// item analysis), with opening the selected folder and a Markdown export.
class JohnnyDecimalIndexWidget : public QWidget {
    // Without a meta-object of its own, tr() would look its texts up in
    // QWidget's context.
    Q_DECLARE_TR_FUNCTIONS(JohnnyDecimalIndexWidget)

public:
    // True when the folder was opened. Empty: the desktop's default opener.
    using OpenUrl = std::function<bool(const QUrl&)>;
    // The file to export to; empty when the user cancelled.
    using SaveChooser = std::function<QString(QWidget* parent)>;

    explicit JohnnyDecimalIndexWidget(QWidget* parent = nullptr, OpenUrl open_url = {});
    ~JohnnyDecimalIndexWidget() override;

    void set_index(JohnnyDecimalArchiveIndex::Index index);
    // Replaces the save-file dialog (tests choose the file themselves).
    void set_save_chooser(SaveChooser chooser);

    void filter();
    void update_actions();
    void open_selected();
    void export_index();

private:
    void populate();
    void add_item(QTreeWidgetItem* parent, const JohnnyDecimalArchiveIndex::Item& item);
    QTreeWidgetItem* add_row(QTreeWidgetItem* parent, const std::string& id, const std::string& label,
                             const std::string& path, const QString& status);
    bool filter_row(QTreeWidgetItem* row, const QString& needle);

    JohnnyDecimalArchiveIndex::Index index_;
    std::map<std::string, JohnnyDecimalItemAnalysis::Item> analysis_;
    OpenUrl open_url_;
    SaveChooser save_chooser_;
    QLineEdit* search_edit_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QLabel* summary_label_ = nullptr;
    QLabel* message_label_ = nullptr;
    QToolButton* open_button_ = nullptr;
    QToolButton* export_button_ = nullptr;
};

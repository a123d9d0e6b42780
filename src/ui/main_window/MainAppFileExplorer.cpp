// The File Explorer dock: a tree of the whole file system in which the user
// picks the folder to analyse, and the switch of the results area between
// the folder's contents (while the dock is shown) and the categorized
// results (while it is hidden).
#include "ui/main_window/MainApp.hpp"

#include "config/Settings.hpp"
#include "ui/main_window/FolderViewModel.hpp"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeView>

#include <vector>

void MainApp::setup_file_explorer()
{
    create_file_explorer_dock();
    setup_file_system_model();
    setup_file_explorer_view();
    connect_file_explorer_signals();
    apply_file_explorer_preferences();
}

void MainApp::create_file_explorer_dock()
{
    auto* dock = new QDockWidget(QCoreApplication::translate("MainApp", "File Explorer"), this);
    dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    addDockWidget(Qt::LeftDockWidgetArea, dock);
    file_explorer_dock = dock;
}

void MainApp::setup_file_system_model()
{
    if (!file_explorer_dock) return;
    auto* model = new FolderViewModel(file_explorer_dock);
    model->setRootPath(QDir::rootPath());
    model->setFilter(QDir::AllEntries | QDir::AllDirs | QDir::NoDotAndDotDot);
    file_explorer_model = model;
}

void MainApp::setup_file_explorer_view()
{
    if (!file_explorer_dock || !file_explorer_model) return;
    auto* view = new FolderTreeView(file_explorer_dock);
    view->setObjectName(QStringLiteral("tsryFileExplorerView"));
    view->setModel(file_explorer_model);
    view->setRootIndex(file_explorer_model->index(file_explorer_model->rootPath()));
    file_explorer_view = view;
    if (file_explorer_model->index(QDir::homePath()).isValid()) focus_file_explorer_on_path(QDir::homePath());
    view->setHeaderHidden(false);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row is one line of text beside an icon: the tree need not measure
    // each one to lay out a folder of many thousands.
    view->setUniformRowHeights(true);
    view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->header()->setResizeContentsPrecision(FolderViewModel::kColumnFitRows);
    // The name is the only column shown: stretched to the dock as the last
    // one it would be cut at the dock's edge; fitted to the names it scrolls.
    view->header()->setStretchLastSection(false);
    for (int column = 1; column <= 3; ++column) view->hideColumn(column);
    view->setExpandsOnDoubleClick(true);
    file_explorer_dock->setWidget(view);
}

void MainApp::connect_file_explorer_signals()
{
    if (!file_explorer_view || file_explorer_view->selectionModel() == nullptr) return;
    // As in the folder-contents view, only the user's own choice counts.
    file_explorer_view->set_choice_handler([this](const QModelIndex& current) {
        if (syncing_file_explorer || !file_explorer_model || !current.isValid()) return;
        if (!file_explorer_model->isDir(current)) return;
        const QString path = file_explorer_model->filePath(current);
        if (folder_path_edit && folder_path_edit->text() == path) {
            update_folder_contents(path);
        } else {
            on_directory_selected(path, true);
        }
    });
    if (file_explorer_dock) {
        connect(file_explorer_dock, &QDockWidget::visibilityChanged, this, [this](bool) { update_results_view_mode(); });
    }
    // The user scrolled the tree: what they look at stays where they put it.
    connect(file_explorer_view->verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this](int) { file_explorer_focus_path.clear(); });
    connect_file_explorer_model_signals();
}

void MainApp::connect_file_explorer_model_signals()
{
    if (!file_explorer_model) return;
    // Rows read into the folders above the chosen one move it down, and so
    // does putting them in order: it is brought back into view once the
    // event loop has handled what came in, not once per folder read or per
    // sort. Scrolling lays the tree out, which after a large folder is a
    // turn's work of its own.
    const auto keep_in_view = [this] {
        if (file_explorer_focus_path.isEmpty() || file_explorer_scroll_due) return;
        file_explorer_scroll_due = true;
        QTimer::singleShot(0, this, [this] {
            file_explorer_scroll_due = false;
            if (file_explorer_focus_path.isEmpty() || !file_explorer_model || !file_explorer_view) return;
            const QModelIndex focused = file_explorer_model->index(file_explorer_focus_path);
            if (!focused.isValid() || file_explorer_view->currentIndex() != focused) {
                file_explorer_focus_path.clear(); // the user has moved on
                return;
            }
            file_explorer_view->scrollTo(focused, QAbstractItemView::PositionAtCenter);
        });
    };
    file_explorer_model->on_directory_loaded(this, [this, keep_in_view](const QString& loaded) {
        const QString prefix = loaded.endsWith(QLatin1Char('/')) ? loaded : loaded + QLatin1Char('/');
        if (loaded == file_explorer_focus_path || file_explorer_focus_path.startsWith(prefix)) keep_in_view();
    });
    connect(file_explorer_model, &QAbstractItemModel::layoutChanged, this, keep_in_view);
}

void MainApp::apply_file_explorer_preferences()
{
    if (!file_explorer_dock) return;
    const bool show = settings.get_show_file_explorer();
    if (file_explorer_action != nullptr) file_explorer_action->setChecked(show);
    file_explorer_dock->setVisible(show);
    update_results_view_mode();
}

void MainApp::focus_file_explorer_on_path(const QString& path)
{
    if (!file_explorer_model || !file_explorer_view || path.isEmpty()) return;
    const QModelIndex index = file_explorer_model->index(path);
    if (!index.isValid()) return;

    const bool was_syncing = syncing_file_explorer;
    syncing_file_explorer = true;
    std::vector<QModelIndex> ancestors;
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent()) ancestors.push_back(parent);
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) file_explorer_view->expand(*it);
    file_explorer_view->setCurrentIndex(index);
    file_explorer_view->expand(index);
    file_explorer_view->scrollTo(index, QAbstractItemView::PositionAtCenter);
    file_explorer_focus_path = file_explorer_model->filePath(index);
    syncing_file_explorer = was_syncing;
}

void MainApp::update_results_view_mode()
{
    if (!results_stack) {
        update_folder_structure_plugin_status(folder_path_edit ? folder_path_edit->text() : QString());
        return;
    }
    const bool explorer_visible = file_explorer_dock && file_explorer_dock->isVisible();
    const int page = explorer_visible ? folder_contents_page : categorized_results_page;
    if (page >= 0 && page < results_stack->count()) results_stack->setCurrentIndex(page);
    if (explorer_visible && folder_path_edit) {
        update_folder_contents(folder_path_edit->text());
    } else {
        update_folder_structure_plugin_status(folder_path_edit ? folder_path_edit->text() : QString());
    }
}

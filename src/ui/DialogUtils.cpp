#include "ui/DialogUtils.hpp"

#include <QCoreApplication>
#include <QMessageBox>

namespace DialogUtils {

void show_error_dialog(QWidget* parent, const std::string& message)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Critical);
    box.setWindowTitle(QCoreApplication::translate("QObject", "Error"));
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(message));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

} // namespace DialogUtils

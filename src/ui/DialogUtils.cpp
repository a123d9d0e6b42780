/*
 * Offers a blocking error box and a helper that turns menu texts into window titles.
 */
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

QString window_title(const QString& menu_text)
{
    // Blanks are trimmed before the ellipsis test and again after the cut: " Options ... " becomes
    // "Options ...", then "Options ", then "Options".
    QString title = menu_text.trimmed();
    if (title.endsWith(QChar(0x2026))) {
        title.chop(1);
    } else if (title.endsWith(QLatin1String("..."))) {
        title.chop(3);
    }
    return title.trimmed();
}

} // namespace DialogUtils

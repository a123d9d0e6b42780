#pragma once

#include <QString>

class QWidget;

// The question before a plugin is uninstalled, shared by both plugin tabs:
// modal to `parent`, Yes and No with No the default (an uninstall takes the
// plugin's files away at once), the name shown as plain text. True on Yes.
bool confirm_plugin_uninstall(QWidget* parent, const QString& plugin_name);

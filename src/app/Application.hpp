#pragma once

#include "app/ParsedArguments.hpp"
#include "config/Logger.hpp"

#include <string>

class MainApp;
class QString;
class QWidget;

// The whole start-up: arguments, predecessor wait, options, loggers, TLS,
// then run_application; returns the process exit code.
int tessary_main(int argc, char** argv);

// Embedded defaults, locale and message catalogue, then exactly one mode:
// self-test, visual GPU probe, headless, or the windowed application.
// Exceptions pass to the caller.
int run_application(const ParsedArguments& arguments);

// True when the three loggers exist. On failure the reason, as printed
// ("Failed to initialize loggers: …"), goes to failure when given.
bool initialize_loggers(Logger::ConsoleOutput console, std::string* failure = nullptr);

// What a later start asked of the running window: brings a window forward
// and, for "show-cache-maintenance", "show-review-history" or
// "show-llm-selection", opens that dialog from the event loop. A null window
// (one already gone) is only brought forward.
void handle_window_activation(MainApp* window, const QString& message);

// The window to bring forward on activation: the active modal widget, else
// the active window, else the first visible top-level widget, else none.
QWidget* preferred_activation_target();

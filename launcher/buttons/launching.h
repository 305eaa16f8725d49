#pragma once
// Starting an application from its desktop button.

#include <span>
#include <string>

struct AppData;

// Starts the record's program through the shell, with the rest of its command line as the
// parameters, in its working directory, under the busy arrow. Files dropped on the button follow
// the stored parameters, each as one argument exactly as given. The desktop is told of the start
// under the button's title; a failed one is reported on standard error and in a desktop
// notification. A record whose command line or working directory was cut when it was loaded is
// never started.
void LaunchApplication(const AppData& app, std::span<const std::string> droppedFiles = {});

#pragma once

#include "platform/stage/app/Application.hpp"

#include <span>
#include <string>

namespace stage {

struct Product {
    std::string title;      ///< Of the window.
    std::string folderName; ///< Of the default data folder.
    std::string assetRoot;
};

/// Runs the application in a window until it ends, and returns the process's exit status. The calling thread
/// is the engine's. `arguments` is the command line without the program's name.
///
/// It takes over Ctrl-C and SIGTERM meanwhile, so a Java VM around it should be started with `-Xrs`.
int runOnDesktop(Application& application, const Product& product, std::span<const std::string> arguments);

} // namespace stage

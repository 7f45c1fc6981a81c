#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace stage {

/// A program on the `PATH`, then its arguments, which reach it as they are.
using Command = std::vector<std::string>;

/// Starts a program that may outlive the game. False if it cannot start, or fails within `patience`.
bool launch(Command command, std::chrono::milliseconds patience);

/// The beginning of what a program prints within `patience`. Empty if it fails.
std::string outputOf(Command command, std::chrono::milliseconds patience);

} // namespace stage

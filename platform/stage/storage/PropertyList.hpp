#pragma once

#include "platform/stage/base/Value.hpp"

namespace stage {

/// The dictionary in the XML property list of this name. A file that is missing or malformed is reported, and
/// gives an empty dictionary.
ValueMap readPropertyList(std::string_view name);

} // namespace stage

#pragma once

#include "platform/stage/base/Object.hpp"

#include <map>
#include <string>
#include <string_view>

namespace stage {

/// Objects kept by name.
template <class T>
using Catalog = std::map<std::string, Ref<T>, std::less<>>;

/// Null when nothing has that name.
template <class T>
T* findIn(const Catalog<T>& catalog, std::string_view name) {
    const auto found = catalog.find(name);
    return found == catalog.end() ? nullptr : found->second.get();
}

} // namespace stage

#pragma once

#include "platform/stage/layout/LayoutReader.hpp"

namespace dizazavaz {

/// The root of a layout file, once `setUp` has had it. A file that cannot be read is reported and gives null.
template <class T, class SetUp>
T* readLayout(std::string_view file, SetUp setUp) {
    T* root = stage::LayoutReader::current().read<T>(file);
    if (root != nullptr) {
        setUp(*root);
    }
    return root;
}

} // namespace dizazavaz

#pragma once

#include "platform/stage/layout/LayoutReader.hpp"

namespace dizazavaz {

/// The root of a layout file, once `setUp` has had it. A file that cannot be read is reported and gives null.
///
/// `prepare` has the root before it is read, for what its set-up will need of the file: a root that lacks it
/// is reported and left out as one that lacks a member.
template <class T, class SetUp>
T* readLayout(std::string_view file, std::function<void(T&)> prepare, SetUp setUp) {
    T* root = stage::LayoutReader::current().read<T>(file, std::move(prepare));
    if (root != nullptr) {
        setUp(*root);
    }
    return root;
}

template <class T, class SetUp>
T* readLayout(std::string_view file, SetUp setUp) {
    return readLayout<T>(file, {}, std::move(setUp));
}

} // namespace dizazavaz

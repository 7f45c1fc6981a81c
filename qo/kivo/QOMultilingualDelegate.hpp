#pragma once

#include "platform/stage/layout/Binding.hpp"
#include "qo/kivo/Delegate.hpp"

namespace qo {

/// A delegate that is part of a node, and takes its key from the layout file's custom property
/// "multilingual_key".
class MultilingualDelegate : public language::Delegate,
                             public stage::LoadListener,
                             public stage::MemberAssigner {
public:
    /// Reports a file that gave no key.
    void onNodeLoaded() override;

    bool assignMember(std::string_view, stage::Node&) override { return false; }
    bool assignCustomProperty(stage::Node& target, std::string_view name, const stage::Value& value) override;
};

} // namespace qo

#pragma once

#include "platform/stage/base/Current.hpp"
#include "platform/stage/base/Log.hpp"
#include "platform/stage/layout/NodeLoader.hpp"

#include <memory>
#include <set>

namespace stage {

/// Builds node trees from layout files (docs/layout-files.md), through loaders registered by class name.
///
/// Whatever is wrong in a file is reported as a bad asset and left out: a property, a node, or the whole
/// file. A file is reported missing or broken once, and a part that a node lacks once.
class LayoutReader : public Current<LayoutReader> {
public:
    /// Knows the stage's own classes.
    LayoutReader();
    ~LayoutReader();

    /// Replaces the loader of the same name, if there is one.
    void registerLoader(std::string className, NodeLoader* loader);
    NodeLoader* loader(std::string_view className) const;

    /// The file's root, or null. The name may leave out its ".ccbi".
    template <class T = Node>
    T* read(std::string_view file) {
        Node* root = readRoot(file);
        auto* typed = dynamic_cast<T*>(root);
        if (root != nullptr && typed == nullptr) {
            reportAsset(file, "the root is of another class");
        }
        return typed;
    }

private:
    class Reading;

    Node* readRoot(std::string_view file);
    const nlohmann::ordered_json& document(const std::string& file);

    std::map<std::string, Ref<NodeLoader>, std::less<>> loaders_;
    std::map<std::string, std::unique_ptr<nlohmann::ordered_json>> documents_;
    std::set<std::string> lacksReported_;
};

} // namespace stage

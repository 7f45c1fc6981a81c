#pragma once

#include "platform/stage/base/Current.hpp"
#include "platform/stage/base/Log.hpp"
#include "platform/stage/layout/NodeLoader.hpp"

#include <functional>
#include <memory>
#include <set>

namespace stage {

/// Builds node trees from layout files (docs/layout-files.md), through loaders registered by class name.
///
/// Whatever is wrong in a file is reported as a bad asset and left out: a property, a node, or the whole
/// file. A damaged file is reported once, by its first fault, however often it is read or included.
class LayoutReader : public Current<LayoutReader> {
public:
    /// Knows the stage's own classes.
    LayoutReader();
    ~LayoutReader();

    /// Replaces the loader of the same name, if there is one.
    void registerLoader(std::string className, NodeLoader* loader);
    NodeLoader* loader(std::string_view className) const;

    /// The file's root, or null. The name may leave out its ".ccbi". `prepare` has the root as soon as it is
    /// made, before its members, its children and the question of what it lacks, if it is a `T`.
    template <class T = Node>
    T* read(std::string_view file, std::function<void(T&)> prepare = {}) {
        Preparation untyped;
        if (prepare) {
            untyped = [&prepare](Node& root) {
                if (auto* typed = dynamic_cast<T*>(&root)) {
                    prepare(*typed);
                }
            };
        }
        Node* root = readRoot(file, untyped);
        auto* typed = dynamic_cast<T*>(root);
        if (root != nullptr && typed == nullptr) {
            reportAsset(file, "the root is of another class");
        }
        return typed;
    }

private:
    class Reading;
    using Preparation = std::function<void(Node&)>;

    Node* readRoot(std::string_view file, const Preparation& prepare);
    const nlohmann::ordered_json& document(const std::string& file);
    /// Only the first fault of each file.
    void report(const std::string& file, const std::string& problem);

    std::map<std::string, Ref<NodeLoader>, std::less<>> loaders_;
    std::map<std::string, std::unique_ptr<nlohmann::ordered_json>> documents_;
    std::set<std::string> damaged_;
};

} // namespace stage

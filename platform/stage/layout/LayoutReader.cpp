/*
 * Turns parsed layout files into node trees. A `Reading` follows a description through the files
 * it includes, merges them, makes the node through its class's loader, builds its children and
 * last asks it what it lacks. Parsed files and the names of damaged ones stay with the reader
 * between calls; owners, takers and the fault flag belong to one reading. Faults travel as
 * exceptions to the nearest `attempt`, so that a bad property or child costs no more than itself,
 * while `Reported` at the root ends the reading with null.
 */
#include "platform/stage/layout/LayoutReader.hpp"

#include "platform/stage/layout/Loaders.hpp"
#include "platform/stage/scene/Screen.hpp"
#include "platform/stage/storage/FileSystem.hpp"

#include <nlohmann/json.hpp>

#include <map>
#include <ranges>

namespace stage {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view Extension = ".ccbi";
constexpr int DeepestNesting = 64;

bool isProperty(std::string_view key) {
    return key != "class" && key != "file" && key != "member" && key != "custom" && key != "children";
}

// Null stands in for a missing key, and a loop over it runs zero times. The check comes first
// because a const `[]` must not be given an absent key.
const Json& entry(const Json& description, const char* key) {
    static const Json nothing;
    return description.contains(key) ? description[key] : nothing;
}

// 3 becomes an integer and 3.0 a double. Null, lists and objects fall through to the last line,
// where `get` throws and the caller reports the custom property.
Value toValue(const Json& json) {
    if (json.is_boolean()) {
        return json.get<bool>();
    }
    if (json.is_number()) {
        return json.is_number_integer() ? Value(json.get<std::int64_t>()) : Value(json.get<double>());
    }
    return json.get<std::string>();
}

/// A fault that has been reported where it was found.
struct Reported {};

} // namespace

/// One call of `read`. A node is described by a chain: what stands in its parent's list of children and, for
/// as long as that names another file, the root of that file.
///
/// A reading reports the first part that a node lacks, and not what others lack because of it.
class LayoutReader::Reading {
public:
    Reading(LayoutReader& reader, const Preparation& prepare) : reader_(reader), prepare_(prepare) {}

    struct Link {
        std::string file;
        // Points into a document cached by the reader, which therefore must not change during the
        // reading.
        const Json* description;
        bool isRoot;
    };

    Node* build(const Link& first, Node* parent) {
        Node* node = nullptr;
        attempt(first.file, "node", [&] {
            // `depth_` counts the ancestors being completed, so a tree has at most 64 levels. This
            // also stops a file that includes itself through one of its children, which `follow`
            // cannot see.
            if (depth_ == DeepestNesting) {
                throw std::invalid_argument("nested too deeply");
            }
            const std::vector<Link> chain = follow(first);
            node = create(chain, parent);
            ++depth_;
            complete(*node, chain);
            // Restored before the node is asked for its parts: for the root it is 0 again, and
            // there `attempt` lets `Reported` through.
            --depth_;
            if (auto* assigner = dynamic_cast<MemberAssigner*>(node)) {
                if (const std::string part = assigner->lackedPart(); !part.empty()) {
                    // With `node` emptied, `build` returns null and the dropped node gets no
                    // `onNodeLoaded`.
                    drop(*std::exchange(node, nullptr));
                    lacks(chain.front().file, part);
                }
                if (const std::string part = assigner->sparedPart(); !part.empty() && !faulty_) {
                    reader_.report(chain.front().file, "lacks " + part + ", and goes on without it");
                }
            }
        });
        // Outside the guard: what the node's own code throws is no fault of the file's.
        if (auto* listener = dynamic_cast<LoadListener*>(node)) {
            listener->onNodeLoaded();
        }
        return node;
    }

    /// Throws `Reported` for a file that is missing or is no node.
    Link rootOf(std::string file) {
        // "menu" and "menu.ccbi" thus share one cached document.
        if (!file.ends_with(Extension)) {
            file += Extension;
        }
        const Json* root = &reader_.document(file);
        if (!root->is_object()) {
            // Marks the reading only, so that `lacks` does not blame a node for what this file
            // failed to bring.
            faulty_ = true;
            throw Reported{};
        }
        return {std::move(file), root, true};
    }

private:
    /// Innermost first, so that each link's values can overrule those before it.
    std::vector<Link> follow(const Link& first) {
        // An entry with `"file": "button"` gives the chain [root of button, entry]. If that root
        // names a further file, the root of that one goes in front, until a link names none.
        std::vector<Link> chain{first};
        while (chain.front().description->contains("file")) {
            if (std::ssize(chain) == DeepestNesting) {
                throw std::invalid_argument("a file includes itself");
            }
            chain.insert(chain.begin(), rootOf(chain.front().description->at("file").get<std::string>()));
        }
        return chain;
    }

    // Later links overrule: if a root says opacity 200 and the entry that includes it says 100,
    // the node gets 100. A replaced key keeps its first place, and properties are set in that
    // order. `custom` is merged key by key; `children` are left to `complete`, because each child
    // needs the file and owner of its own link.
    static Json merged(const std::vector<Link>& chain) {
        Json all = Json::object();
        for (const Link& link : chain) {
            for (const auto& [key, value] : link.description->items()) {
                if (key == "custom") {
                    all[key].update(value);
                } else if (key != "children") {
                    all[key] = value;
                }
            }
        }
        return all;
    }

    /// The file of the link whose value of `key` stands, that is the last to give one.
    static const std::string& origin(const std::vector<Link>& chain, const std::string& key) {
        for (const Link& link : std::views::reverse(chain)) {
            if (link.description->contains(key)) {
                return link.file;
            }
        }
        return chain.back().file;
    }

    // The node is not yet among `owners_` here, so its own callbacks and member name are looked up
    // in the files around it, not in itself.
    Node* create(const std::vector<Link>& chain, Node* parent) {
        const std::string& file = chain.back().file;
        const Json description = merged(chain);
        const auto className = description.at("class").get<std::string>();
        const Ref<NodeLoader> loader = reader_.loader(className);
        Node* node = loader != nullptr ? loader->createNode() : nullptr;
        if (node == nullptr) {
            throw std::invalid_argument("cannot create a " + className);
        }
        if (parent != nullptr) {
            parent->addChild(node);
        } else if (prepare_) {
            prepare_(*node);
        }
        const Size container = parent != nullptr ? parent->contentSize() : visibleSize();
        for (const auto& [key, value] : description.items()) {
            // One guard for each property: a bad one is reported against the file that gave it,
            // and the rest are still set.
            attempt(origin(chain, key), format("%s.%s", className.c_str(), key.c_str()), [&] {
                if (isProperty(key) && !loader->setProperty(*node, key, {value, container, owners_})) {
                    throw std::invalid_argument("no such property");
                }
            });
        }
        if (description.contains("member")) {
            attempt(origin(chain, "member"), "member",
                    [&] { bind(description["member"].get<std::string>(), *node); });
        }
        if (auto* assigner = dynamic_cast<MemberAssigner*>(node)) {
            for (const auto& [key, value] : entry(description, "custom").items()) {
                attempt(file, key, [&] { assigner->assignCustomProperty(*node, key, toValue(value)); });
            }
        }
        return node;
    }

    // Children of the innermost file are added first. The node is an owner only while the children
    // of a file's root are built; those listed in an including entry belong to the file of that
    // entry.
    void complete(Node& node, const std::vector<Link>& chain) {
        for (const Link& link : chain) {
            if (link.isRoot) {
                owners_.push_back(&node);
            }
            for (const Json& child : entry(*link.description, "children")) {
                build({link.file, &child, false}, &node);
            }
            if (link.isRoot) {
                owners_.pop_back();
            }
        }
    }

    // The innermost owner is asked first, and a refusal passes the member outwards. If nobody
    // takes it, nothing is reported.
    void bind(const std::string& name, Node& member) {
        for (Node* owner : std::views::reverse(owners_)) {
            auto* assigner = dynamic_cast<MemberAssigner*>(owner);
            if (assigner != nullptr && assigner->assignMember(name, member)) {
                takers_[&member] = {assigner, name};
                return;
            }
        }
    }

    void drop(Node& node) {
        // Keeps the node alive through `dropMember` and the removal from its parent, which may
        // release it.
        const Ref<Node> dropped = &node;
        if (const auto taker = takers_.find(&node); taker != takers_.end()) {
            taker->second.first->dropMember(taker->second.second, node);
        }
        node.removeFromParent();
    }

    // A dropped child can leave its owner lacking a part, and the owner is then dropped in turn.
    // Only the first such loss is reported, since `faulty_` is set by then.
    void lacks(const std::string& file, const std::string& part) {
        if (!std::exchange(faulty_, true)) {
            reader_.report(file, "lacks " + part);
        }
        throw Reported{};
    }

    template <class Step>
    void attempt(const std::string& file, const std::string& what, Step step) {
        try {
            step();
        } catch (const Json::exception& error) {
            fault(file, what + ": " + error.what());
        } catch (const std::invalid_argument& error) {
            fault(file, what + ": " + error.what());
        } catch (const Reported&) {
            // Below the root, a node that is left out is no reason to stop its siblings. At depth
            // 0 there is nothing left to return, so `readRoot` has to hear of it.
            if (depth_ == 0) {
                throw;
            }
        }
    }

    void fault(const std::string& file, const std::string& problem) {
        faulty_ = true;
        reader_.report(file, problem);
    }

    LayoutReader& reader_;
    const Preparation& prepare_;
    std::vector<Node*> owners_;
    // Who took each member and under which name, so that `drop` can tell that owner.
    std::map<const Node*, std::pair<MemberAssigner*, std::string>> takers_;
    int depth_ = 0;
    bool faulty_ = false;
};

LayoutReader::LayoutReader() {
    registerLoader("Node", make<NodeLoader>());
    registerLoader("Layer", make<LayerLoader>());
    registerLoader("Sprite", make<SpriteLoader>());
    registerLoader("Label", make<LabelLoader>());
    registerLoader("NineSlice", make<NineSliceLoader>());
}

// Defined here because the header only forward-declares the JSON type that the `unique_ptr`s must
// delete.
LayoutReader::~LayoutReader() = default;

void LayoutReader::registerLoader(std::string className, NodeLoader* loader) {
    loaders_[std::move(className)] = loader;
}

NodeLoader* LayoutReader::loader(std::string_view className) const {
    const auto found = loaders_.find(className);
    return found != loaders_.end() ? found->second.get() : nullptr;
}

Node* LayoutReader::readRoot(std::string_view file, const Preparation& prepare) {
    try {
        Reading reading(*this, prepare);
        return reading.build(reading.rootOf(std::string(file)), nullptr);
    } catch (const Reported&) {
        return nullptr;
    }
}

const Json& LayoutReader::document(const std::string& file) {
    auto& parsed = documents_[file];
    // True on the first request alone. A file that cannot be read or parsed stays cached as null,
    // so it is not tried again, and `rootOf` refuses it each time.
    if (parsed == nullptr) {
        parsed = std::make_unique<Json>();
        if (const auto text = FileSystem::current().read(file)) {
            try {
                *parsed = Json::parse(*text, nullptr, true, /*ignore_comments=*/true);
                if (!parsed->is_object()) {
                    report(file, "not a node");
                }
            } catch (const Json::exception& error) {
                report(file, error.what());
            }
        }
    }
    return *parsed;
}

void LayoutReader::report(const std::string& file, const std::string& problem) {
    if (damaged_.insert(file).second) {
        reportAsset(file, problem);
    }
}

} // namespace stage

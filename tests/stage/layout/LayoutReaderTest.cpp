/*
 * Feeds small layout texts to a LayoutReader and checks the nodes that come out, the calls made on
 * each file's root and the entries logged. The fixture writes a text into a temporary folder, from
 * which the reader loads it by name. Owner nodes and the loader that makes them append to one
 * shared list, so that a test can compare the order of the calls as a sequence.
 */
#include "platform/stage/layout/LayoutReader.hpp"

#include "platform/stage/storage/FileSystem.hpp"
#include "tests/support/stage/GraphFixture.hpp"
#include "tests/support/stage/LogCapture.hpp"
#include "tests/support/stage/TempFolder.hpp"

namespace stage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Notes everything that the reader tells it. It takes the members whose names begin with its own.
struct Owner : Node, LoadListener, MemberAssigner, SelectorResolver {
    explicit Owner(std::vector<std::string>& notes) : events(notes) {}

    void onNodeLoaded() override { events.push_back(name() + " loaded"); }

    // Refusing a name that begins otherwise sends the reader on to the owner of the including
    // file: inner turns down outer.passed, and outer is offered it next.
    bool assignMember(std::string_view member, Node&) override {
        events.push_back(name() + " offered " + std::string(member));
        return member.starts_with(name());
    }

    bool assignCustomProperty(Node&, std::string_view key, const Value& value) override {
        events.push_back(std::string(key) + "=" + value.toText());
        return true;
    }

    // Only its own name resolves; the empty Selector says that nothing was found, which the loader
    // notes as unresolved.
    Selector resolveSelector(std::string_view selector) override {
        return selector == name() ? [](Object*) {} : Selector{};
    }

    std::vector<std::string>& events;
};

struct OwnerLoader : NodeLoader {
    explicit OwnerLoader(std::vector<std::string>& notes) : events(notes) {
        // Tests whether a selector was found without calling it.
        on("callback", [this](Node&, const Property& property) {
            events.emplace_back(property.selector() ? "resolved" : "unresolved");
        });
    }

    Node* createNode() override { return make<Owner>(events); }

    std::vector<std::string>& events;
};

struct LayoutReaderTest : support::GraphFixture {
    LayoutReaderTest() { reader.registerLoader("Owner", make<OwnerLoader>(events)); }

    // Each text gets a file name of its own, counted from file1, so that nothing the reader
    // remembers of one text can affect the next.
    Node* read(std::string_view text) {
        const std::string name = "file" + std::to_string(++files);
        assets.write(name + ".ccbi", text);
        return reader.read(name);
    }

    int files = 0;
    support::LogCapture log;
    // Must stay declared before fileSystem, which takes its path while being constructed.
    support::TempFolder assets;
    FileSystem fileSystem{assets.path()};
    LayoutReader reader;
};

// The root is measured against 480 x 320: half of 480 is 240, and 320 less 20 is 300. Its child is
// measured against the root in turn, so that 25% of 240 plus 1.5 gives 61.5. The comment within
// the text must be accepted without a log entry.
TEST_F(LayoutReaderTest, LengthsMayBeSharesOfTheParent) {
    const Node* root = read(R"({"class": "Node", "contentSize": ["50%", "100%-20"], "children": [
        // A comment.
        {"class": "Node", "tag": 3, "position": ["25%+1.5", 7], "color": "#e8c170", "opacity": 9}]})");

    EXPECT_EQ(root->contentSize(), (Size{240, 300}));
    EXPECT_EQ(root->child(3)->position(), (Vec2{61.5f, 7}));
    EXPECT_EQ(root->child(3)->color(), (Color{0xe8, 0xc1, 0x70}));
    EXPECT_EQ(root->child(3)->opacity(), 9);
    EXPECT_THAT(log.take(AssetTag), ElementsAre());
}

// What the including file says wins over the included root's own: the name becomes inner, and b is
// new while a stays 1. The callback and the member outer.nested go to outer, since they stand in
// its file, as does the child outer.added. Inner is told that it is loaded only after that added
// child is bound, and outer last.
TEST_F(LayoutReaderTest, MembersAreBoundToTheirOwnFilesRootBeforeItIsLoaded) {
    assets.write("inner.ccbi", R"({"class": "Owner", "name": "overruled", "custom": {"a": 1, "b": "old"},
        "children": [{"class": "Node", "member": "inner.kept"}, {"class": "Node", "member": "outer.passed"}]})");

    read(R"({"class": "Owner", "name": "outer", "children": [
        {"file": "inner.ccbi", "name": "inner", "member": "outer.nested", "custom": {"b": "new"},
         "callback": "outer", "children": [{"class": "Node", "member": "outer.added"}]}]})");

    EXPECT_THAT(events, ElementsAre("resolved", "outer offered outer.nested", "a=1", "b=new",
                                    "inner offered inner.kept", "inner offered outer.passed",
                                    "outer offered outer.passed", "outer offered outer.added", "inner loaded",
                                    "outer loaded"));
}

TEST_F(LayoutReaderTest, AFaultIsReportedAndCostsOnlyWhatItIsIn) {
    assets.write("loop.ccbi", R"({"file": "loop.ccbi"})");
    for (const std::string faulty :
         {R"({"class": "Unknown"})", R"({"file": "loop.ccbi"})", "7", R"({"class": "Node", "typo": 1})",
          R"({"class": "Node", "opacity": 256})", R"({"class": "Node", "position": ["50", 0]})",
          R"({"class": "Node", "color": "#12345g"})"}) {
        SCOPED_TRACE(faulty);
        // The fault comes first among the children, so that finding the sibling with tag 1 proves
        // that reading went on after it.
        const Node* root =
            read(R"({"class": "Node", "children": [)" + faulty + R"(, {"class": "Node", "tag": 1}]})");
        EXPECT_NE(root->child(1), nullptr);
        // Taking the entries in each round keeps one fault's report from being counted for the
        // next.
        EXPECT_THAT(log.take(AssetTag), ElementsAre(HasSubstr(".ccbi")));
    }
}

// Six uses of the cell, three in each of two readings, and its two unknown keys must together
// leave a single entry.
TEST_F(LayoutReaderTest, ADamagedFileIsReportedOnceHoweverOftenItIsIncludedOrRead) {
    assets.write("cell.ccbi", R"({"class": "Node", "typo": 1, "colour": 2})");
    assets.write("list.ccbi", R"({"class": "Node", "children": [{"file": "cell.ccbi", "tag": 1},
        {"file": "cell.ccbi", "tag": 2}, {"file": "cell.ccbi", "tag": 3}]})");
    for (int reading = 0; reading < 2; ++reading) {
        const Node* list = reader.read("list");
        ASSERT_NE(list, nullptr);
        EXPECT_NE(list->child(3), nullptr);
    }
    EXPECT_THAT(log.take(AssetTag), ElementsAre(HasSubstr("cell.ccbi: Node.typo")));
}

TEST_F(LayoutReaderTest, AFileThatIsMissingOrNoNodeGivesNothing) {
    // Read directly, not through the helper, so it uses up no number: the two texts below are
    // file1 and file2. The second is valid JSON, but no object.
    EXPECT_EQ(reader.read("absent"), nullptr);
    EXPECT_EQ(read("{ broken"), nullptr);
    EXPECT_EQ(read("[]"), nullptr);
    EXPECT_THAT(log.take(AssetTag), ElementsAre(HasSubstr("absent"), HasSubstr("file1"), HasSubstr("file2")));
}

} // namespace
} // namespace stage

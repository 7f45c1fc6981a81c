/*
 * Runs tables of bridge calls against the fake Java host and compares the messages sent, in order
 * and in full, with those expected.
 */
#include "tests/qo/bridges/BridgeTest.hpp"

#include <nlohmann/json.hpp>

namespace support {
namespace {

/// The request of an asynchronous call, with a number taken from the one that was `sent`.
std::string wrap(const Exchange& exchange, const std::string& sent) {
    const std::string head = R"({"callback_tag":")" + exchange.tag;
    // The number cannot be known beforehand, so it is copied from the real message. If the start
    // differs it stays empty and the comparison fails.
    const std::string number =
        sent.starts_with(head) ? std::to_string(std::stoi(sent.substr(head.size()))) : "";
    return head + number + R"(","message":)" + nlohmann::json(exchange.text).dump() + "}";
}

} // namespace

void BridgeTest::check(const std::vector<Case>& cases) {
    for (int row = 0; const auto& [operation, exchanges, result] : cases) {
        SCOPED_TRACE(testing::Message() << "row " << ++row);
        for (const Exchange& exchange : exchanges) {
            host.answer(exchange.tag, exchange.reply);
        }
        EXPECT_EQ(finish(operation()), result);

        const JavaHost::Messages sent = host.takeTraffic();
        JavaHost::Messages expected;
        for (const Exchange& exchange : exchanges) {
            // The size of expected is the index of the matching sent message. When too few were
            // sent, the plain text is used and nothing is read past the end.
            const bool wrapped = exchange.isAsync && expected.size() < sent.size();
            expected.push_back(
                {exchange.tag, wrapped ? wrap(exchange, sent[expected.size()].text) : exchange.text});
        }
        EXPECT_EQ(sent, expected);
    }
}

void BridgeTest::receive(const std::string& tag, const std::string& text) {
    host.send(tag, text);
    deliver();
}

} // namespace support

#pragma once

#include "qo/core/PluginManager.hpp"
#include "tests/support/qo/HostTest.hpp"

#include <functional>

namespace support {

/// A message that an operation must send, and what it is told in return.
struct Exchange {
    std::string tag;
    std::string text{};
    std::string reply{};
    bool isAsync = false;
};

inline Exchange call(std::string tag, std::string text = "", std::string reply = "") {
    return {std::move(tag), std::move(text), std::move(reply)};
}

inline Exchange async(std::string tag, std::string text = "", std::string reply = "") {
    return {std::move(tag), std::move(text), std::move(reply), true};
}

/// Any call, as a task that yields its result in words: a pointer is "some" or "null", and nothing is empty.
class Operation {
public:
    template <std::invocable Function>
    Operation(Function function) : start_([function] { return run(function); }) {}

    qo::core::Task<std::string> operator()() const { return start_(); }

private:
    template <class Function>
    static qo::core::Task<std::string> run(Function function) {
        if constexpr (std::is_void_v<decltype(function())>) {
            function();
            co_return "";
        } else if constexpr (std::is_same_v<decltype(function()), qo::core::Task<>>) {
            co_await function();
            co_return "";
        } else if constexpr (requires { function().await_resume(); }) {
            co_return describe(co_await function());
        } else {
            co_return describe(function());
        }
    }

    static std::string describe(const std::string& text) { return text; }

    template <class T>
    static std::string describe(const std::shared_ptr<T>& pointer) {
        return pointer ? "some" : "null";
    }

    template <class T>
    static std::string describe(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return std::to_string(static_cast<int>(value));
        } else {
            return testing::PrintToString(value);
        }
    }

    std::function<qo::core::Task<std::string>()> start_;
};

class BridgeTest : public HostTest {
protected:
    struct Case {
        Operation operation;
        std::vector<Exchange> exchanges;
        std::string result{};
    };

    /// Makes the plugin, and forgets the traffic of that.
    template <class I>
    std::shared_ptr<I> plugin() {
        auto made = qo::core::PluginManager::createPlugin<I>();
        host.takeTraffic();
        return made;
    }

    /// Runs the cases in order. Each must send exactly its messages, and yield its result.
    void check(const std::vector<Case>& cases);

    /// Sends an event and handles it.
    void receive(const std::string& tag, const std::string& text = "");

    LogCapture::Lines errors() { return log.take(stage::LogLevel::Error); }
};

} // namespace support

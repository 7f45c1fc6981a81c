#pragma once

#include <string>

namespace qo::notification {

class NotificationBuilder {
public:
    NotificationBuilder& setTicker(std::string ticker) {
        ticker_ = std::move(ticker);
        return *this;
    }

    /// Without one, the notification bears the application's name.
    NotificationBuilder& setTitle(std::string title) {
        title_ = std::move(title);
        return *this;
    }

    NotificationBuilder& setBody(std::string body) {
        body_ = std::move(body);
        return *this;
    }

    /// The delay and the interval are in the Java side's unit.
    NotificationBuilder& setDelay(int delay) {
        delay_ = delay;
        return *this;
    }

    NotificationBuilder& setInterval(int interval) {
        interval_ = interval;
        return *this;
    }

    /// What `IBridge::unschedule` knows the notification by.
    NotificationBuilder& setTag(int tag) {
        tag_ = tag;
        return *this;
    }

private:
    friend class Bridge;

    std::string ticker_;
    std::string title_;
    std::string body_;
    int delay_ = 0;
    int interval_ = 0;
    int tag_ = 0;
};

} // namespace qo::notification

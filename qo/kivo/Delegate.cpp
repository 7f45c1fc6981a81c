#include "qo/kivo/Delegate.hpp"

#include "platform/stage/base/Log.hpp"

namespace qo::language {
namespace {

int nextId = 0;

} // namespace

Delegate::Delegate() : id_(std::to_string(nextId++)) {}

Delegate::~Delegate() {
    if (switcher_ != nullptr) {
        switcher_->removeObserver(id_);
    }
}

void Delegate::setSwitcher(ISwitcher& switcher) {
    if (switcher_ != nullptr) {
        switcher_->removeObserver(id_);
    }
    switcher_ = &switcher;
    setLanguage(switcher.getCurrentLanguage());
    switcher.addObserver(id_, [this](const Language& language) { setLanguage(language); });
}

void Delegate::setLanguage(const Language& language) {
    language_ = language;
    updateText();
}

const Language& Delegate::getLanguage() const {
    static const Language nil("_nil_");
    return language_ ? *language_ : nil;
}

void Delegate::setKey(const std::string& key) {
    if (key_ && *key_ != key) {
        arguments_.reset();
    }
    key_ = key;
    if (stage::check(switcher_ != nullptr) &&
        switcher_->getFormatter(getLanguage(), key).getPlaceholderCount() == 0) {
        arguments_.emplace();
    }
    updateText();
}

void Delegate::setFormat(std::vector<std::string> arguments) {
    arguments_ = std::move(arguments);
    updateText();
}

void Delegate::setTextCallback(TextCallback callback) {
    sink_ = std::move(callback);
    updateText();
}

void Delegate::updateText() {
    if (switcher_ != nullptr && sink_ && language_ && key_ && arguments_) {
        sink_(switcher_->getFormatter(*language_, *key_).format(*arguments_));
    }
}

} // namespace qo::language

#pragma once

#include "qo/kivo/ISwitcher.hpp"

#include <optional>

namespace qo::language {

/// Binds one text on the screen to a key: whenever the key, its arguments or the language change, the sink
/// gets the new text, provided that all of them are known.
class Delegate {
public:
    using TextCallback = std::function<void(const std::string&)>;

    Delegate();
    Delegate(const Delegate&) = delete;
    Delegate& operator=(const Delegate&) = delete;
    virtual ~Delegate();

    /// The switcher must outlive this delegate.
    void setSwitcher(ISwitcher& switcher);

    void setLanguage(const Language& language);

    /// Has the code "_nil_" until a language is set.
    const Language& getLanguage() const;

    /// Requires a switcher. Arguments belong to their key, so another key drops them.
    void setKey(const std::string& key);

    void setFormat(std::vector<std::string> arguments);
    void setTextCallback(TextCallback callback);
    void updateText();

protected:
    bool hasKey() const { return key_.has_value(); }

private:
    std::optional<Language> language_;
    std::optional<std::string> key_;
    std::optional<std::vector<std::string>> arguments_;
    std::string id_;
    TextCallback sink_;
    ISwitcher* switcher_ = nullptr;
};

} // namespace qo::language

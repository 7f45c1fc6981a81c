#pragma once

#include "qo/core/IService.hpp"
#include "qo/kivo/ISwitcher.hpp"

/// The game's texts in the current language.
class ILanguageManager : public qo::core::IService, public virtual qo::language::ISwitcher {
public:
    /// The text as it is stored, with its placeholders unfilled.
    virtual std::string getFormat(const std::string& key) const = 0;

    virtual std::string getText(const std::string& key,
                                const std::vector<std::string>& arguments = {}) const = 0;
};

namespace dizazavaz {

/// The registered service. It is there before the first screen is.
ILanguageManager& languages();

bool isVietnamese();

} // namespace dizazavaz

/*
 * Resolves the language service anew at each call and uses it at once, so it must be registered
 * beforehand.
 */
#include "Classes/Game/Service/Language/ILanguageManager.hpp"

#include "qo/core/ServiceLocator.hpp"

namespace dizazavaz {

ILanguageManager& languages() {
    return *qo::core::ServiceLocator::resolve<ILanguageManager>();
}

bool isVietnamese() {
    return languages().getCurrentLanguage() == qo::language::Language::Vietnamese;
}

} // namespace dizazavaz

/*
 * Both overloads end in the one for text, which hands the agent a string of its own, or drops the
 * text.
 */
#include "Classes/Game/Common/Breadcrumb.hpp"

#include "Classes/Game/Service/CrashlyticsAgent.hpp"
#include "Classes/Game/Service/ServiceUtils.hpp"

namespace dizazavaz {

void breadcrumb(std::source_location where) {
    breadcrumb(where.function_name());
}

void breadcrumb(std::string_view text) {
    if (const auto agent = ServiceUtils::getCrashlytics()) {
        agent->logDebug(std::string(text));
    }
}

} // namespace dizazavaz

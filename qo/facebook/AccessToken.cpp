/*
 * Fills an access token from the JSON text that the Java side replies with.
 */
#include "qo/facebook/AccessToken.hpp"

#include <nlohmann/json.hpp>

namespace qo::facebook {

AccessToken::AccessToken(const std::string& json) {
    const auto object = nlohmann::json::parse(json);
    // `at` throws on a missing key and `get_to` on a value that is not a string, so no half-filled
    // token can come into being.
    object.at("token").get_to(token_);
    object.at("applicationId").get_to(applicationId_);
    object.at("userId").get_to(userId_);
}

} // namespace qo::facebook

/*
 * Read-only access to a token's texts, which come back as copies that may outlive the token.
 */
#pragma once

#include <string>

namespace qo::facebook {

class IAccessToken {
public:
    virtual ~IAccessToken() = default;

    virtual std::string getToken() const = 0;
    virtual std::string getApplicationId() const = 0;
    virtual std::string getUserId() const = 0;
};

} // namespace qo::facebook

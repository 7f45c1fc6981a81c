#pragma once

#include "qo/facebook/IAccessToken.hpp"

namespace qo::facebook {

class AccessToken final : public IAccessToken {
public:
    /// Throws unless `json` is an object with the texts "token", "applicationId" and "userId".
    explicit AccessToken(const std::string& json);

    std::string getToken() const override { return token_; }
    std::string getApplicationId() const override { return applicationId_; }
    std::string getUserId() const override { return userId_; }

private:
    std::string token_;
    std::string applicationId_;
    std::string userId_;
};

} // namespace qo::facebook

/*
 * Declares the build's constants as extern, so that code such as setImageKey and openSocialPage
 * shares one definition, and a changed value does not touch this header.
 */
#pragma once

#include <array>
#include <cstdint>

/// The values that BuildSettings.cmake describes and sets.
namespace dizazavaz::build {

extern const char* const LeaderboardId;
extern const char* const AttributionToken;
extern const std::array<std::uint32_t, 4> TextureKey;
extern const char* const FeedbackAddress;
extern const char* const ProbeHost;
extern const char* const StorePage;
extern const char* const DeveloperPage;
extern const char* const SocialAppLink;
extern const char* const SocialPage;
extern const char* const Website;

} // namespace dizazavaz::build

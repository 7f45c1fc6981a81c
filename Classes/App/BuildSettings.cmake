# What differs from one publisher's build to another's. Override any of them when configuring:
#   cmake --preset release -DVELMORA_FEEDBACK_ADDRESS=me@example.org
set(VELMORA_LEADERBOARD_ID "ExampleLeaderboard" CACHE STRING "The play service's id of the leaderboard")
set(VELMORA_ATTRIBUTION_TOKEN "exampletoken" CACHE STRING "The attribution service's app token")
set(VELMORA_TEXTURE_KEY "0, 0, 0, 0" CACHE STRING "The key of encrypted textures: four 32-bit numbers")
set(VELMORA_FEEDBACK_ADDRESS "feedback@example.com" CACHE STRING "Where feedback is mailed to")
set(VELMORA_PROBE_HOST "www.example.com" CACHE STRING "The host whose answer means that the device is online")
set(VELMORA_STORE_PAGE "https://store.example.com/poker-velmora" CACHE STRING "The game's page in the store")
set(VELMORA_DEVELOPER_PAGE "https://store.example.com/developer" CACHE STRING "The maker's page in the store")
set(VELMORA_SOCIAL_APP_LINK "social://social.example.com/poker-velmora" CACHE STRING "The social page, for its app")
set(VELMORA_SOCIAL_PAGE "https://social.example.com/poker-velmora" CACHE STRING "The social page, for a browser")
set(VELMORA_WEBSITE "https://www.example.com" CACHE STRING "The maker's web site")

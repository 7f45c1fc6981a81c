#pragma once

namespace qo::ads {

/// Says no for a fixed time after `cap`, and between `lock` and `unlock`. Neither affects the other.
class ICapper {
public:
    virtual ~ICapper() = default;

    virtual bool isCapped() const = 0;
    virtual void cap() = 0;
    virtual void lock() = 0;
    virtual void unlock() = 0;
};

} // namespace qo::ads

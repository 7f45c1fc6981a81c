#pragma once

namespace stage {

/// Owns one object of the drawing context. It empties itself when that context goes, so that its owner may
/// outlive the renderer, and knows when to make the object again.
class GpuHandle {
public:
    using Deleter = void (*)(unsigned name);

    GpuHandle() = default;
    GpuHandle(unsigned name, Deleter deleter);
    GpuHandle(GpuHandle&& other) noexcept;
    GpuHandle& operator=(GpuHandle other) noexcept;
    ~GpuHandle();

    /// Zero when empty.
    unsigned name() const { return generation_ == currentGeneration_ ? name_ : 0; }
    explicit operator bool() const { return name() != 0; }

    /// To be called as the context is destroyed.
    static void abandonAll() { ++currentGeneration_; }

private:
    static inline unsigned currentGeneration_ = 0;

    unsigned name_ = 0;
    unsigned generation_ = 0;
    Deleter deleter_ = nullptr;
};

} // namespace stage

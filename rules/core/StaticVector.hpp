/*
 * Keeps its elements inside the object, as a fixed array and a count of the slots in use. Elements
 * can be appended and read, but not changed or removed, so the slots past the count keep their
 * initial value. It works in constant expressions, where a throw stops compilation.
 */
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>

namespace engine {
namespace detail {

template <class T, std::uint32_t Capacity>
class static_vector_storage {
public:
    constexpr std::uint32_t size() const { return count_; }
    constexpr bool empty() const { return count_ == 0; }
    constexpr const T* begin() const { return elements_.data(); }
    constexpr const T* end() const { return begin() + count_; }

    // An index from `size()` up to `Capacity` gives a value-initialized element, and one beyond
    // that is undefined. `at` throws for both.
    constexpr const T& operator[](std::size_t index) const { return elements_[index]; }

    constexpr const T& at(std::size_t index) const {
        if (index >= count_) {
            throw std::out_of_range("static_vector");
        }
        return elements_[index];
    }

    constexpr void push_back(const T& element) {
        // Checked before writing, so a full list stays as it was.
        if (count_ == Capacity) {
            throw std::length_error("static_vector");
        }
        elements_[count_++] = element;
    }

private:
    std::uint32_t count_ = 0;
    // All slots are made up front, so `T` needs a default constructor and copy assignment.
    std::array<T, Capacity> elements_{};
};

} // namespace detail

/// A list in insertion order that never allocates.
template <class T, std::uint32_t Capacity>
class StaticVector : public detail::static_vector_storage<T, Capacity> {
public:
    using value_type = T;
    using const_iterator = const T*;

    constexpr StaticVector() = default;

    constexpr StaticVector(std::initializer_list<T> elements) {
        for (const T& element : elements) {
            // `this->` is needed because the base depends on the template parameters.
            this->push_back(element);
        }
    }
};

} // namespace engine

#pragma once

#include <concepts>
#include <utility>

namespace stage {

/// What the scene graph is made of: counted by reference, on the engine's thread only, and created by `make`.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// The second phase of creation, for set-up that calls virtual functions or can fail.
    virtual bool init() { return true; }

protected:
    Object() = default;

private:
    template <class>
    friend class Ref;

    void retain() const { ++references_; }

    void release() const {
        if (--references_ == 0) {
            delete this;
        }
    }

    mutable int references_ = 0;
};

/// An owning handle. It converts freely from and to a plain pointer, which owns nothing.
template <class T>
class Ref {
public:
    Ref() = default;

    Ref(T* object) : object_(object) {
        if (object_ != nullptr) {
            object_->retain();
        }
    }

    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    ~Ref() {
        if (object_ != nullptr) {
            object_->release();
        }
    }

    T* get() const { return object_; }
    operator T*() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }

private:
    T* object_ = nullptr;
};

/// Keeps `object` alive until the frame ends.
void keepForFrame(Object* object);

/// Ends the frame: whatever only the pool still owns is destroyed.
void releasePool();

/// Constructs and initialises a `T`, and hands it to the frame's pool: it lives past the frame only if a
/// parent or a `Ref` takes it. Null when `init` fails.
template <std::derived_from<Object> T, class... Arguments>
T* make(Arguments&&... arguments) {
    const Ref<T> object(new T(std::forward<Arguments>(arguments)...));
    if (!static_cast<Object&>(*object).init()) {
        return nullptr;
    }
    keepForFrame(object);
    return object;
}

} // namespace stage

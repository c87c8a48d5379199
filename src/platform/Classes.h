// Base classes of the component model: every control, timer and form is a
// TComponent with a name, an owner and a Tag; events are std::function.
#pragma once

#include "AnsiString.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner = nullptr) : owner_(owner) {}
    ~TComponent() override { DestroyComponents(); }
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    const AnsiString& Name() const { return name_; }
    void setName(const AnsiString& n) { name_ = n; }
    int Tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }

    // Creates a component owned by this one: it lives until this one is destroyed.
    template <class T, class... Args>
    T* Create(Args&&... args) {
        auto p = std::make_unique<T>(this, std::forward<Args>(args)...);
        T* raw = p.get();
        owned_.push_back(std::move(p));
        return raw;
    }
    // Takes over a component created elsewhere.
    template <class T>
    T* Adopt(std::unique_ptr<T> p) {
        T* raw = p.get();
        owned_.push_back(std::move(p));
        return raw;
    }

protected:
    // Destroys the owned components, the last created first. A control calls
    // it before its window goes, so that no owned component outlives its window.
    void DestroyComponents() {
        while (!owned_.empty()) owned_.pop_back();
    }

private:
    TComponent* owner_ = nullptr;
    AnsiString name_;
    int tag_ = 0;
    std::vector<std::unique_ptr<TComponent>> owned_;
};

// Calls an event handler if one is bound.
inline void Fire(const TNotifyEvent& ev, TObject* sender) {
    if (ev) ev(sender);
}

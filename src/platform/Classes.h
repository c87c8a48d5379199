// Base classes of the component model: every control, timer and form is a
// TComponent with a name, an owner and a Tag; events are std::function.
#pragma once

#include "AnsiString.h"

#include <functional>
#include <memory>
#include <vector>

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner = nullptr) : owner_(owner) {}
    ~TComponent() override = default;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    const AnsiString& Name() const { return name_; }
    void setName(const AnsiString& n) { name_ = n; }
    int Tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }

private:
    TComponent* owner_ = nullptr;
    AnsiString name_;
    int tag_ = 0;
};

// Calls an event handler if one is bound.
inline void Fire(const TNotifyEvent& ev, TObject* sender) {
    if (ev) ev(sender);
}

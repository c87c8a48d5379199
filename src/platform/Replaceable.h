// A process-wide service with a standard implementation that tests and tools
// may replace: Install returns what was current before, to put back later.
#pragma once

template <class Service>
class Replaceable {
public:
    explicit Replaceable(Service& (*standard)()) : standard_(standard) {}

    Service* Install(Service* replacement) {
        Service* previous = &Current();
        installed_ = replacement;
        return previous;
    }

    Service& Current() const { return installed_ ? *installed_ : standard_(); }

private:
    Service& (*standard_)();
    Service* installed_ = nullptr;
};

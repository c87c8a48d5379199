// The analogue clock control: shows the local time and raises OnClockTime
// once a second at the second boundary while its automatic update is on.
#pragma once

#include "ClockTicker.h"
#include "Controls.h"

#include <memory>

class TClock : public TControl {
public:
    TClock(TComponent* owner, TWinControl* parent);
    ~TClock() override;

    // Automatic update: the once-a-second event and the moving hands.
    bool AutoUpdate() const;
    void setAutoUpdate(bool on);

    // The time the clock last read (and shows).
    unsigned short Hour() const { return hour_; }
    unsigned short Min() const { return min_; }
    unsigned short Sec() const { return sec_; }

    TClockTimeEvent OnClockTime;
    void Paint(QPainter& p) override;

private:
    std::unique_ptr<ClockTicker> ticker_;
    unsigned short hour_ = 0, min_ = 0, sec_ = 0;
};

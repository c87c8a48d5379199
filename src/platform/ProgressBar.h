// Progress bar drawn as a gradient with the position as a percentage.
#pragma once

#include "Controls.h"

class TdxfProgressBar : public TControl {
public:
    TdxfProgressBar(TComponent* owner, TWinControl* parent);
    void setRange(int min, int max) {
        min_ = min;
        max_ = max;
        Invalidate();
    }
    void setStep(int s) { step_ = s; }
    int Position() const { return pos_; }
    void setPosition(int p);
    // Advances by one step and repaints at once.
    void StepIt();
    void setColors(TColor begin, TColor end) {
        begin_ = begin;
        end_ = end;
        Invalidate();
    }
    // The text drawn on the bar: the position as a whole percentage of the range, "50%".
    AnsiString Text() const;
    void Paint(QPainter& p) override;

private:
    int min_ = 0, max_ = 100, step_ = 1, pos_ = 0;
    TColor begin_ = 0x464646, end_ = clWhite;
};

/*
 * Wraps a scroll area that shows only a horizontal bar, always visible and 12 pixels high, around
 * a fixed-size content widget. The content's size is set from outside, and the horizontal bar's
 * value serves as the scroll position.
 */
#include "ScrollBox.h"

#include <QScrollArea>
#include <QScrollBar>

namespace {
QScrollArea* makeArea() {
    auto* a = new QScrollArea();
    a->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    a->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    a->setFrameShape(QFrame::NoFrame);
    // With resizing off, the content keeps the size setContentSize gives it, so the bar's range is
    // that width less the view's width.
    a->setWidgetResizable(false);
    a->horizontalScrollBar()->setTracking(true);
    a->horizontalScrollBar()->setFixedHeight(12);
    a->setStyleSheet(QStringLiteral("QScrollArea { background: black; }"));
    return a;
}
} // namespace

TLMDScrollBox::TLMDScrollBox(TComponent* owner, TWinControl* parent) : TWinControl(owner, parent, makeArea()) {
    area_ = static_cast<QScrollArea*>(Widget());
    content_ = new QWidget();
    content_->setAutoFillBackground(false);
    area_->setWidget(content_);
    color_ = clBlack;
    setOpaque(true); // the view and the scroll bar cover the whole box
}

void TLMDScrollBox::setContentSize(int w, int h) { content_->resize(w, h); }

int TLMDScrollBox::ScrollPos() const { return area_->horizontalScrollBar()->value(); }

void TLMDScrollBox::setScrollPos(int x) { area_->horizontalScrollBar()->setValue(x); }

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "ApplicationStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>

namespace zentile {

namespace {

// A standard icon of a style, asked for only when it is first drawn or sized.
class DeferredStandardIcon : public QIconEngine {
public:
    DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which)
        : style_(style)
        , which_(which)
    {}

    // A copy made after the first read carries the picture along and never asks the style again;
    // one made before it reads for itself.
    QIconEngine* clone() const override
    {
        auto* copy = new DeferredStandardIcon(style_, which_);
        copy->icon_ = icon_;
        copy->read_ = read_;
        return copy;
    }

    // Known without reading: the icon is there, whatever its pictures.
    bool isNull() override { return false; }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }

private:
    const QIcon& Icon()
    {
        if (!read_) {
            // Set before asking, so that an empty answer or a style already gone also counts as
            // read. The icon then stays empty and is not asked for again.
            read_ = true;
            if (style_)
                icon_ = style_->standardIcon(which_);
        }
        return icon_;
    }

    // An icon can outlive the style it came from. QPointer turns null when the style is deleted,
    // which Icon() checks before the call.
    QPointer<const QStyle> style_;
    const QStyle::StandardPixmap which_;
    QIcon icon_;
    bool read_ = false;
};

} // namespace

ApplicationStyle::ApplicationStyle(QStyle* style)
    : QProxyStyle(style)
{}

QIcon ApplicationStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // The deferred icon keeps no style option, so a call that brings one is answered at once
    // below. It is handed baseStyle() and not this style: asking this one would give back another
    // deferred icon, and drawing would never reach a picture.
    if (icon == SP_ToolBarHorizontalExtensionButton && !option)
        return QIcon(new DeferredStandardIcon(baseStyle(), icon));
    return QProxyStyle::standardIcon(icon, option, widget);
}

} // namespace zentile

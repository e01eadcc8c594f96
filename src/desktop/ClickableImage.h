// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>

namespace zentile {

// An image that takes the size of its picture and reports left clicks.
class ClickableImage : public QLabel {
    Q_OBJECT
public:
    explicit ClickableImage(QWidget* parent)
        : QLabel(parent)
    {}

    void ShowPicture(const QPixmap& picture)
    {
        setPixmap(picture);
        if (!picture.isNull())
            resize(picture.deviceIndependentSize().toSize());
    }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace zentile

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>
#include <QList>
#include <QPointer>

namespace zentile::test {

// Turns Qt's accessibility on for the test platform, as a screen reader
// would on the desktop, and records the accessibility events the widgets
// send while it lives. Only one may live at a time.
class AccessibilityRecorder {
public:
    struct Event {
        QPointer<QObject> object;
        QAccessible::Event type;
    };

    AccessibilityRecorder();
    ~AccessibilityRecorder();
    AccessibilityRecorder(const AccessibilityRecorder&) = delete;
    AccessibilityRecorder& operator=(const AccessibilityRecorder&) = delete;

    // False when the platform offers no accessibility at all.
    bool IsActive() const;
    void Clear() { events_.clear(); }
    // How many events of the type the object sent since the last Clear.
    int Count(const QObject* object, QAccessible::Event type) const;

private:
    static void Record(QAccessibleEvent* event);

    QList<Event> events_;
};

} // namespace zentile::test

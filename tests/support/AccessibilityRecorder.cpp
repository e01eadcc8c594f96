// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "AccessibilityRecorder.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace zentile::test {

namespace {
AccessibilityRecorder* recorder = nullptr;

QPlatformAccessibility* PlatformAccessibility()
{
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    return integration ? integration->accessibility() : nullptr;
}
} // namespace

AccessibilityRecorder::AccessibilityRecorder()
{
    Q_ASSERT(!recorder);
    recorder = this;
    // Qt passes events on only while accessibility is active, which on the
    // desktop an assistive technology asks for; the test asks for it here.
    if (QPlatformAccessibility* platform = PlatformAccessibility())
        platform->setActive(true);
    QAccessible::installUpdateHandler(&AccessibilityRecorder::Record);
}

AccessibilityRecorder::~AccessibilityRecorder()
{
    QAccessible::installUpdateHandler(nullptr);
    if (QPlatformAccessibility* platform = PlatformAccessibility())
        platform->setActive(false);
    recorder = nullptr;
}

bool AccessibilityRecorder::IsActive() const
{
    return QAccessible::isActive();
}

int AccessibilityRecorder::Count(const QObject* object, QAccessible::Event type) const
{
    int count = 0;
    for (const Event& event : events_) {
        if (event.object == object && event.type == type)
            ++count;
    }
    return count;
}

void AccessibilityRecorder::Record(QAccessibleEvent* event)
{
    if (recorder)
        recorder->events_.append({event->object(), event->type()});
}

} // namespace zentile::test

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "ModalAnswerer.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace zentile::test {

// A timer with a 1 ms interval looks for an active modal widget and answers it from inside the
// event loop the box itself runs, while the code that opened the box is still blocked there.
// Replies come off the front of a queue, so a test must queue them before it triggers the boxes
// that need them.
ModalAnswerer::ModalAnswerer()
{
    poll_.setInterval(1);
    connect(&poll_, &QTimer::timeout, this, &ModalAnswerer::AnswerActiveModal);
    poll_.start();
}

void ModalAnswerer::AnswerActiveModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (onModal)
            onModal(box->text());
        messages << box->text();
        messageTitles << box->windowTitle();
        box->accept();
    } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
        if (onModal)
            onModal(input->labelText());
        prompts << input->labelText();
        promptTitles << input->windowTitle();
        std::optional<QString> reply;
        // An empty queue and a queued std::nullopt both leave reply without a value, so both end
        // in reject().
        if (!replies_.empty()) {
            reply = replies_.front();
            replies_.pop_front();
        }
        if (reply) {
            input->setTextValue(*reply);
            input->accept();
        } else {
            input->reject();
        }
    }
}

} // namespace zentile::test

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>
#include <optional>

namespace zentile::test {

// Answers the modal boxes that open while it lives, so that a test never
// hangs on one: a message box is closed with OK and its text recorded; an
// input box gets the next queued reply (or is cancelled when none or a
// cancel is queued) and its prompt and title are recorded.
class ModalAnswerer : public QObject {
public:
    ModalAnswerer();

    void QueueInput(const QString& text) { replies_.push_back(text); }
    void QueueCancel() { replies_.push_back(std::nullopt); }

    QStringList messages;      // texts of the message boxes, in order
    QStringList messageTitles; // their window titles
    QStringList prompts;       // prompts of the input boxes, in order
    QStringList promptTitles;
    // Runs as each box is found, before it is answered: the moment to look at
    // what the window shows behind the box.
    std::function<void(const QString& text)> onModal;

private:
    void AnswerActiveModal();

    QTimer poll_;
    std::deque<std::optional<QString>> replies_;
};

} // namespace zentile::test

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "CellSymbols.h"

namespace zentile {

// What the command line asks for. Read before any window exists, so that
// --help and --version answer on a terminal without a display.
struct CommandLine {
    // Set when the program only answers on the terminal and ends: 0 after
    // --help or --version, 2 after an unknown option or a stray argument.
    std::optional<int> exitCode;
    QString standardOutput;
    QString standardError;
    QString program; // the program's name, as it starts each message line
    CellLook look = CellLook::ColourOnly;
};

QStringList ArgumentsOf(int argc, const char* const* argv);

// arguments[0] is the program as it was started. Qt's own options (-platform,
// -style, -display ...) are accepted and left for QApplication to take.
// --version prints QCoreApplication's application name and version.
CommandLine ReadCommandLine(const QStringList& arguments);

// Writes the answer to standard output and standard error; returns the exit
// code, or 1 with one line on standard error if standard output could not
// be written.
int AnswerOnTerminal(const CommandLine& commandLine);

} // namespace zentile

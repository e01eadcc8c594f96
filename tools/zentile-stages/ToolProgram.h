// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace zentile::stagetool {

// What both programs of the tool do around their command, run(argc, argv):
// Qt's own messages are silenced, and a standard exception that escapes ends
// the run with one line and kExitFailed.
int RunToolProgram(int (*run)(int, char*[]), int argc, char* argv[]);

} // namespace zentile::stagetool

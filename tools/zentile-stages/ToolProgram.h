// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace zentile::stagetool {

struct ToolCommandLine;

// What both programs of the tool do around their command: the command line
// is read first, and a wrong one is answered with its usage before any Qt
// set-up; Qt's own messages are silenced, and a standard exception that
// escapes ends the run with one line and kExitFailed. run(line, argc, argv)
// does the rest.
int RunToolProgram(int (*run)(const ToolCommandLine&, int, char*[]), int argc, char* argv[]);

} // namespace zentile::stagetool

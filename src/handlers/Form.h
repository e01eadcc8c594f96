// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace zentile {

class WindowOps;

// The main window as it opens: the running title screen with zeroed
// counters, the menus in their start states.
void Form_Load(WindowOps& w);

// The main window closing: its attract loop stops. (The version dialog may
// stay open after it, and a hidden window must not go on ticking.)
void Form_Unload(WindowOps& w);

} // namespace zentile

// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Tells assistive technology what the window and its own controls are: a
// window, pictures, labels with their text, lanes, and the stake arrows as a
// spin button with its value. Qt would describe each as a bare widget.
namespace AccessibleControls {

void install();

} // namespace AccessibleControls

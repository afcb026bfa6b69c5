// SPDX-FileCopyrightText: 2026 The Kestrelvaine developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QPushButton;

namespace kv {

// The style sheet draws buttons with fixed padding and corners; at a large window they would
// look pinched around their larger type. This gives the button its padding and corner radius
// (in pixels at 1280x720) for the scale.
void scale_button_shape(QPushButton* button, double scale, int vertical, int horizontal,
                        int radius);

}  // namespace kv

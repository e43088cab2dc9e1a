#pragma once

#include "CorvelUI/Utilities/Namespace.h"

namespace corvel {

/// Teaches the platform the framework's two presentation styles and adjusts a few of its decisions: who has
/// the say over the status bar while a card is up, which controller presents the styles, how the window's
/// root view takes a change of the status bar, whether the full-screen video grabs the presenter's view,
/// and when the tab bar lays its items out side by side. The window and the tab container install it, so
/// a host never has to; it is never undone.
class __UIShims {
public:
    /// Installs the replacements once; later calls do nothing.
    static void load();
};

} // namespace corvel

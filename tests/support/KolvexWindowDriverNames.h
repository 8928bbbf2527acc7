#pragma once

// How a program finds the window driver: the key of its generic plug-in (QT_QPA_GENERIC_PLUGINS)
// and the environment variable that names the test's socket.
inline constexpr char KolvexWindowDriverKey[] = "kolvexwindowdriver";
inline constexpr char KolvexWindowDriverSocketVariable[] = "KOLVEX_WINDOW_DRIVER";

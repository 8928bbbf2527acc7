#pragma once

#include <QtCore/QLoggingCategory>

// The logging category of the graphics primitives ("kolvex.graphics"): drawing failures that
// the drawing tolerates, so that a half-drawn figure can be traced.
Q_DECLARE_LOGGING_CATEGORY(lcKolvexGraphics)

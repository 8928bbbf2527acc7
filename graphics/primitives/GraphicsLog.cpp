/*
 * Holds the single definition of the category; a second breaks linking.
 */
#include "graphics/primitives/GraphicsLog.h"

Q_LOGGING_CATEGORY(lcKolvexGraphics, "kolvex.graphics")

#pragma once

#include "ui/frames/TK3PropertyFrame.h"

#include <QtGui/QImage>

class TK_KolvexHelp;

// The picture of an editor frame as the help shows it: the frame, named "PropFrame", on a plain
// host at its top-left corner in the help mode of the topic, the host as large as the frame's
// "FramePanel" (225 x 225 without one). The host is never shown on the screen: it is laid out
// and taken with grab. With a panel name, the picture of the frame's panel of that name (none
// when it has none), else of the host. Null for an abstract class.
QImage GetFrameBitMap(TK3PropertyFrameClass FrameClass, quint8 HelpCtrlClassMode, const QString& HelpCtrlPanel);

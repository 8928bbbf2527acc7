#pragma once

#include <QtCore/QByteArray>
#include <QtGui/QImage>

// The first page of a PDF document rendered as a picture whose longer side is at most MaxSide
// pixels. A null picture for data that are no readable PDF, a locked one or one without pages;
// never raises. Nothing of the document is run: only its first page is drawn.
QImage ADCPdfFirstPageImage(const QByteArray& Data, qint32 MaxSide);

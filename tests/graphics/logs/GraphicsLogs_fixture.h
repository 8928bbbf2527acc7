#pragma once

#include "tests/core/model/TK_KolvexPresentation_fixture.h"
#include "graphics/document/TK_Graphic.h"
#include "tests/graphics/document/GraphicsDocument_fixture.h"

#include <QtCore/QString>

#include <ostream>

// Readable texts in the failure messages.
// Shared by the fixtures that print texts; whichever comes first defines it.
#ifndef KOLVEX_TEST_QSTRING_PRINTTO
#define KOLVEX_TEST_QSTRING_PRINTTO
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
#endif

class TK_Kolvex;

// A holder of scale parameters (1) and a log (2) under a test id, and a graphic document holding
// both (not registered: the document's class id, 135, finds it as the graphic document it derives
// from): the log's tree is tested inside and outside a document.
class TKClass_TestLogHolder : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TestLogHolder, TK_Kolvex)
protected:
    TKClass_TestLogHolder() = default;
    void InitProperties() override;
};
class TKClass_TestLogDocument : public TKClass_Graphic {
    TK_DECLARE_CLASS(TKClass_TestLogDocument, TKClass_Graphic)
public:
    static constexpr quint8 ObjScaleParams = 30;
    static constexpr quint8 ObjLog = 31;
protected:
    TKClass_TestLogDocument() = default;
    void InitProperties() override;
};

// A stream shaped like a log but with a text property under index 1 and a text node (4).
class TKClass_TestLogStream : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_TestLogStream, TK_Kolvex)
protected:
    TKClass_TestLogStream() = default;
    void InitProperties() override;
};

constexpr quint16 TestLogHolderClassID = 64201;
constexpr quint16 TestLogStreamClassID = 64202;

// The document fixture's classes, the layer queries and this library's classes.
class GraphicsLogsFixture : public GraphicsDocumentFixture {
protected:
    void RegisterClasses() override;

    // The shape of the tree below the object ("A(A1 A2) B", nodes by caption) as the recording
    // handler builds it.
    static QString TreeShape(TK_Kolvex& Object);
};

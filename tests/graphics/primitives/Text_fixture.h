#pragma once

// What the font, text-output and rich-text tests share: the graphics fixture with stand-ins
// for the owners whose class ids the font's and the text's rules name, and an export group
// that records what reaches it.

#include "graphics/primitives/KolvexLineExport.h"
#include "tests/graphics/primitives/Graphics_fixture.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class TKClass_TextOut;

// A text element stand-in (the plain text 166 and the macro text 209 have this shape): a
// name (property 1) and its text output (child 2).
class TKStandIn_TextElement : public TK_Kolvex {
    TK_DECLARE_CLASS(TKStandIn_TextElement, TK_Kolvex)
public:
    QString Name() const { return GetPVString(1); }
    void SetName(const QString& value) { SetPVString(1, value); }
    TKClass_TextOut* TextOut() const;

protected:
    TKStandIn_TextElement() = default;
    void InitProperties() override;
};

// What reaches the group, as text: "T x y text" with the font's face, "L x1 y1 x2 y2".
class TRecordingTextGroup final : public IKolvexLineExportGroup {
public:
    void AddLine(const TKClass_Line& line, qint32 layer, double x1, double y1, double x2, double y2) override;
    void AddCircle(const TKClass_Line& line, qint32 layer, double x, double y, double r) override;
    void AddArc(const TKClass_Line& line, qint32 layer, double x1, double y1, double x2, double y2, double x3,
                double y3, double x4, double y4) override;
    void AddText(const TKClass_Font& font, qint32 layer, double x, double y, const QString& text) override;

    QStringList Starting(QChar kind) const;
    const TKClass_Font* ExpectedFont = nullptr;
    const TKClass_Line* ExpectedLine = nullptr;
    qint32 ExpectedLayer = 0;
    QStringList Figures;
};

// The graphics fixture with the text owners registered: the text elements 166 and 209, the
// graphic element 110 and plain stand-ins for the other owners.
class TextFixture : public GraphicsFixture {
protected:
    void RegisterClasses() override;
};

// The stand-in registered under the owner id (those of the graphics fixture included).
TK_KolvexClass TextOwnerStandIn(quint16 classID);

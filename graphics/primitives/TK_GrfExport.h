#pragma once

// The export side of the drawings: while a graphic document is exported to DXF every element
// draws itself into a tree of export groups, which collect outlines, solid hatches, texts and
// nested groups; the DXF writer of the document then writes each group as a block and the
// elements as DXF R14 entity text through TKDXFWriter.

#include "core/model/TK_Kolvex.h"
#include "graphics/primitives/KolvexDXFExportOptions.h"   // the export options
#include "graphics/primitives/KolvexLineExport.h"

#include <QtCore/QString>

#include <functional>

class QTextStream;
class TKClass_GraphicSign;
class TKClass_PolyPoints;
class TWO_System;
struct TKRect;

// ---- DXF text ----
// Writes group codes and values, two lines each ended by CR LF: integers plain, reals rounded to
// 7 significant digits with 3 decimals (exponent form above 7 integer digits), "." always. No
// value ever holds a CR or LF. The scaled forms divide by the export scale; points write y
// negated so that y grows upward.
class TKDXFWriter {
public:
    // The scale and the removal of solids from the installed options.
    explicit TKDXFWriter(QTextStream& F);
    TKDXFWriter(QTextStream& F, qint32 ExportScale, bool RemoveSolids);

    qint32 ExportScale() const { return FScale; }
    bool RemoveSolids() const { return FRemoveSolids; }

    void WriteInt(qint32 Code, qint64 Value);
    // Line breaks become blanks.
    void WriteString(qint32 Code, const QString& Value);
    void WriteReal(qint32 Code, double Value);
    void WriteScaled(qint32 Code, double Value);
    // A world point: x under Code, -y under Code + 10, both scaled.
    void WritePoint(qint32 Code, double X, double Y);
    // The counter in upper-case hexadecimal under code 5; the counter grows by one.
    void WriteHandle(quint32& Handle);
    // An MTEXT text: "\" "{" "}" escaped, line breaks as "\P", split into code 3 pieces of 250
    // characters before the last piece under code 1. Prefix is written as it is.
    void WriteMText(const QString& Prefix, const QString& Text);

    // The real's text as WriteReal writes it.
    static QString FormatReal(double Value);
    static QString EscapeMText(const QString& Text);

private:
    void WritePair(qint32 Code, const QString& Value);
    QTextStream& FStream;
    qint32 FScale = 1;
    bool FRemoveSolids = false;
};

// The DXF colour number of a colour (red in the low byte) from the program's colour table, or
// from the standard table while none is created.
quint8 DXFColorNumber(qint32 Color);
// The DXF line weight for a width in hundredths of a millimetre: the nearest standard weight
// from 5 to 211 (the larger one midway).
qint32 DXFLineWeight(qint32 WidthHMM);

enum TGrfExpOutLineType : quint8 { exolt_linepoly, exolt_ellipse, exolt_circle, exolt_arc };

// One coordinate value (class id 149).
class TKClass_GrfExpPoint : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GrfExpPoint, TK_Kolvex)
public:
    static constexpr quint8 PropValue = 1;
    qint32 Value() const { return GetPVInt32(PropValue); }
    void SetValue(qint32 value) { SetPVInt32(PropValue, value); }

protected:
    TKClass_GrfExpPoint() = default;
    void InitProperties() override;
};

// The flat list of values x1, y1, x2, y2 ... (class id 150).
class TKClass_GrfExpPoints : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GrfExpPoints, TK_Kolvex)
public:
    void AddValue(qint32 Value);
    void AddXY(qint32 X, qint32 Y);
    // Value Idx (0-based); 0 outside the list.
    qint32 Value(qsizetype Idx) const;

protected:
    TKClass_GrfExpPoints() = default;
    void InitProperties() override;
};

// Points, layer number and name of an element or group (class id 151).
class TKClass_GrfExpBaseInfo : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GrfExpBaseInfo, TK_Kolvex)
public:
    static constexpr quint8 ObjPoints = 1;
    static constexpr quint8 PropLayer = 2;
    static constexpr quint8 PropName = 3;

    TKClass_GrfExpPoints* Points() const { return GetObjectAs<TKClass_GrfExpPoints>(ObjPoints); }
    quint8 Layer() const { return GetPVByte(PropLayer); }
    void SetLayer(quint8 value) { SetPVByte(PropLayer, value); }
    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& value) { SetPVString(PropName, value); }
    // The number of values div 2.
    qsizetype XYPointsCount() const;

protected:
    TKClass_GrfExpBaseInfo() = default;
    void InitProperties() override;
};

// Elements and nested groups in the order added (class id 153).
class TKClass_GrfExpElements : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GrfExpElements, TK_Kolvex)
protected:
    TKClass_GrfExpElements() = default;
    void InitProperties() override;
};

// The base of the export elements (class id 155): the base info is sub-object 1.
class TKClass_GrfExpElement : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_GrfExpElement, TK_Kolvex)
public:
    static constexpr quint8 ObjBaseInfo = 1;

    TKClass_GrfExpBaseInfo* GrfExpBaseInfo() const { return GetObjectAs<TKClass_GrfExpBaseInfo>(ObjBaseInfo); }
    // The entity type ("LINE", "HATCH" ...) and the subclass marker ("AcDbLine" ...).
    virtual QString DXF_PropName() const { return {}; }
    virtual QString DXF_EntityName() const { return {}; }
    // The colour of the entity (red in the low byte).
    virtual qint32 DXF_GetColor() const { return 0; }
    // The entity header: 0 type, 5 handle, 100 "AcDbEntity", 8 layer, 62 colour number, 100
    // subclass. The elements write their header through it, then their own groups.
    virtual void DXF_Write(const QString& LayerName, const TWO_System& World, TKDXFWriter& F, quint32& Handle) const;

    // Value Idx (0-based) of the base-info points; 0 outside the list.
    qint32 PointValue(qsizetype Idx) const;
    // Value Idx1 + Round((value Idx2 - value Idx1) / 2).
    qint32 MiddlePointValue(qsizetype Idx1, qsizetype Idx2) const;

protected:
    TKClass_GrfExpElement() = default;
    void InitProperties() override;
};

// A line, polyline, ellipse, circle or arc with its line style (class id 152).
class TKClass_GrfExpOutLine : public TKClass_GrfExpElement {
    TK_DECLARE_CLASS(TKClass_GrfExpOutLine, TKClass_GrfExpElement)
public:
    static constexpr quint8 PropOutLineType = 2;
    static constexpr quint8 ObjLine = 3;

    TGrfExpOutLineType OutLineType() const { return static_cast<TGrfExpOutLineType>(GetPVByte(PropOutLineType)); }
    void SetOutLineType(TGrfExpOutLineType value) { SetPVByte(PropOutLineType, value); }
    TKClass_Line* Line() const;
    // A closed polyline (runtime, false after creation).
    bool Closed = false;

    QString DXF_PropName() const override;
    QString DXF_EntityName() const override;
    qint32 DXF_GetColor() const override;
    // Nothing for a line of Style 0.
    void DXF_Write(const QString& LayerName, const TWO_System& World, TKDXFWriter& F, quint32& Handle) const override;

protected:
    TKClass_GrfExpOutLine() = default;
    void InitProperties() override;
    void AssignRuntime(const TK_Kolvex* source) override;
};

// The solid fill of a polygon (class id 160).
class TKClass_GrfExpHatch : public TKClass_GrfExpElement {
    TK_DECLARE_CLASS(TKClass_GrfExpHatch, TKClass_GrfExpElement)
public:
    static constexpr quint8 ObjGraphicSign = 2;

    TKClass_GraphicSign* GraphicSign() const;

    QString DXF_PropName() const override { return QStringLiteral("HATCH"); }
    QString DXF_EntityName() const override { return QStringLiteral("AcDbHatch"); }
    // The sign colour of a brush fill, the background colour of a vector fill.
    qint32 DXF_GetColor() const override;
    // Nothing for transparent colours or with the removal of solids.
    void DXF_Write(const QString& LayerName, const TWO_System& World, TKDXFWriter& F, quint32& Handle) const override;

protected:
    TKClass_GrfExpHatch() = default;
    void InitProperties() override;
};

// One line of text at its reference point (class id 167).
class TKClass_GrfExpText : public TKClass_GrfExpElement {
    TK_DECLARE_CLASS(TKClass_GrfExpText, TKClass_GrfExpElement)
public:
    static constexpr quint8 ObjFont = 2;
    static constexpr quint8 PropText = 3;

    TKClass_Font* Font() const;
    QString Text() const { return GetPVString(PropText); }
    void SetText(const QString& value) { SetPVString(PropText, value); }

    QString DXF_PropName() const override { return QStringLiteral("MTEXT"); }
    QString DXF_EntityName() const override { return QStringLiteral("AcDbMText"); }
    qint32 DXF_GetColor() const override;
    // Nothing for an empty text.
    void DXF_Write(const QString& LayerName, const TWO_System& World, TKDXFWriter& F, quint32& Handle) const override;

protected:
    TKClass_GrfExpText() = default;
    void InitProperties() override;
};

// A group of export elements and nested groups, written as one block (class id 154).
class TKClass_GrfExpGroup : public TK_Kolvex, public IKolvexLineExportGroup {
    TK_DECLARE_CLASS(TKClass_GrfExpGroup, TK_Kolvex)
public:
    static constexpr quint8 ObjBaseInfo = 1;
    static constexpr quint8 ObjElements = 2;

    TKClass_GrfExpBaseInfo* GrfExpBaseInfo() const { return GetObjectAs<TKClass_GrfExpBaseInfo>(ObjBaseInfo); }
    TKClass_GrfExpElements* Elements() const { return GetObjectAs<TKClass_GrfExpElements>(ObjElements); }
    // The block name, set by the DXF writer (runtime).
    QString DXFBlockName;

    void SetBaseInfo(qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, quint8 Layer, const QString& Name);
    // A nested group appended to the elements.
    TKClass_GrfExpGroup* AddGroup();

    // ---- Figures; the line, sign or font is copied into the new element ----
    // World coordinates are rounded to whole units.
    void AddLine(const TKClass_Line& Line, qint32 Layer, double X1, double Y1, double X2, double Y2) override;
    void AddCircle(const TKClass_Line& Line, qint32 Layer, double X, double Y, double R) override;
    void AddArc(const TKClass_Line& Line, qint32 Layer, double X1, double Y1, double X2, double Y2, double X3,
                double Y3, double X4, double Y4) override;
    void AddText(const TKClass_Font& Font, qint32 Layer, double X, double Y, const QString& Text) override;
    // Closed: corners (X1, Y1), (X2, Y1), (X2, Y2), (X1, Y2).
    void AddRectangle(const TKClass_Line& Line, qint32 Layer, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2);
    void AddRectangleHatch(const TKClass_GraphicSign& Sign, qint32 Layer, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2);
    void AddRectangleHatch(const TKClass_GraphicSign& Sign, qint32 Layer, const TKRect& R);
    static void AddRectangleConture(TKClass_GrfExpPoints* DestPoints, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2);
    // Apex (X1, Y1), half width X2, height Y2; Orient 1 points down the page, others right.
    void AddDreieck(const TKClass_Line& Line, qint32 Layer, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, qint32 Orient);
    void AddDreieckHatch(const TKClass_GraphicSign& Sign, qint32 Layer, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2,
                         qint32 Orient);
    static void AddDreieckConture(TKClass_GrfExpPoints* DestPoints, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2,
                                  qint32 Orient);
    // The right triangle (X1, Y1), (X1 + X2, Y1 - Y2), (X1, Y1 - Y2).
    void AddHalfDreieck(const TKClass_Line& Line, qint32 Layer, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2);
    void AddHalfDreieckHatch(const TKClass_GraphicSign& Sign, qint32 Layer, qint32 X1, qint32 Y1, qint32 X2,
                             qint32 Y2);
    static void AddHalfDreieckConture(TKClass_GrfExpPoints* DestPoints, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2);
    void AddPolyline(const TKClass_Line& Line, qint32 Layer, const TKClass_PolyPoints& PolyPoints, bool Closed);
    // Nothing for fewer than 3 points.
    void AddPolylineHatch(const TKClass_GraphicSign& Sign, qint32 Layer, const TKClass_PolyPoints& PolyPoints);
    void AddEllipse(const TKClass_Line& Line, qint32 Layer, qint32 X1, qint32 Y1, qint32 X2, qint32 Y2);

    // The block reference: 0 "INSERT", handle, 100 "AcDbEntity", 8 layer, 100
    // "AcDbBlockReference", 2 DXFBlockName, 10/20/30 the integer 0.
    void DXF_Write(const QString& LayerName, TKDXFWriter& F, quint32& Handle) const;
    // Every element in order (a nested group with elements as its block reference, one without
    // elements left out), each with the layer name of its base info's layer.
    void DXF_WriteElements(const std::function<QString(quint8)>& LayerName, const TWO_System& World, TKDXFWriter& F,
                           quint32& Handle) const;

protected:
    TKClass_GrfExpGroup() = default;
    void InitProperties() override;
    void AssignRuntime(const TK_Kolvex* source) override;

private:
    TKClass_GrfExpOutLine* NewOutLine(const TKClass_Line& Line, qint32 Layer, TGrfExpOutLineType Type);
    class TKClass_GrfExpHatch* NewHatch(const TKClass_GraphicSign& Sign, qint32 Layer);
};

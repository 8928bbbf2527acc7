#pragma once

// STORED FORMAT: the distance ruler of cross sections (its template and its element), stored in
// graphic documents and scenario files. A change needs a round-trip test.

#include "graphics/document/TK_GraphicElementar.h"

#include <QtCore/QString>

class TKClass_Font;
class TKClass_GraphicObjects;
class TKClass_SignOutLine;

// Where the texts of a distance ruler stand. Stored as its ordinal.
enum TSectionObjectInfoTextPosition : quint8 { spoitp_BelowObject, spoitp_BetweenObjects };

// One text of a ruler (class id 891): the paper x of its object and the text.
class TKClass_SectionObjectText : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SectionObjectText, TK_Kolvex)
public:
    static constexpr quint8 PropObjectPosition = 1;
    static constexpr quint8 PropObjectText = 2;

    qint32 ObjectPosition() const { return GetPVInt32(PropObjectPosition); }
    void SetObjectPosition(qint32 value) { SetPVInt32(PropObjectPosition, value); }
    QString ObjectText() const { return GetPVString(PropObjectText); }
    void SetObjectText(const QString& value) { SetPVString(PropObjectText, value); }

protected:
    TKClass_SectionObjectText() = default;
    void InitProperties() override;
};

// The texts of a ruler in the order the section fills them (class id 892).
class TKClass_SectionObjectTexts : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SectionObjectTexts, TK_Kolvex)
public:
    TKClass_SectionObjectText* Text(qsizetype Index) const;
    TKClass_SectionObjectText* AddText(qint32 ObjectPosition, const QString& ObjectText);

    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_SectionObjectTexts() = default;
    void InitProperties() override;
};

// Caption, band offsets, text macro and text position of a ruler (class id 893).
class TKClass_SectionObjectInfoOptions : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SectionObjectInfoOptions, TK_Kolvex)
public:
    static constexpr quint8 PropTextCaption = 1;
    static constexpr quint8 PropTextLineStartOffsetX = 2;
    static constexpr quint8 PropTextLineEndOffsetX = 3;
    static constexpr quint8 PropTextMacro = 4;
    static constexpr quint8 PropTranslateTRC = 5;
    static constexpr quint8 PropTextPositionType = 6;

    QString TextCaption() const { return GetPVString(PropTextCaption); }
    void SetTextCaption(const QString& value) { SetPVString(PropTextCaption, value); }
    qint16 TextLineStartOffsetX() const { return GetPVInt16(PropTextLineStartOffsetX); }
    void SetTextLineStartOffsetX(qint16 value) { SetPVInt16(PropTextLineStartOffsetX, value); }
    qint16 TextLineEndOffsetX() const { return GetPVInt16(PropTextLineEndOffsetX); }
    void SetTextLineEndOffsetX(qint16 value) { SetPVInt16(PropTextLineEndOffsetX, value); }
    QString TextMacro() const { return GetPVString(PropTextMacro); }
    void SetTextMacro(const QString& value) { SetPVString(PropTextMacro, value); }
    quint8 TranslateTRC() const { return GetPVByte(PropTranslateTRC); }
    void SetTranslateTRC(quint8 value) { SetPVByte(PropTranslateTRC, value); }
    // A stored value beyond spoitp_BetweenObjects reads as spoitp_BetweenObjects.
    TSectionObjectInfoTextPosition TextPositionType() const;
    void SetTextPositionType(TSectionObjectInfoTextPosition value) { SetPVByte(PropTextPositionType, value); }

    // Message 3463 "Labeling".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 50; }
    // The graphic element the options belong to.
    TK_Kolvex* GetFrameInfoHandler() override;

protected:
    TKClass_SectionObjectInfoOptions() = default;
    void InitProperties() override;
};

// The template of a distance-ruler scene and the parameters of its element (class id 1100).
class TKClass_SectionObjectInfo : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SectionObjectInfo, TK_Kolvex)
public:
    static constexpr quint8 ObjSectionObjectTexts = 1;
    static constexpr quint8 ObjSectionObjectInfoOptions = 2;
    static constexpr quint8 ObjObjectsFont = 3;
    static constexpr quint8 ObjFrameStyle = 4;

    TKClass_SectionObjectTexts* SectionObjectTexts() const;
    TKClass_SectionObjectInfoOptions* SectionObjectInfoOptions() const;
    TKClass_Font* ObjectsFont() const;
    // Fill and outline of the band; its outline pen draws the ticks.
    TKClass_SignOutLine* FrameStyle() const;
    // Loads the sign library of the frame style's sign definition.
    void LoadSgnSymTabs() const;

    // Message 8837 "Distance ruler".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 407; }

protected:
    TKClass_SectionObjectInfo() = default;
    void InitProperties() override;
    void InitHelpClassID() override;
};

// The distance-ruler element (class id 850, element kind 53): a framed band with a caption and
// one text per object, drawn through a temporary element collection; broken off into plain
// rectangles, texts and lines.
class TKClass_DrawSectionObjectInfo : public TKClass_GraphicElementar {
    TK_DECLARE_CLASS(TKClass_DrawSectionObjectInfo, TKClass_GraphicElementar)
public:
    static constexpr quint8 ObjSectionObjectInfo = 2;

    TKClass_SectionObjectInfo* SectionObjectInfo() const;

    // ---- Run time ----
    // The font's line height in world units at the last drawing with a world system.
    qint32 FLastTextHeight = 0;

    // The band, the caption, the texts and (between objects) the ticks as elements of the
    // collection; the text height from the world system (remembered), else the remembered one.
    void CreateRulerElements(TKClass_GraphicObjects& Collection, const TWO_System* World);
    // The ruler's elements added to the collection the element lies in, as ordinary elements;
    // false when it lies in none.
    bool BreakOff();

    void GetClipboardInfo(TK_KolvexClass clipboardClass, TTK_ClipboardInfo& info) override;
    // With a loaded object the parameters of its type with all head tables, then "Calculated
    // parameters" with "Distance" (%Distance).
    bool BuildParameterTree(TK_Kolvex* PropKolvex, qint32 PropID, TKClass_KolvexTree* Tree,
                            QString& InfoHint) override;
    void DrawToDevice(TKolvexDC* DC, TKClass_GrfExpGroup* ExportGroup, const TKL_DrawOptions& DrawOptions,
                      const TWO_System& World) override;
    // Width 20, depths 0 to 0.
    bool GetMinElWide(qint32 UserWidth, qint32& Width, double& TopDepth, double& BottomDepth) override;
    using TKClass_GraphicElementar::GetMinElWide;
    // Message 8837 "Distance ruler".
    QString GetObjName() override;
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 407; }
    // The placement's Ident becomes KLOT_SectionObjectInfo.
    void AfterInitProperties() override;

protected:
    TKClass_DrawSectionObjectInfo() = default;
    void InitProperties() override;
    void InitRuntimeFields() override;
};

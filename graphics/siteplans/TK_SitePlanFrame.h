#pragma once

// STORED FORMAT: map frames are stored in the map-frame scenes of site plans and in the map
// layouts of layouts of every age. A change needs a round-trip test.

#include "core/model/TK_Kolvex.h"

#include <array>
#include <utility>

class TKClass_Font;
class TKClass_Line;
struct TKLP_LPRahmDef;
struct TKL_SitePlanFrameSettings;

// The border of a map frame (class id 305): the four sides and their line.
class TKClass_SitePlanBorders : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SitePlanBorders, TK_Kolvex)
public:
    static constexpr quint8 PropDrawLeft = 1;
    static constexpr quint8 PropDrawRight = 2;
    static constexpr quint8 PropDrawTop = 3;
    static constexpr quint8 PropDrawBottom = 4;
    static constexpr quint8 ObjBorderLine = 5;

    bool DrawLeft() const { return GetPVBoolean(PropDrawLeft); }
    void SetDrawLeft(bool value) { SetPVBoolean(PropDrawLeft, value); }
    bool DrawRight() const { return GetPVBoolean(PropDrawRight); }
    void SetDrawRight(bool value) { SetPVBoolean(PropDrawRight, value); }
    bool DrawTop() const { return GetPVBoolean(PropDrawTop); }
    void SetDrawTop(bool value) { SetPVBoolean(PropDrawTop, value); }
    bool DrawBottom() const { return GetPVBoolean(PropDrawBottom); }
    void SetDrawBottom(bool value) { SetPVBoolean(PropDrawBottom, value); }
    TKClass_Line* BorderLine() const;

    // Message 1030 "Outline".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 15; }

protected:
    TKClass_SitePlanBorders() = default;
    void InitProperties() override;
};

// The coordinate grid of a map frame (class id 306): lines both ways at a distance in world
// units, or at a fixed number of divisions of the extent.
class TKClass_SitePlanGrid : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SitePlanGrid, TK_Kolvex)
public:
    static constexpr quint8 PropDrawHorizontal = 1;
    static constexpr quint8 PropDrawVertical = 2;
    static constexpr quint8 PropDistance = 3;
    static constexpr quint8 ObjGridLine = 4;
    static constexpr quint8 PropFixedDivisions = 5;
    static constexpr quint8 PropDivisions = 6;

    bool DrawHorizontal() const { return GetPVBoolean(PropDrawHorizontal); }
    void SetDrawHorizontal(bool value) { SetPVBoolean(PropDrawHorizontal, value); }
    bool DrawVertical() const { return GetPVBoolean(PropDrawVertical); }
    void SetDrawVertical(bool value) { SetPVBoolean(PropDrawVertical, value); }
    double Distance() const { return GetPVReal(PropDistance); }
    void SetDistance(double value) { SetPVReal(PropDistance, value); }
    TKClass_Line* GridLine() const;
    bool FixedDivisions() const { return GetPVBoolean(PropFixedDivisions); }
    void SetFixedDivisions(bool value) { SetPVBoolean(PropFixedDivisions, value); }
    qint16 Divisions() const { return GetPVInt16(PropDivisions); }
    void SetDivisions(qint16 value) { SetPVInt16(PropDivisions, value); }

    // Message 1479 "Grid".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 152; }

protected:
    TKClass_SitePlanGrid() = default;
    void InitProperties() override;
};

// The coordinate labels of a map frame (class id 307). Properties 1, 2, 5 and 6 are the older
// form (sides, top and bottom together); 7 to 14 name each side alone and take the value of
// their older pair when they are newly declared (a new object, or a stream without them).
class TKClass_SitePlanGridText : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SitePlanGridText, TK_Kolvex)
public:
    static constexpr quint8 PropSideTexts = 1;
    static constexpr quint8 PropTopBottomTexts = 2;
    static constexpr quint8 PropDecimals = 3;
    static constexpr quint8 ObjFont = 4;
    static constexpr quint8 PropSideRotate = 5;
    static constexpr quint8 PropTopBottomRotate = 6;
    static constexpr quint8 PropTopGridText = 7;
    static constexpr quint8 PropTopGridTextRotate = 8;
    static constexpr quint8 PropBottomGridText = 9;
    static constexpr quint8 PropBottomGridTextRotate = 10;
    static constexpr quint8 PropLeftGridText = 11;
    static constexpr quint8 PropLeftGridTextRotate = 12;
    static constexpr quint8 PropRightGridText = 13;
    static constexpr quint8 PropRightGridTextRotate = 14;

    // Each label flag of one side with its older pair: the value it takes when newly declared,
    // and the property the editor writes each change into as well.
    static constexpr std::array<std::pair<quint8, quint8>, 8> OlderPairs = {{
        {PropTopGridText, PropTopBottomTexts},
        {PropTopGridTextRotate, PropTopBottomRotate},
        {PropBottomGridText, PropTopBottomTexts},
        {PropBottomGridTextRotate, PropTopBottomRotate},
        {PropLeftGridText, PropSideTexts},
        {PropLeftGridTextRotate, PropSideRotate},
        {PropRightGridText, PropSideTexts},
        {PropRightGridTextRotate, PropSideRotate},
    }};
    // The older property of a label flag 7 to 14; 0 for any other ident.
    static quint8 OlderPairOf(quint8 ident);

    bool SideTexts() const { return GetPVBoolean(PropSideTexts); }
    void SetSideTexts(bool value) { SetPVBoolean(PropSideTexts, value); }
    bool TopBottomTexts() const { return GetPVBoolean(PropTopBottomTexts); }
    void SetTopBottomTexts(bool value) { SetPVBoolean(PropTopBottomTexts, value); }
    quint8 Decimals() const { return GetPVByte(PropDecimals); }
    void SetDecimals(quint8 value) { SetPVByte(PropDecimals, value); }
    TKClass_Font* Font() const;
    bool SideRotate() const { return GetPVBoolean(PropSideRotate); }
    void SetSideRotate(bool value) { SetPVBoolean(PropSideRotate, value); }
    bool TopBottomRotate() const { return GetPVBoolean(PropTopBottomRotate); }
    void SetTopBottomRotate(bool value) { SetPVBoolean(PropTopBottomRotate, value); }
    bool TopGridText() const { return GetPVBoolean(PropTopGridText); }
    void SetTopGridText(bool value) { SetPVBoolean(PropTopGridText, value); }
    bool TopGridTextRotate() const { return GetPVBoolean(PropTopGridTextRotate); }
    void SetTopGridTextRotate(bool value) { SetPVBoolean(PropTopGridTextRotate, value); }
    bool BottomGridText() const { return GetPVBoolean(PropBottomGridText); }
    void SetBottomGridText(bool value) { SetPVBoolean(PropBottomGridText, value); }
    bool BottomGridTextRotate() const { return GetPVBoolean(PropBottomGridTextRotate); }
    void SetBottomGridTextRotate(bool value) { SetPVBoolean(PropBottomGridTextRotate, value); }
    bool LeftGridText() const { return GetPVBoolean(PropLeftGridText); }
    void SetLeftGridText(bool value) { SetPVBoolean(PropLeftGridText, value); }
    bool LeftGridTextRotate() const { return GetPVBoolean(PropLeftGridTextRotate); }
    void SetLeftGridTextRotate(bool value) { SetPVBoolean(PropLeftGridTextRotate, value); }
    bool RightGridText() const { return GetPVBoolean(PropRightGridText); }
    void SetRightGridText(bool value) { SetPVBoolean(PropRightGridText, value); }
    bool RightGridTextRotate() const { return GetPVBoolean(PropRightGridTextRotate); }
    void SetRightGridTextRotate(bool value) { SetPVBoolean(PropRightGridTextRotate, value); }

    // Message 1118 "Text".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 21; }

protected:
    TKClass_SitePlanGridText() = default;
    void InitProperties() override;
};

// The frame descriptor of a map frame inside a map layout, whose frame shows the frame's own
// offsets too (the site plan takes them from its scene). No properties.
class TKFrame_SitePlanFrameOffset : public TK_Kolvex {
    TK_DECLARE_CLASS(TKFrame_SitePlanFrameOffset, TK_Kolvex)
protected:
    TKFrame_SitePlanFrameOffset() = default;
};

// A map frame (class id 308): border, grid and grid labels, and its distance outside the map
// (1/10 mm; a site plan uses its scene's offsets instead). Shared by the map-frame scenes of
// site plans and the frames of map layouts.
class TKClass_SitePlanFrame : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SitePlanFrame, TK_Kolvex)
public:
    static constexpr quint8 ObjBorders = 1;
    static constexpr quint8 ObjGrid = 2;
    static constexpr quint8 ObjGridText = 3;
    static constexpr quint8 PropOffsetX = 4;
    static constexpr quint8 PropOffsetY = 5;

    TKClass_SitePlanBorders* Borders() const;
    TKClass_SitePlanGrid* Grid() const;
    TKClass_SitePlanGridText* GridText() const;
    TKClass_Line* BorderLine() const;
    TKClass_Line* GridLine() const;
    TKClass_Font* Font() const;
    qint16 OffsetX() const { return GetPVInt16(PropOffsetX); }
    void SetOffsetX(qint16 value) { SetPVInt16(PropOffsetX, value); }
    qint16 OffsetY() const { return GetPVInt16(PropOffsetY); }
    void SetOffsetY(qint16 value) { SetPVInt16(PropOffsetY, value); }

    // The frame record of the element collection's frame drawing (AddSitePlanFrame): borders,
    // border line, grid flags, distance, fixed divisions, grid line, decimals, font, the label
    // flags of each side and the offsets. The styles point into this frame.
    void FillFrameSettings(TKL_SitePlanFrameSettings& Settings) const;

    // The previous version's frame: border flags and line, grid-line flags, distance and line,
    // the side labels into 1, 11 and 13, the top and bottom labels into 2, 7 and 9, decimals and
    // font.
    void CONV3TO5(const TKLP_LPRahmDef& V3Params);

    // Message 1476 "Map frame".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 15; }
    // TKFrame_SitePlanFrameOffset inside a map layout (an ancestor of class id 884); else the
    // frame class of its own.
    TK_KolvexClass GetFrameClass(TK_Kolvex* referenceObject) const override;

protected:
    TKClass_SitePlanFrame() = default;
    void InitProperties() override;
};

// The frames of a map layout (class id 781), drawn in order: all buttons, change 201, no
// minimum.
class TKClass_SitePlanFrames : public TK_Kolvex {
    TK_DECLARE_CLASS(TKClass_SitePlanFrames, TK_Kolvex)
public:
    TKClass_SitePlanFrame* Frame(qsizetype index) const;

    // Message 1476 "Map frame".
    QString UserClassName() const override;
    qint32 ClassImageIndex() const override { return 15; }
    quint16 ClassChangeMsg() const override { return 201; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

protected:
    TKClass_SitePlanFrames() = default;
    void InitProperties() override;
};

// The frame record of a map-frame object, installed into the element collection's frame
// drawing at start (InstallSitePlanFrameSettingsSource); false for any other object.
bool SitePlanFrameSettingsOf(const TK_Kolvex* Frame, TKL_SitePlanFrameSettings& Settings);

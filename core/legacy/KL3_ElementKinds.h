#pragma once

// STORED FORMAT: the element kinds are stored as the Ident of every graphic element, in the
// previous major version's files and in the class streams of graphic documents. A change needs a
// round-trip test.

#include <QtCore/QtGlobal>

// The element kinds, stored as the Ident of every element (kinds beginning with E are elements,
// the others their groups). 47 to 53 are kinds of the current system that old files do not hold.
enum TKL_OType : quint8 {
    KLOT_Null, KLOT_ZoomIn, KLOT_ZoomOut, KLOT_EBasis, KLOT_EBaseRectangle, KLOT_ERectangle,
    KLOT_EBaseEllipse, KLOT_EEllipse, KLOT_ECircle, KLOT_EText, KLOT_ELine, KLOT_EPolyLine,
    KLOT_PolyEdit, KLOT_EPicture, KLOT_EDinCol, KLOT_EAusbau, KLOT_EMSkala, KLOT_EGrundW,
    KLOT_EProben, KLOT_ESCText, KLOT_EGroup, KLOT_Rectangle, KLOT_Ellipse, KLOT_Circle,
    KLOT_Text, KLOT_Line, KLOT_PolyLine, KLOT_Picture, KLOT_SObjectFrame, KLOT_DinCol,
    KLOT_Ausbau, KLOT_MSkala, KLOT_GrundW, KLOT_Proben, KLOT_SCText, KLOT_ESondi, KLOT_Sondi,
    KLOT_ESymbol, KLOT_Symbol, KLOT_ESonder, KLOT_Sonder, KLOT_EVarPict, KLOT_VarPict,
    KLOT_EKGL, KLOT_KGL, KLOT_ELTable, KLOT_LTable, KLOT_PAN, KLOT_MObjectFrame,
    KLOT_SectionTool, KLOT_Legend, KLOT_PenTool, KLOT_SitePlan, KLOT_SectionObjectInfo,
};

/*
 * Edits a coordinate transformation: six texts and the choice between 3D and 2D. The constructor
 * makes the edits first and then binds them all from one local table of edit, property number and
 * setter. SetupEdits loads the same values from the item, so a new property needs an entry in both
 * places.
 */
#include "exchange/xml/frames/FRM_XML_TransformItem_Coord.h"

#include "core/messages/MessageText.h"
#include "exchange/xml/TK_XML_TransformItem.h"
#include "exchange/xml/frames/XMLFramesCommon.h"
#include "ui/controls/KVEdit.h"
#include "ui/controls/KolvexVisComponents.h"
#include "ui/frames/KolvexFrameControls.h"

TKFRM_XML_TransformItem_Coord::TKFRM_XML_TransformItem_Coord(QWidget* owner)
    : TK3PropertyFrame(owner)
{
    using T = TKClass_XML_TransformItem_Coord;
    SetDesignSize(420, 230);
    // The two EPSG captions share their first text and differ in the part in brackets: epsg(8469)
    // gives text 5084, a space and text 8469 in brackets.
    const auto epsg = [](quint16 system) -> QString {
        return MessageText(5084) + QStringLiteral(" (") + MessageText(system) + QLatin1Char(')');
    };
    // Builds the caption of one axis: field(3849) gives text 5896, a space, text 3849 and a colon.
    const auto field = [](quint16 axis) -> QString {
        return MessageText(5896) + QLatin1Char(' ') + MessageText(axis) + QLatin1Char(':');
    };
    Label1 = MakeFrameLabel(FramePanel(), "Label1", epsg(8469), 8, 12);
    Edit_SourceEPSGMacro = MakeFrameEdit(FramePanel(), "Edit_SourceEPSGMacro", 200, 8, 210);
    Label2 = MakeFrameLabel(FramePanel(), "Label2", epsg(8470), 8, 39);
    Edit_DestEPSGMacro = MakeFrameEdit(FramePanel(), "Edit_DestEPSGMacro", 200, 35, 210);
    Label3 = MakeFrameLabel(FramePanel(), "Label3", field(3849), 8, 66);
    Edit_XCoordMacro = MakeFrameEdit(FramePanel(), "Edit_XCoordMacro", 200, 62, 210);
    Label4 = MakeFrameLabel(FramePanel(), "Label4", field(3850), 8, 93);
    Edit_YCoordMacro = MakeFrameEdit(FramePanel(), "Edit_YCoordMacro", 200, 89, 210);
    Label5 = MakeFrameLabel(FramePanel(), "Label5", field(8426), 8, 120);
    Edit_ZCoordMacro = MakeFrameEdit(FramePanel(), "Edit_ZCoordMacro", 200, 116, 210);
    Label6 = MakeFrameLabel(FramePanel(), "Label6", XMLFrameCaption(3998), 8, 147);
    Edit_ListName = MakeFrameEdit(FramePanel(), "Edit_ListName", 200, 143, 210);
    // A row keeps the property number and the setter, a pointer to member, next to their edit, so
    // that tag and binding cannot drift apart. The rows copy the edit pointers; the table
    // therefore has to follow the creation of all six edits, as the members are null until then.
    const std::pair<TKolvexEdit*, std::pair<quint8, void (T::*)(const QString&)>> edits[] = {
        {Edit_SourceEPSGMacro, {T::PropMacro_SourceEPSG, &T::SetMacro_SourceEPSG}},
        {Edit_DestEPSGMacro, {T::PropMacro_DestEPSG, &T::SetMacro_DestEPSG}},
        {Edit_XCoordMacro, {T::PropMacro_SourceCoordX, &T::SetMacro_SourceCoordX}},
        {Edit_YCoordMacro, {T::PropMacro_SourceCoordY, &T::SetMacro_SourceCoordY}},
        {Edit_ZCoordMacro, {T::PropMacro_SourceCoordZ, &T::SetMacro_SourceCoordZ}},
        {Edit_ListName, {T::PropKeyListDescriptor, &T::SetKeyListDescriptor}},
    };
    // Each row gets its tag, its setter and change code 308 here, so a further text edit needs no
    // binding code of its own.
    for (const auto& [edit, binding] : edits) {
        SetPropertyTag(edit, binding.first);
        XMLBindText(this, edit, binding.second, 308);
    }
    RB_Use3D = MakeFrameRadioButton(FramePanel(), "RB_Use3D", MessageText(8485), 8, 176, 400);
    RB_Use2D = MakeFrameRadioButton(FramePanel(), "RB_Use2D", MessageText(8486), 8, 199, 400);
    SetPropertyTag(RB_Use3D, T::PropZCoordOption);
    SetPropertyTag(RB_Use2D, T::PropZCoordOption);
    // The same group is set from ZCoordOption() in SetupEdits and writes back through
    // SetZCoordOption; the buttons have to match the values of that option.
    ZGroup = MakeFrameChoiceGroup(this, {RB_Use3D, RB_Use2D});
    XMLBindChoice(this, ZGroup, &T::SetZCoordOption, 308);
}

void TKFRM_XML_TransformItem_Coord::SetupEdits()
{
    TKFrameSetup setup(this);
    const auto* item = PropertyObjectAs<TKClass_XML_TransformItem_Coord>();
    // Without an item the controls keep what they showed before; nothing is cleared.
    if (!item)
        return;
    Edit_SourceEPSGMacro->SetText(item->Macro_SourceEPSG());
    Edit_DestEPSGMacro->SetText(item->Macro_DestEPSG());
    Edit_XCoordMacro->SetText(item->Macro_SourceCoordX());
    Edit_YCoordMacro->SetText(item->Macro_SourceCoordY());
    Edit_ZCoordMacro->SetText(item->Macro_SourceCoordZ());
    Edit_ListName->SetText(item->KeyListDescriptor());
    SetFrameChoice(ZGroup, item->ZCoordOption());
}

void TKFRM_XML_TransformItem_Coord::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TK3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TKFrameSetup setup(this);
    // Only the three coordinate macros get samples; the EPSG macros, the code list and the 3D or
    // 2D choice stay as they are.
    Edit_XCoordMacro->SetText(QStringLiteral("$XCOORD$"));
    Edit_YCoordMacro->SetText(QStringLiteral("$YCOORD$"));
    Edit_ZCoordMacro->SetText(QStringLiteral("$ZCOORDB$"));
}

// STORED FORMAT: laboratory-control lines. A change needs a round-trip test.
#include "reports/kinds/TK_ReportLaborLine.h"

#include "core/messages/KolvexMessages.h"
#include "reports/kinds/TK_ReportLaborDynamicCaptions.h"
#include "reports/kinds/TK_ReportLaborLineMesProg.h"
#include "reports/kinds/TK_ReportLaborLineParam.h"
#include "reports/kinds/TK_ReportLaborLineText.h"

// Holds one report line as a tagged record: the type byte picks the sub-object that counts, while
// all four sub-objects are set up whatever the type. Changing the type therefore leaves the
// settings of the other kinds in place. The naming and tree methods switch on that byte and turn
// to the matching sub-object; a page break has none.
void TKClass_ReportLaborLine::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropLineName);
    InitProperty(ClassOf<TK_PropertyByte>(), PropLineType);
    InitKolvexClass(ClassOf<TKClass_ReportLaborLineParam>(), ObjLineParam, 1);
    InitKolvexClass(ClassOf<TKClass_ReportLaborLineText>(), ObjLineText, 2);
    InitKolvexClass(ClassOf<TKClass_ReportLaborLineMesProg>(), ObjLineMesProg, 3);
    InitProperty(ClassOf<TK_PropertyByte>(), PropRemoveHeaders);
    InitKolvexClass(ClassOf<TKClass_ReportLaborDynamicCaptions>(), ObjDynamicCaptions, 4);
    InitProperty(ClassOf<TK_PropertyByte>(), PropRepeatDynamicCaptions);
}

void TKClass_ReportLaborLine::InitHelpClassID()
{
    FHelpClassID = 5328;
    // Each sub-object is tested first, so an absent one is skipped. The text sub-object gets no id
    // here because its own InitHelpClassID sets 5334 and the ids of its parts.
    if (TKClass_ReportLaborLineParam* param = LineParam())
        param->SetHelpClassID(5332);
    if (TKClass_ReportLaborLineMesProg* program = LineMesProg())
        program->SetHelpClassID(7085);
    if (TKClass_ReportLaborDynamicCaptions* captions = DynamicCaptions())
        captions->SetHelpClassID(7111);
}

TKClass_ReportLaborLineParam* TKClass_ReportLaborLine::LineParam() const
{
    return GetObjectAs<TKClass_ReportLaborLineParam>(ObjLineParam);
}

TKClass_ReportLaborLineText* TKClass_ReportLaborLine::LineText() const
{
    return GetObjectAs<TKClass_ReportLaborLineText>(ObjLineText);
}

TKClass_ReportLaborLineMesProg* TKClass_ReportLaborLine::LineMesProg() const
{
    return GetObjectAs<TKClass_ReportLaborLineMesProg>(ObjLineMesProg);
}

TKClass_ReportLaborDynamicCaptions* TKClass_ReportLaborLine::DynamicCaptions() const
{
    return GetObjectAs<TKClass_ReportLaborDynamicCaptions>(ObjDynamicCaptions);
}

QString TKClass_ReportLaborLine::UserClassName() const
{
    // A name typed by the user wins over everything derived from the kind.
    QString name = LineName();
    if (name.isEmpty()) {
        // There is no default branch: a stored byte outside the five kinds leaves the name empty,
        // so position 3 shows as "3: ".
        switch (LineType()) {
        // Takes the parameter name itself, since the sub-object's UserClassName is the same
        // message for every parameter.
        case rplb_MesParam: name = LineParam() ? LineParam()->ParameterName() : QString(); break;
        case rplb_Text: name = LineText() ? LineText()->UserClassName() : QString(); break;
        case rplb_NewPage: name = GetResMessage(3685); break;
        case rplb_MesProg: name = LineMesProg() ? LineMesProg()->UserClassName() : QString(); break;
        case rplb_DynamicCaptions: name = GetResMessage(4067); break;
        }
    }
    return QString::number(SortID) + QStringLiteral(": ") + name;
}

void TKClass_ReportLaborLine::TreeViewUI_CreateChildNodes()
{
    // A type byte that matches no case adds no child. A new kind needs a case here and in
    // UserClassName.
    switch (LineType()) {
    case rplb_MesParam: TreeViewUI_AddChildClass(LineParam()); break;
    case rplb_Text: TreeViewUI_AddChildClass(LineText()); break;
    case rplb_NewPage: break;
    case rplb_MesProg: TreeViewUI_AddChildClass(LineMesProg()); break;
    case rplb_DynamicCaptions: TreeViewUI_AddChildClass(DynamicCaptions()); break;
    }
}

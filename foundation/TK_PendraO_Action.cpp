/*
 * Holds one foundation action, either as a generator entered by the user or as the result of a
 * run, and prepares, displays and exports it. Nearly everything starts from the foundation type
 * that the stored GUID resolves to: it decides whether sections count, which input values exist,
 * what the preview draws and what the XML contains. The input values of a generator follow from
 * the norms of its analyses, so the analyses must be in place before the values are prepared.
 * IsGenerator separates the two roles and steers preparation, naming and the tree.
 */
#include "foundation/TK_PendraO_Action.h"

#include "config/TK_InputPropertiesValues.h"
#include "config/TK_InputPropertyValue.h"
#include "core/model/TK_KolvexStringList.h"
#include "core/model/TKXMLNode.h"
#include "core/util/TextConversions.h"
#include "foundation/PendraExchangeFiles.h"
#include "foundation/PendraLinkIDs.h"
#include "foundation/TK_PendraO_Analyse.h"
#include "foundation/TK_PendraO_Analyses.h"
#include "foundation/TK_PendraO_GroundMass.h"
#include "foundation/TK_Pendra_Analyse_FD.h"
#include "foundation/TK_Pendra_Analyse_FD_Type.h"
#include "foundation/TK_Pendra_Analyse_Norm.h"
#include "foundation/TK_Pendra_Config.h"
#include "foundation/TK_Pendra_FoundationClasses.h"
#include "foundation/TK_Pendra_FoundationType.h"
#include "graphics/primitives/TKolvexDC.h"
#include "graphics/primitives/World.h"
#include "projects/TK_KolvexObject.h"

#include <QtGui/QPainter>

#include <algorithm>

namespace TK_PendraO_Action_impl {
namespace {

// Message whose text stands in for the name of a generator that has none.
constexpr quint16 kMsgUntitled = 1042;
constexpr qint32 kImageProjectTemplate = 97;
constexpr qint32 kImageAction = 341;
// The foundation type of the old spudcans, which is also the GUID of their analysis.
const QString kOldSpudcanGUID = QStringLiteral("{80E96BE2-3C89-42E6-9501-B970EE9F043D}");
// The spudcan parameters: of a section its diameter and its height; of the foundation the hull
// shape and the hull ratio.
const QString kSectionDiameter = QStringLiteral("{F3F3D393-E517-4367-BEBC-F3F18F9978DF}");
const QString kSectionHeight = QStringLiteral("{80D273AE-2167-4ADA-A07A-A75FF1E32EF6}");
const QString kHullShape = QStringLiteral("{4C10E884-2922-4210-9DAC-C9F08CED4BE9}");
const QString kHullRatio = QStringLiteral("{F445865E-E052-42ED-942D-4EA1B95D4DF7}");

// A configuration that encloses the object wins over the global one, so an action being edited
// inside a configuration resolves its types there. The result can be null, and the caller checks
// for it.
const TKClass_Pendra_Config* configOf(const TK_Kolvex& object)
{
    if (const auto* config = ObjectAs<TKClass_Pendra_Config>(object.GetParentClass(PendraConfigClassID)))
        return config;
    return PendraGlobalConfig();
}

bool sameShape(const QString& shape, const char* name)
{
    return shape.compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0;
}

} // namespace
} // namespace TK_PendraO_Action_impl

void TKClass_PendraO_Action::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), PropName);
    // The defaults in this method are set only when InitProperty returns true; otherwise the value
    // the property already has stays untouched.
    if (InitProperty(ClassOf<TK_PropertyString>(), PropGUID))
        SetGUID(NewGUIDString());
    InitKolvexClass(ClassOf<TKClass_InputPropertiesValues>(), ObjInputPropertiesValues);
    InitKolvexClass(ClassOf<TKClass_InputPropertiesValuesCollection>(), ObjSubInputPropertyValues);
    InitProperty(ClassOf<TK_PropertyString>(), PropFoundationTypeGUID);
    InitProperty(ClassOf<TK_PropertyString>(), PropComment);
    InitProperty(ClassOf<TK_PropertyString>(), PropTreeName);
    // The result is kept because PrepareOldSpudcans adds the analysis of the old spudcans only
    // when the analyses were added here.
    AnalysesAdded = InitKolvexClass(ClassOf<TKClass_PendraO_Analyses>(), ObjPendraO_Analyses);
    if (InitProperty(ClassOf<TK_PropertyString>(), PropUnitSystemGUID))
        SetUnitSystemGUID(PendraDefaultUnitSystemGUID);
    if (InitProperty(ClassOf<TK_PropertyByte>(), PropIsConfigCustom))
        SetIsConfigCustom(false);
    InitProperty(ClassOf<TK_PropertyString>(), PropVariationName);
    InitProperty(ClassOf<TK_PropertyString>(), PropFullName);
    InitProperty(ClassOf<TK_PropertyString>(), PropConfigVersion);
}

void TKClass_PendraO_Action::InitRuntimeFields()
{
    TK_Kolvex::InitRuntimeFields();
    // The flag is a plain member and no property, so it is reset here and copied by AssignRuntime.
    IsProjectTemplate = false;
}

void TKClass_PendraO_Action::AssignRuntime(const TK_Kolvex* source)
{
    TK_Kolvex::AssignRuntime(source);
    // A null source or one of another class leaves the flag as it is.
    if (const auto* other = dynamic_cast<const TKClass_PendraO_Action*>(source))
        IsProjectTemplate = other->IsProjectTemplate;
}

TKClass_InputPropertiesValues* TKClass_PendraO_Action::InputPropertiesValues() const
{
    return GetObjectAs<TKClass_InputPropertiesValues>(ObjInputPropertiesValues);
}

TKClass_InputPropertiesValuesCollection* TKClass_PendraO_Action::SubInputPropertyValues() const
{
    return GetObjectAs<TKClass_InputPropertiesValuesCollection>(ObjSubInputPropertyValues);
}

TKClass_PendraO_Analyses* TKClass_PendraO_Action::PendraO_Analyses() const
{
    return GetObjectAs<TKClass_PendraO_Analyses>(ObjPendraO_Analyses);
}

TKClass_KolvexObject* TKClass_PendraO_Action::KolvexObject() const
{
    return ObjectAs<TKClass_KolvexObject>(GetParentClass(TK_KolvexClass::Of<TKClass_KolvexObject>()));
}

// An action below a foundation type is a generator without any look at project data. Elsewhere the
// enclosing object decides through OBJECTOPT, where 1 means generator; without an object the
// answer is false. An OBJECTOPT that is still empty also gives false, which PrepareProperties has
// to allow for.
bool TKClass_PendraO_Action::IsGenerator() const
{
    if (GetParentClass(PendraFoundationTypeClassID))
        return true;
    const TKClass_KolvexObject* object = KolvexObject();
    return object && object->GENDATA_GetFieldContentInteger(QStringLiteral("OBJECTOPT")) == 1;
}

TKClass_Pendra_FoundationType* TKClass_PendraO_Action::GetFoundationType() const
{
    const QString guid = FoundationTypeGUID();
    // The enclosing type is taken directly if its GUID equals the stored one exactly, letter case
    // included. Otherwise the configuration is searched, and null comes back when there is none or
    // it has no classes. Callers must expect null.
    if (auto* enclosing = ObjectAs<TKClass_Pendra_FoundationType>(GetParentClass(PendraFoundationTypeClassID));
        enclosing && enclosing->GUID() == guid)
        return enclosing;
    const TKClass_Pendra_Config* config = TK_PendraO_Action_impl::configOf(*this);
    const TKClass_Pendra_FoundationClasses* classes = config ? config->Pendra_FoundationClasses() : nullptr;
    return classes ? classes->FoundFoundationType(guid) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Values

void TKClass_PendraO_Action::PrepareProperties()
{
    TKClass_InputPropertiesValues* values = InputPropertiesValues();
    TKClass_InputPropertiesValuesCollection* sections = SubInputPropertyValues();
    if (!values || !sections)
        return;
    // A new object prepares its class data before it is marked as a generator (OBJECTOPT is
    // still empty then): it is prepared as one.
    const TKClass_KolvexObject* object = KolvexObject();
    // False without an enclosing object, so an action outside any object counts as a generator
    // only through its foundation type.
    const bool unmarked = object && object->GENDATA_GetFieldContent(QStringLiteral("OBJECTOPT")).trimmed().isEmpty();
    // Results take their values from the global configuration, for the main set and for the
    // sections, and need neither a foundation type nor norms.
    if (!IsGenerator() && !unmarked) {
        if (const TKClass_Pendra_Config* config = PendraGlobalConfig()) {
            config->PrepareResultInputPropertiesValues(values);
            for (qsizetype i = 0; i < sections->Count(); ++i)
                config->PrepareResultInputPropertiesValues(sections->Section(i));
        }
        return;
    }
    const TKClass_Pendra_FoundationType* type = GetFoundationType();
    if (!type)
        return;
    const QString typeGUID = FoundationTypeGUID();
    // This temporary collection lives until the method returns, so the references gathered from
    // its norms below are used while it still exists.
    const TKOwned<TKClass_KolvexCollection> norms = TK_Kolvex::CreateRoot<TKClass_KolvexCollection>();
    if (const TKClass_PendraO_Analyses* analyses = PendraO_Analyses())
        analyses->GetNormConfigs(norms.get());
    QList<const TKClass_InputPropertyRefs*> mainRefs;
    QList<const TKClass_InputPropertyRefs*> sectionRefs;
    for (TK_Object* child : *norms) {
        const auto* norm = ObjectAs<TKClass_Pendra_Analyse_Norm>(child);
        const TKClass_Pendra_Analyse_FD* entries = norm ? norm->Foundations() : nullptr;
        for (qsizetype i = 0; entries && i < entries->Count(); ++i) {
            const TKClass_Pendra_Analyse_FD_Type* entry = entries->Entry(i);
            // A norm contributes only through entries for this foundation type; the GUIDs are
            // compared exactly. Several norms, or several entries of one norm, may match, and each
            // match adds one element to both lists.
            if (!entry || entry->FoundationTypeGUID() != typeGUID)
                continue;
            mainRefs.append(entry->FoundationPropertyRefs());
            sectionRefs.append(entry->FoundationSectionPropertyRefs());
        }
    }
    const QString unitSystem = UnitSystemGUID();
    // Also called when no norm matched; the list is then empty.
    PendraPrepareValuesFromRefs(*values, mainRefs, unitSystem);
    if (!type->HasSections())
        return;
    // The section list keeps at least one section.
    if (sections->Count() == 0)
        sections->AddSection();
    // Runs after the minimum section has been added, so that a new section receives its values in
    // the same pass.
    for (qsizetype i = 0; i < sections->Count(); ++i) {
        if (TKClass_InputPropertiesValues* section = sections->Section(i))
            PendraPrepareValuesFromRefs(*section, sectionRefs, unitSystem);
    }
}

void TKClass_PendraO_Action::PrepareOldSpudcans()
{
    using namespace TK_PendraO_Action_impl;
    TKClass_PendraO_Analyses* analyses = PendraO_Analyses();
    // Three conditions must hold: the analyses exist, they were added by InitProperties, and the
    // type is the old spudcan. An action whose analyses were already there is therefore left
    // alone.
    if (!analyses || !AnalysesAdded || FoundationTypeGUID() != kOldSpudcanGUID)
        return;
    if (TKClass_PendraO_Analyse* entry = analyses->AddAnalyse(kOldSpudcanGUID))
        entry->PrepareModelNorms(true);
}

// Hands the action's unit system to the main values and to the sections alike, so that both work
// in the same units. Call it after UnitSystemGUID has changed.
void TKClass_PendraO_Action::SetupUnitSystem()
{
    const QString unitSystem = UnitSystemGUID();
    if (TKClass_InputPropertiesValues* values = InputPropertiesValues())
        values->SetupUnitSystem(unitSystem);
    const TKClass_InputPropertiesValuesCollection* sections = SubInputPropertyValues();
    for (qsizetype i = 0; sections && i < sections->Count(); ++i) {
        if (TKClass_InputPropertiesValues* section = sections->Section(i))
            section->SetupUnitSystem(unitSystem);
    }
}

// Main values and sections vary independently, so their counts multiply: 3 variations of the main
// values and 2 of the sections give 6. Sections are left out when the type has none, even if some
// are stored. Without main values the count starts at 1, which keeps the product usable.
qint32 TKClass_PendraO_Action::VariationCount() const
{
    const TKClass_InputPropertiesValues* values = InputPropertiesValues();
    qint32 count = values ? values->VariationCount() : 1;
    const TKClass_Pendra_FoundationType* type = GetFoundationType();
    if (type && type->HasSections())
        if (const TKClass_InputPropertiesValuesCollection* sections = SubInputPropertyValues())
            count *= sections->VariationCount();
    return count;
}

// ---------------------------------------------------------------------------------------------
// Exchange with the object

void TKClass_PendraO_Action::RefreshFieldContentOnSVObject()
{
    TKClass_KolvexObject* object = KolvexObject();
    if (!object)
        return;
    // Both name fields get the display name, which for a result is normally its tree name;
    // RESOBJNAME gets the tree name in either role.
    const QString name = UserClassName();
    object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), name, true, false);
    object->GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), name, true, false);
    object->GENDATA_SetFieldContent(QStringLiteral("RESOBJNAME"), TreeName(), true, false);
}

void TKClass_PendraO_Action::PrepareAfterObjectLoad(TKClass_KolvexObject& KolvexObject, TKClass_DatabaseProject&)
{
    const QString name = UserClassName();
    KolvexObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), name, true, false);
    KolvexObject.GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), name, true, false);
    // Must come before PrepareProperties, which collects the norms from the analyses. In the other
    // order the norms of an analysis added here would be missed and their input values would not
    // be prepared.
    PrepareOldSpudcans();
    PrepareProperties();
}

// ---------------------------------------------------------------------------------------------
// Display

QString TKClass_PendraO_Action::UserClassName() const
{
    // A generator shows its name or the untitled text, a result its tree name. The next line falls
    // back to the plain name when that gives nothing, for example for a result without a tree
    // name.
    const QString name = IsGenerator() ? TextOrMessage(Name(), TK_PendraO_Action_impl::kMsgUntitled) : TreeName();
    return name.isEmpty() ? Name() : name;
}

qint32 TKClass_PendraO_Action::ClassImageIndex() const
{
    using namespace TK_PendraO_Action_impl;
    return IsProjectTemplate ? kImageProjectTemplate : kImageAction;
}

void TKClass_PendraO_Action::TreeViewUI_CreateChildNodes()
{
    // The analyses belong to the generator's side and are hidden for results, while the sections
    // node depends on the foundation type alone.
    if (IsGenerator())
        if (TKClass_PendraO_Analyses* analyses = PendraO_Analyses())
            TreeViewUI_AddChildClass(analyses);
    const TKClass_Pendra_FoundationType* type = GetFoundationType();
    if (type && type->HasSections())
        if (TKClass_InputPropertiesValuesCollection* sections = SubInputPropertyValues())
            TreeViewUI_AddChildClass(sections);
}

void TKClass_PendraO_Action::AfterInitEditor()
{
    TK_Kolvex::AfterInitEditor();
    TreeViewUI_ExpandNode(true);
}

QString TKClass_PendraO_Action::ClassBaseEditTitle() const
{
    const TKClass_Pendra_FoundationType* type = GetFoundationType();
    return type ? type->Name() : QString();
}

bool TKClass_PendraO_Action::HasClassEditPreview() const
{
    return true;
}

void TKClass_PendraO_Action::DrawClassEditPreview(QPainter* drawDC, const QRect& destinationRectangle,
                                                  TTK_ClassPreviewOptions classPreviewOptions)
{
    using namespace TK_PendraO_Action_impl;
    const TKClass_Pendra_FoundationType* type = GetFoundationType();
    // Other draw types leave the preview empty.
    if (!drawDC || !type || type->DrawType() != pendfddt_spudcan)
        return;
    const TKClass_InputPropertiesValuesCollection* sections = SubInputPropertyValues();
    const TKClass_InputPropertiesValues* values = InputPropertiesValues();
    QList<const TKClass_InputPropertiesValues*> sets;
    for (qsizetype i = 0; sections && i < sections->Count(); ++i) {
        if (const TKClass_InputPropertiesValues* section = sections->Section(i))
            sets.append(section);
    }
    // D becomes the largest section diameter and S the sum of the section heights. Sections of 2
    // by 1 and 6 by 3 give D = 6 and S = 4.
    double D = 0;
    double S = 0;
    for (const TKClass_InputPropertiesValues* set : sets) {
        if (const TKClass_InputPropertyValue* diameter = set->GetPropertyValueByGUID(kSectionDiameter))
            D = std::max(D, diameter->RealValue());
        if (const TKClass_InputPropertyValue* height = set->GetPropertyValueByGUID(kSectionHeight))
            S += height->RealValue();
    }
    // The other widths derive from D, so zero would collapse the drawing; 3 is used when no
    // section gives a diameter.
    if (D == 0)
        D = 3;
    const bool edit = classPreviewOptions.testFlag(tkcpro_EditPreview);
    QString shape = QStringLiteral("unknown");
    double H = 0;
    double G = 0;
    double R = 0;
    if (edit) {
        const TKClass_InputPropertyValue* shapeValue = values ? values->GetPropertyValueByGUID(kHullShape) : nullptr;
        const TKClass_InputPropertyValue* ratioValue = values ? values->GetPropertyValueByGUID(kHullRatio) : nullptr;
        if (shapeValue)
            shape = shapeValue->InputValue();
        // The ratio counts only if a shape is present too, and zero is replaced by 1 because it
        // divides D below. A triangular hull with D = 6 and ratio 2 gets H = 3.
        double ratio = shapeValue && ratioValue ? ratioValue->RealValue() : 1;
        if (ratio == 0)
            ratio = 1;
        if (sameShape(shape, "Circular") || sameShape(shape, "Square"))
            H = D;
        else if (sameShape(shape, "Triangular") || sameShape(shape, "Rectangular"))
            H = D / ratio;
        G = D / 10;
        R = D;
    }
    // E is the side margin, W the full width, T the top of the sections, B the base of the hull
    // and C the centre line. T adds 1 to S because the sections stand on the line at height 1.
    // With D = 10 and S = 4 in the edit preview: E = 2, W = 14, T = 5, G = 1, B = 6, C = 7, and
    // the world is R + B = 16 high.
    const double E = D / 5;
    const double W = D + 2 * E;
    const double T = S + 1;
    const double B = G + T;
    const double C = D / 2 + E;

    const QPen pen = drawDC->pen();
    const QBrush brush = drawDC->brush();
    TKolvexDC dc(*drawDC);
    dc.SelectPen(pen);
    dc.SelectBrush(brush);
    // The world system counts y downward: the spudcan's heights enter negated, the tip at 0 on
    // the lower edge of the rectangle.
    const TWO_System world(0, 0, W, -(R + B), destinationRectangle.left(), destinationRectangle.bottom(),
                           destinationRectangle.right(), destinationRectangle.top(), true, FitType::Center);
    // Takes heights measured upward and negates them, so the calls below can use positive values;
    // the direct world calls for the hull negate their own.
    const auto line = [&](double x1, double y1, double x2, double y2) { world.Line(dc, x1, -y1, x2, -y2); };
    // 1. The tip, its edges and the top line.
    line(E + D / 3, 0, D + E - D / 3, 0);
    // The tip's heights 0.7 and 1 are fixed, whereas its widths scale with D.
    line(E + D / 3, 0, E, 0.7);
    line(E, 0.7, E, 1);
    line(D + E - D / 3, 0, D + E, 0.7);
    line(D + E, 0.7, D + E, 1);
    line(0, 1, W, 1);
    // 2. The sections from the top down.
    double y = T;
    // Half the width at the current height. It starts at 0, so the first section is drawn as a
    // cone from a point, and each later one widens or narrows from the width above it.
    double u = 0;
    for (const TKClass_InputPropertiesValues* set : sets) {
        if (set->Count() < 2)
            continue;
        // Width and height are read by position, while D and S were found by GUID. The first two
        // values must be diameter and height for the stack to end on the line at height 1. For
        // sections 2 by 1 and 6 by 3 it runs from y = 5 to 4 and then to 1.
        const double w = set->Value(0) ? set->Value(0)->RealValue() : 0;
        const double h = set->Value(1) ? set->Value(1)->RealValue() : 0;
        const double y2 = y - h;
        const double v = w / 2;
        line(C - u, y, C - v, y2);
        line(C + u, y, C + v, y2);
        u = v;
        y = y2;
    }
    // 3. The hull.
    if (!edit)
        return;
    // An unknown shape matches no branch, so no hull appears.
    if (sameShape(shape, "Circular")) {
        // The centre lies D / 2 above B, so the circle just touches the hull's base.
        world.Circle(dc, C, -(B + D / 2), D / 2);
    } else if (sameShape(shape, "Square")) {
        world.Rectangle(dc, C - D / 2, -B, C + D / 2, -(B + D));
    } else if (sameShape(shape, "Rectangular")) {
        world.Rectangle(dc, C - D / 2, -B, C + D / 2, -(B + H));
    } else if (sameShape(shape, "Triangular")) {
        // A right-angled triangle: upright on the left, flat on top, with the slope running back
        // down to the lower left corner.
        line(C - D / 2, B, C - D / 2, B + H);
        line(C - D / 2, B + H, C + D / 2, B + H);
        line(C + D / 2, B + H, C - D / 2, B);
    }
}

void TKClass_PendraO_Action::AfterAddCollectionItem()
{
    TK_Kolvex::AfterAddCollectionItem();
    // Replaces any GUID the item brought along, so a copied item does not share one with its
    // source.
    SetGUID(NewGUIDString());
    if (const auto* type = ObjectAs<TKClass_Pendra_FoundationType>(GetParentClass(PendraFoundationTypeClassID))) {
        // The type GUID has to be set before PrepareProperties, which finds the foundation type
        // through it and would stop without one.
        SetFoundationTypeGUID(type->GUID());
        PrepareProperties();
    }
}

// Writes the action below ParentNode and returns its element, or null with nothing added when the
// foundation type cannot be resolved. The same code serves the input file and the result data;
// WriteAnalysisResult changes just the element names.
TKXMLNode* TKClass_PendraO_Action::PendraXML(TKXMLNode* ParentNode, bool UseActionInAnalysisName,
                                             bool WriteAnalysisResult) const
{
    using A = TPendraXMLAttribute;
    const TKClass_Pendra_FoundationType* type = GetFoundationType();
    if (!type)
        return nullptr;
    // The attributes are drawn from this action through the callback. When UseActionInAnalysisName
    // is false, the attribute for the object ids is left out altogether.
    TKXMLNode* node = PendraXMLAddElement(
        ParentNode, WriteAnalysisResult ? TPendraXMLElement::Action : TPendraXMLElement::ActionGenerator,
        [&](A attribute) { return PendraXMLGeneratorAttribute(attribute, UseActionInAnalysisName, *this); });
    if (!node)
        return nullptr;
    PendraXMLAddParameter(node, {{QStringLiteral("guid"), PendraXMLGUIDText(type->GUID())},
                                 {QStringLiteral("name"), type->XMLParameterName()},
                                 {QStringLiteral("type"), QStringLiteral("enum")},
                                 {QStringLiteral("value"), type->XMLName()}});
    if (const TKClass_InputPropertiesValues* values = InputPropertiesValues())
        values->PendraXML(node);
    if (!type->HasSections())
        return node;
    QString sectionName = type->SectionsName();
    // XML element names cannot contain spaces. A sections name "Cone Section Generator" would
    // become "ConeSectionGenerator", and "ConeSection" when writing results.
    sectionName.remove(u' ');
    if (WriteAnalysisResult)
        sectionName.remove(QStringLiteral("Generator"), Qt::CaseSensitive);
    const TKClass_InputPropertiesValuesCollection* sections = SubInputPropertyValues();
    for (qsizetype i = 0; sections && i < sections->Count(); ++i) {
        // One element per section, in list order. The child is created only for a section that
        // exists, so no empty element is left behind.
        if (const TKClass_InputPropertiesValues* section = sections->Section(i))
            section->PendraXML(node->AddChild(sectionName));
    }
    return node;
}

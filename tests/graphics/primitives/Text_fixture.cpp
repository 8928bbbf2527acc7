/*
 * Gives ids from the graphics class id list concrete model classes, so that texts and fonts can be
 * tested under different owners, and records the lines and texts that an export group is handed.
 * One static list of id and class pairs drives both registration and lookup, so the two cannot
 * disagree. The recording group checks the font, line and layer of a call against expected values
 * set beforehand and keeps the coordinates as strings, in the order of arrival.
 */
#include "tests/graphics/primitives/Text_fixture.h"

#include "core/model/TK_ClassRegistry.h"
#include "core/model/TK_Property.h"
#include "graphics/primitives/GraphicsClassIDs.h"
#include "graphics/primitives/TK_Font.h"
#include "graphics/primitives/TK_TextOut.h"

#include <gtest/gtest.h>

#include <utility>

namespace Text_fixture_impl {
namespace {

// Each use defines a type of its own, so every id in the list below gets a distinct class,
// although the bodies are the same.
#define KOLVEX_TEXT_OWNER_STAND_IN(Name)                                                                              \
    class Name : public TK_Kolvex {                                                                                   \
        TK_DECLARE_CLASS(Name, TK_Kolvex)                                                                             \
    protected:                                                                                                        \
        Name() = default;                                                                                             \
    };

KOLVEX_TEXT_OWNER_STAND_IN(TKStandIn_GraphicElementar)
KOLVEX_TEXT_OWNER_STAND_IN(TKStandIn_LogText)
KOLVEX_TEXT_OWNER_STAND_IN(TKStandIn_SectionScene)
KOLVEX_TEXT_OWNER_STAND_IN(TKStandIn_SitePlanScene)
KOLVEX_TEXT_OWNER_STAND_IN(TKStandIn_SitePlan)
KOLVEX_TEXT_OWNER_STAND_IN(TKStandIn_KDChartPointLabel)
KOLVEX_TEXT_OWNER_STAND_IN(TKStandIn_KReportCellDesign)
KOLVEX_TEXT_OWNER_STAND_IN(TKStandIn_KDTimeAxisText)
KOLVEX_TEXT_OWNER_STAND_IN(TKStandIn_UserText)
KOLVEX_TEXT_OWNER_STAND_IN(TKStandIn_ReportLaborLineText)
KOLVEX_TEXT_OWNER_STAND_IN(TKStandIn_ReportFooterLine)

// The macro text: the same shape as the plain text, another class.
class TKStandIn_VarTextElement : public TKStandIn_TextElement {
    // Has no InitProperties of its own: the name in slot 1 and the text output in slot 2 come from
    // the base class.
    TK_DECLARE_CLASS(TKStandIn_VarTextElement, TKStandIn_TextElement)
protected:
    TKStandIn_VarTextElement() = default;
};

const QList<std::pair<quint16, TK_KolvexClass>>& standIns()
{
    // Built on the first call, not during static initialisation, and kept until the program ends,
    // so the returned reference stays valid for both callers.
    static const QList<std::pair<quint16, TK_KolvexClass>> list = {
        {GraphicElementarClassID, TK_KolvexClass::Of<TKStandIn_GraphicElementar>()},
        {DrawTextClassID, TK_KolvexClass::Of<TKStandIn_TextElement>()},
        {LogTextClassID, TK_KolvexClass::Of<TKStandIn_LogText>()},
        {DrawVarTextClassID, TK_KolvexClass::Of<TKStandIn_VarTextElement>()},
        {SectionSceneClassID, TK_KolvexClass::Of<TKStandIn_SectionScene>()},
        {SitePlanSceneClassID, TK_KolvexClass::Of<TKStandIn_SitePlanScene>()},
        {SitePlanClassID, TK_KolvexClass::Of<TKStandIn_SitePlan>()},
        {KDChartPointLabelClassID, TK_KolvexClass::Of<TKStandIn_KDChartPointLabel>()},
        {KReportCellDesignClassID, TK_KolvexClass::Of<TKStandIn_KReportCellDesign>()},
        {KDTimeAxisTextClassID, TK_KolvexClass::Of<TKStandIn_KDTimeAxisText>()},
        {UserTextClassID, TK_KolvexClass::Of<TKStandIn_UserText>()},
        {ReportLaborLineTextClassID, TK_KolvexClass::Of<TKStandIn_ReportLaborLineText>()},
        {ReportFooterLineClassID, TK_KolvexClass::Of<TKStandIn_ReportFooterLine>()},
    };
    return list;
}

} // namespace
} // namespace Text_fixture_impl

// The slot numbers are a contract with the accessors: Name and SetName use 1, TextOut uses 2.
// Change a number here and there together.
void TKStandIn_TextElement::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyString>(), 1);
    InitKolvexClass(ClassOf<TKClass_TextOut>(), 2);
}

TKClass_TextOut* TKStandIn_TextElement::TextOut() const
{
    return GetObjectAs<TKClass_TextOut>(2);
}

void TRecordingTextGroup::AddLine(const TKClass_Line& line, qint32 layer, double x1, double y1, double x2, double y2)
{
    // Compares addresses, not contents: an equal copy of the line fails. ExpectedLine starts as
    // null, so a test that expects lines must set it first.
    EXPECT_EQ(&line, ExpectedLine);
    EXPECT_EQ(layer, ExpectedLayer);
    Figures.append(QStringLiteral("L %1 %2 %3 %4").arg(x1).arg(y1).arg(x2).arg(y2));
}

void TRecordingTextGroup::AddCircle(const TKClass_Line&, qint32, double, double, double)
{
    // The failure is recorded without stopping the test, and nothing is added to Figures.
    ADD_FAILURE() << "the text output hands over no circles";
}

void TRecordingTextGroup::AddArc(const TKClass_Line&, qint32, double, double, double, double, double, double, double,
                                 double)
{
    ADD_FAILURE() << "the text output hands over no arcs";
}

void TRecordingTextGroup::AddText(const TKClass_Font& font, qint32 layer, double x, double y, const QString& text)
{
    EXPECT_EQ(&font, ExpectedFont);
    EXPECT_EQ(layer, ExpectedLayer);
    // The text is inserted last, so a "%1" inside it is not taken for a placeholder by a later arg
    // call.
    Figures.append(QStringLiteral("T %1 %2 %3").arg(x).arg(y).arg(text));
}

// Keeps the order of arrival and is case-sensitive: for "L 0 0 5 0" and "T 1 2 a", the kind 'T'
// gives the second alone.
QStringList TRecordingTextGroup::Starting(QChar kind) const
{
    QStringList result;
    for (const QString& figure : Figures) {
        if (figure.startsWith(kind))
            result.append(figure);
    }
    return result;
}

void TextFixture::RegisterClasses()
{
    GraphicsFixture::RegisterClasses();
    for (const auto& [id, cls] : Text_fixture_impl::standIns())
        RegisterModelClass(cls, id);
}

// This list is searched first, so its class wins if the graphics fixture knows the same id; an id
// not found here is passed on to OwnerStandIn.
TK_KolvexClass TextOwnerStandIn(quint16 classID)
{
    for (const auto& [id, cls] : Text_fixture_impl::standIns()) {
        if (id == classID)
            return cls;
    }
    return OwnerStandIn(classID);
}

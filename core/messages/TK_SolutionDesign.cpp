// STORED FORMAT: SOLUTION.SYS. A change needs a round-trip test.
#include "core/messages/TK_SolutionDesign.h"

#include "core/messages/TK_StringResources.h"
#include "core/model/TK_KolvexClassStream.h"
#include "core/model/TK_KolvexCollection.h"


namespace TK_SolutionDesign_impl {
namespace {

// Built at first use and empty until CreateSolutionDesign fills it, so SolutionDesign gives null
// before that and again after FreeSolutionDesign.
TKOwned<TKClass_SolutionDesign>& globalDesign()
{
    static TKOwned<TKClass_SolutionDesign> design;
    return design;
}

// The major version from which the texts of solution files are Unicode.
constexpr quint8 kUnicodeMajorVersion = 2;

} // namespace
} // namespace TK_SolutionDesign_impl

void TKClass_SolutionData::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitProperty(ClassOf<TK_PropertyStream>(), PropData);
}

void TKClass_SolutionResources::InitProperties()
{
    TK_Kolvex::InitProperties();
    // Relies on the idents running without a gap from 1 to 9. A text added after the last one
    // needs the upper bound moved along, or its property is not set up here.
    for (quint8 ident = PropKolvexCaption; ident <= PropSolutionVersion; ++ident)
        InitProperty(ClassOf<TK_PropertyString>(), ident);
}

TKClass_IDList* TKClass_SolutionMethods::HiddenMethods() const
{
    return GetObjectAs<TKClass_IDList>(ObjHiddenMethods);
}

void TKClass_SolutionMethods::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(TK_KolvexClass::Of<TKClass_IDList>(), ObjHiddenMethods);
}

TKClass_StringResources* TKClass_SolutionDesign::StringResources() const
{
    return GetObjectAs<TKClass_StringResources>(ObjStringResources);
}

void TKClass_SolutionDesign::InitProperties()
{
    TK_Kolvex::InitProperties();
    InitKolvexClass(TK_KolvexClass::Of<TKClass_SolutionData>(), ObjInfoImage);
    InitKolvexClass(TK_KolvexClass::Of<TKClass_SolutionData>(), ObjIcon);
    InitKolvexClass(TK_KolvexClass::Of<TKClass_SolutionResources>(), ObjResources);
    InitKolvexClass(TK_KolvexClass::Of<TKClass_StringResources>(), ObjStringResources);
    InitKolvexClass(TK_KolvexClass::Of<TKClass_SolutionMethods>(), ObjSolutionMethods);
}

void TKClass_SolutionDesign::GetStmIdf(quint16& oldStreamClassId, TSTMIdf& identifier) const
{
    oldStreamClassId = 0;
    // This is the identifier that LoadKolvexClassFromStream checks for, so the two have to stay
    // the same.
    identifier = STMIdf_SolutionDesign;
}

void TKClass_SolutionDesign::LoadKolvexClassFromStream(QIODevice* stream)
{
    LoadFromStreamStart(stream, [this](TKolvexStream& memory) {
        // The check comes first because the version it returns decides how the texts that follow
        // are read. Major version 1 is below 2 and gets text mode 0, while 2 and above keep the
        // mode in force.
        const TSTMVersion version = memory.CheckStream(STMIdf_SolutionDesign);
        if (version.VHi < TK_SolutionDesign_impl::kUnicodeMajorVersion) {
            const TStreamTextModeGuard mode(0);
            // The base class is named explicitly, since an unqualified call would enter this
            // override again. The guard lives only for this block and so covers the whole load of
            // the content.
            TK_Kolvex::LoadKolvexClassFromStream(&memory);
        } else {
            TK_Kolvex::LoadKolvexClassFromStream(&memory);
        }
    });
}

void CreateSolutionDesign()
{
    // The new design takes the place of the one held before, so pointers obtained earlier from
    // SolutionDesign must not be used after this call.
    TK_SolutionDesign_impl::globalDesign() = TK_Kolvex::CreateRoot<TKClass_SolutionDesign>();
}

void FreeSolutionDesign()
{
    TK_SolutionDesign_impl::globalDesign().reset();
}

TKClass_SolutionDesign* SolutionDesign()
{
    return TK_SolutionDesign_impl::globalDesign().get();
}

bool IsSpecialCustomerSolution()
{
    // Without a design or its resources the answer is false. The whole name has to match, so a
    // name with anything added does not count.
    const TKClass_SolutionDesign* design = SolutionDesign();
    const TKClass_SolutionResources* resources = design ? design->Resources() : nullptr;
    return resources && resources->SolutionName().compare(QStringLiteral("Haldenrup"), Qt::CaseInsensitive) == 0;
}

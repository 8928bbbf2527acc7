// The SEP3 converter's check-and-repair loop, extraction of foreign entries and sub-layers.
//
// Known debt: these are the smallest honest bodies until the rules are built. RepairBySyntax
// runs the check once (after the conversions it asks for) and returns its number without
// repairing; the extraction of foreign entries, the detection and conversion of sub-layers and
// the sub-layer kind attribute change nothing.
#include "layers/sep3/SepKolvexTreeConverter.h"

#include "core/model/TK_Kolvex.h"
#include "dictionaries/KolvexTreeSep3.h"

qint32 TSEP3TreeConverter::RepairBySyntax(TSchicht& ALayer, bool AWithConversions)
{
    if (!m_Tree)
        return 0;
    if (AWithConversions) {
        if (IsFieldDescriptor(QStringLiteral("S3PETRO")))
            InsertSoilGenesis();
        ConvertCodes();
        ExtractForeignEntries(ALayer);
    }
    if (!m_Tree->Sep3Root())
        return 0;
    TTK_ValidInfo info;
    m_Tree->CheckSyntaxSEP3(info, cop_NoTrennzeichen);
    return info.ErrorNumber;
}

void TSEP3TreeConverter::ExtractForeignEntries(TSchicht& ALayer)
{
    Q_UNUSED(ALayer);
}

void TSEP3TreeConverter::DetectSubLayers()
{
}

void TSEP3TreeConverter::MakeSublayers(double AOK, double AUK)
{
    Q_UNUSED(AOK);
    Q_UNUSED(AUK);
}

void TSEP3TreeConverter::AddSartAttribute(TSubSchicht& ALayer, TKClass_KolvexTreeNode* ANode)
{
    Q_UNUSED(ALayer);
    Q_UNUSED(ANode);
}

// The SEP3 converter's check-and-repair loop.
//
// Known debt: the smallest honest body until the repairs are built. After the conversions it
// asks for, the check runs once and its number is returned; nothing is repaired.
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
